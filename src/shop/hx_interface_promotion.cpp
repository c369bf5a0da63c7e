// The hub's cross-promotion helpers: the promoted game of the remote settings and the map's more-games icon. The
// addresses come from outside, so only http and https ones are fetched, and only those and the store's own links
// are opened; the rest are refused with a log line.

#include <algorithm>

#include "map/map_controller.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/net/http.h"
#include "platform/render/graphics_device.h"
#include "platform/system/links.h"
#include "platform/system/random.h"
#include "platform/ui/image.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
constexpr std::string_view kStoreScheme = "market://";
constexpr std::string_view kStoreProduct = "market://details?id=";

// Only the text is lowered, so the prefix must be given in lower case. The text must be longer
// than the prefix: a bare scheme with nothing after it does not match.
bool starts_with_ci(std::string_view text, std::string_view prefix) {
    if (text.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Turns down blanks, control characters and delete anywhere in the link. An empty link passes this
// test and is refused by the length check in starts_with_ci.
bool clean(std::string_view link) {
    return std::none_of(link.begin(), link.end(), [](char c) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed, and would
        // be refused as if they were control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f;
    });
}

// The whole picture, its pivot at the lower left.
SpriteRef picture_of(const Bitmap& image, const std::string& url) {
    const TextureInfo texture = Graphics::device().create_texture(image);
    return std::make_shared<Sprite>(Sprite{.name = url,
                                           .texture = texture.id,
                                           .size = glm::vec2(image.size),
                                           .pivot = {0, 0},
                                           .trim_max = glm::vec2(image.size)});
}

// Fetches a picture from an http or https address; done gets nothing on any failure.
void fetch_picture(const std::string& url, std::function<void(SpriteRef)> done) {
    // On a refused address, a failed reply or an undecodable picture, done is not called at all,
    // so the image keeps the sprite it had.
    if (!HX_Interface::IsFetchableAddress(url)) {
        log::warn("cross-promotion picture refused: {}", url);
        return;
    }
    // The reply may come after this function has returned, so the address and the callback are
    // stored in the lambda by value.
    Http::send({.url = url}, [url, done = std::move(done)](const HttpReply& reply) {
        if (!reply.ok()) return;
        if (auto image = Bitmap::decode(reply.text, url)) done(picture_of(*image, url));
    });
}
}  // namespace

bool HX_Interface::IsFetchableAddress(std::string_view address) {
    return clean(address) && (starts_with_ci(address, "http://") || starts_with_ci(address, "https://"));
}

// Wider than IsFetchableAddress: store links can be opened by the system but not downloaded, so
// pictures must use the narrower test.
bool HX_Interface::IsOpenableLink(std::string_view link) {
    return IsFetchableAddress(link) || (clean(link) && starts_with_ci(link, kStoreScheme));
}

// Gives the address to open, or an empty text for a refused link, which callers take as the
// refusal. Product links of the store become the web page followed by the product id; other
// accepted links pass unchanged.
std::string HX_Interface::LinkToOpen(std::string_view link) {
    if (!IsOpenableLink(link)) return "";
    if (!starts_with_ci(link, kStoreProduct)) return std::string(link);
    // The store's web page by product id, as the deep links fall back to it.
    const std::string page = Settings::text("deep_links.android_fallback_url");
    // Without a usable web page in the settings, the store link itself is opened.
    if (!IsFetchableAddress(page)) return std::string(link);
    return page + std::string(link.substr(kStoreProduct.size()));
}

void HX_Interface::OpenPromotionLink(std::string_view link) {
    const std::string target = LinkToOpen(link);
    if (target.empty()) {
        log::warn("cross-promotion link refused: {}", link);
        return;
    }
    Links::open(target);
}

void HX_Interface::clickMoreGame() {
    // UrlMoreGame is the latest choice of GeneralIcon or RandomApp; before any choice an empty one
    // is simply refused.
    OpenPromotionLink(UrlMoreGame);
}

