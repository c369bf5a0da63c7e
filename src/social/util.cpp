/*
 * Builds the graph path of a profile picture, asks the social network for it and wraps the texture
 * that comes back in a sprite. The id is the only part that gets percent-encoded. A failed request
 * is logged and goes no further.
 */
#include "social/util.h"

#include <memory>

#include "platform/base/log.h"
#include "platform/services/services.h"
#include "social/felbo.h"

namespace gb {

namespace {
// The parameter is unsigned because std::isalnum is undefined for negative values, which bytes
// above 127 would be in a signed char.
bool unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string path_segment(std::string_view id) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : id) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first, then the low four: '/' is 0x2F, so 2 and 15 give "%2F".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

SpriteRef sprite_of(const TextureInfo& texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "profile picture";
    sprite->texture = texture.id;
    sprite->size = texture.size;
    sprite->pivot = {0, 0};
    sprite->trim_max = sprite->size;
    return sprite;
}
}  // namespace

std::string Util::GetPictureURL(std::string_view id, std::string_view type, int width, int height) {
    std::string path = "/" + path_segment(id) + "/picture?g";
    if (!type.empty()) path += "&type=" + std::string(type);
    return path + "&width=" + std::to_string(width) + "&height=" + std::to_string(height);
}

void Util::RequestPicture(std::string_view id, std::function<void(SpriteRef)> done) {
    Services::social_network().query(GetPictureURL(id), [done = std::move(done)](const GraphResult& answer) {
        // done is not called at all on this path, so a caller cannot rely on it to learn of a
        // failure.
        if (!answer.error.empty() || !answer.texture) {
            log::info("error load img");
            return;
        }
        if (done) done(sprite_of(*answer.texture));
    });
}

SpriteRef Util::GetSpriteAvtFriend(std::string_view fbId) {
    if (!Felbo::IsLoggedIn()) return nullptr;
    auto arrived = std::make_shared<SpriteRef>();
    RequestPicture(fbId, [arrived](SpriteRef sprite) { *arrived = std::move(sprite); });
    return *arrived;
}

}  // namespace gb
