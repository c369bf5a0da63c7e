/*
 * Fills a leaderboard row from its public fields when it starts, so these must be set before then.
 * Rank and name appear at once; the picture is asked of the social network and put in place by a
 * callback, or left as it was when the request fails or there is no id.
 */
#include "map/legacy/entry_friend_lb.h"

#include <memory>

#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
// Byte offsets of the first `count` characters of UTF-8 text, and the end of the last.
size_t cut_after_characters(std::string_view text, size_t count) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size() && seen < count; ++seen) {
        // Steps over a lead byte; the loop below then takes its continuation bytes (10xxxxxx), so
        // "é" with its two bytes counts as one character and is not split.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}
}  // namespace

std::string EntryFriendLb::ShortName(std::string_view name) {
    const size_t cut = cut_after_characters(name, kLongestName);
    // A name of exactly ten characters ends here too and stays whole.
    if (cut >= name.size()) return std::string(name);
    const std::string_view head = name.substr(0, cut);
    // "Anna Maria Lopez" has the head "Anna Maria", whose last space is at 4, so "Anna" is shown.
    const size_t space = head.rfind(' ');
    // A first part without a space keeps all its characters.
    return std::string(space == std::string_view::npos ? head : head.substr(0, space));
}

void EntryFriendLb::start() {
    if (txtRank) txtRank->set_text(Rankstring);
    if (txtName) txtName->set_text(ShortName(namestr));
    if (facebookID.empty()) return;
    const std::string path = "/" + facebookID + "/picture?type=square&width=" + std::to_string(kPictureSize) +
                             "&height=" + std::to_string(kPictureSize);
    // The callback copies the image's Ref and not `this`, so a reply that arrives after the row is
    // gone finds `pic` empty and stops.
    Services::social_network().query(path, [pic = profilePic](const GraphResult& result) {
        if (!result.error.empty() || !result.texture) {
            log::info("error load img");
            return;
        }
        if (!pic) return;
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = result.texture->id;
        sprite->size = glm::vec2(result.texture->size);
        pic->sprite = sprite;
    });
}

}  // namespace gb