// One link that can be opened is enough; empty and refused entries do not count.
bool HX_Interface::HasMoreGames() const {
    return std::ranges::any_of(linkApp, [](const std::string& link) { return !LinkToOpen(link).empty(); });
}

bool HX_Interface::CheckDownloadedGame() {
    // With no hub or no promoted package the answer is true, as if the player already had the
    // game, so there is nothing to offer.
    if (!Current || Current->packagePush.empty()) return true;
    return Prefs::get_int(keySaveGame + Current->packagePush) == 1;
}

void HX_Interface::OnDownloadedGame() {
    // Records that the player followed the offer, not that the game was installed. The key must be
    // built as in CheckDownloadedGame, or the mark would not be found.
    Prefs::set_int(keySaveGame + packagePush, 1);
    OpenPromotionLink(linkPush);
}

void HX_Interface::CreateIconPush(Ref<Image> image) {
    // The image may be gone by the time the picture arrives, so it is tested again inside the
    // callback.
    fetch_picture(linkIconPush, [image](SpriteRef picture) {
        if (image) image->sprite = std::move(picture);
    });
}

void HX_Interface::RandomIconMoregame(Ref<Image> image) {
    start_routine(IERandomIcon(image));
}

Routine HX_Interface::IERandomIcon(Ref<Image> image) {
    co_await seconds(kIconFirstDelay);
    count = 0;
    // The loop ends by itself once the map or the image is gone. As count is a member, a negative
    // value set during the wait also stops it.
    while (count >= 0 && MapController::instance && image) {
        GeneralIcon(image);
        ++count;
        co_await seconds(kIconTurnSeconds);
    }
}

void HX_Interface::GeneralIcon(Ref<Image> image) {
    if (linkApp.empty()) return;
    // The upper end has to be exclusive, since the result is used directly as an index. With an
    // empty list there would be no valid index, hence the return above.
    const int index = Random::cosmetic().range(0, static_cast<int>(linkApp.size()));
    if (linkApp[static_cast<size_t>(index)].empty()) return;
    UrlMoreGame = linkApp[static_cast<size_t>(index)];
    // Links and icons are paired by index, but the icon list may be shorter or have gaps; then no
    // picture is fetched.
    if (static_cast<size_t>(index) >= linkIcon.size() || linkIcon[static_cast<size_t>(index)].empty()) return;
    UrlIconMoreGame = linkIcon[static_cast<size_t>(index)];
    DownloadIcon(image, index);
}

// An index beyond the cache's end shows the picture without keeping it.
void HX_Interface::DownloadIcon(Ref<Image> image, int index) {
    const auto at = static_cast<size_t>(index);
    // A picture fetched earlier is reused, so icons that come round again cost no further
    // download.
    if (at < iconList.size() && iconList[at]) {
        if (image) image->sprite = iconList[at];
        return;
    }
    // The slot number is captured with the request, because UrlIconMoreGame may already name
    // another game when the reply comes.
    fetch_picture(UrlIconMoreGame, [self = Ref<HX_Interface>(this), image, at](SpriteRef picture) {
        // With an empty cache list the picture is dropped rather than shown.
        if (!self || !image || self->iconList.empty()) return;
        // The cache takes its copy before the move below; in the other order it would store an
        // empty picture.
        if (at < self->iconList.size()) self->iconList[at] = picture;
        image->sprite = std::move(picture);
    });
}

// Only chooses a game and fetches no picture. Link and icon are taken separately, so an empty
// entry leaves the earlier value of that field in place.
void HX_Interface::RandomApp() {
    if (linkApp.empty()) return;
    const auto index = static_cast<size_t>(Random::cosmetic().range(0, static_cast<int>(linkApp.size())));
    if (!linkApp[index].empty()) UrlMoreGame = linkApp[index];
    if (index < linkIcon.size() && !linkIcon[index].empty()) UrlIconMoreGame = linkIcon[index];
}

}  // namespace gb
