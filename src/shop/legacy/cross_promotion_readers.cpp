/*
 * Two readers of the fetched promotion list that work alike: start asks for the list, Read picks
 * what to show from it, and a picture is then loaded for it. Both compare links with this game's
 * own app id, so the game does not promote itself where it has a choice. Replies come back later,
 * so the callbacks test their Ref before touching the component.
 */
#include "shop/legacy/cross_promotion_readers.h"

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"
#include "platform/render/graphics_device.h"
#include "platform/system/device.h"
#include "platform/system/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {

namespace {
// An empty part counts as not contained, although find would report it at position 0. Without this
// test an empty app id would match every link.
bool contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

// Shows an http or https picture whole on the image; any failure leaves the image as it was.
void show_picture(const std::string& url, Ref<Image> image) {
    // The address is checked before any request is sent, since it comes from the downloaded list.
    if (!HX_Interface::IsFetchableAddress(url)) {
        log::warn("cross-promotion picture refused: {}", url);
        return;
    }
    Http::send({.url = url}, [url, image](const HttpReply& reply) {
        // The image is tested here and not before sending, as it may be gone by the time the reply
        // arrives.
        if (!reply.ok() || !image) return;
        if (auto bitmap = Bitmap::decode(reply.text, url)) {
            const TextureInfo texture = Graphics::device().create_texture(*bitmap);
            image->sprite = std::make_shared<Sprite>(Sprite{.name = url,
                                                            .texture = texture.id,
                                                            .size = glm::vec2(bitmap->size),
                                                            .pivot = {0, 0},
                                                            .trim_max = glm::vec2(bitmap->size)});
        }
    });
}
}  // namespace

void CorvaleAD::start() {
    IdGame = Device::facts().app_id;
    PromotionList::Fetch([self = Ref<CorvaleAD>(*this)](const PromotionList& list) {
        if (self) self->Read(list);
    });
}

void CorvaleAD::Read(const PromotionList& list) {
    for (const PromotionList::Sale& sale : list.sales) {
        if (!sale.status || !sale.proportion) return;
        // Skips sales that are switched off or whose link does not name this game. If several
        // match, the last one's proportion stands.
        if (*sale.status == 0 || !contains(sale.link, IdGame)) continue;
        game_controller& legacy = game_controller::GetOrCreate();
        legacy.sale = 1;
        legacy.proportion = *sale.proportion;
        log::info("pro: {}", *sale.proportion);
    }
    for (const PromotionList::App& app : list.apps) {
        // The two lists grow together, so one index gives a game's link and its icon.
        linkApp.push_back(app.link);
        linkIcon.push_back(app.icon);
    }
    if (linkApp.empty()) return;
    const int count = static_cast<int>(linkApp.size());
    auto index = static_cast<size_t>(Random::cosmetic().range(0, count));
    // Draws again while the choice is this game itself. The limit of 20 further draws ends the
    // loop when the list names no other game; the last draw is then kept.
    for (int draws = 0; contains(linkApp[index], IdGame) && draws < kFurtherDraws; ++draws)
        index = static_cast<size_t>(Random::cosmetic().range(0, count));
    linkMoreGame = linkApp[index];
    show_picture(linkIcon[index], icon);
}

void CorvaleAD::onlcick() {
    HX_Interface::OpenPromotionLink(linkMoreGame);
}

void CorvalePush::start() {
    IdGame = Device::facts().app_id;
    PromotionList::Fetch([self = Ref<CorvalePush>(*this)](const PromotionList& list) {
        if (!self || !self->Read(list)) return;
        show_picture(self->linkicon, self->icon);
        if (self->Gamename) self->Gamename->set_text(self->namePush);
    });
}

bool CorvalePush::Read(const PromotionList& list) {
    for (const PromotionList::Push& push : list.pushes) {
        // A missing status ends the pass at once, leaving the saved key as it was.
        if (!push.status) return false;
        status = *push.status;
        namePush = push.name;
        linkicon = push.icon;
        linkPush = push.link;
    }
    // With no active push for another game the key returns to 0, so a later push can be shown even
    // after an earlier one was opened.
    if (status != 1 || contains(linkPush, IdGame)) {
        Prefs::set_int(kPushKey, 0);
        return false;
    }
    // The key is 1 once download has run, which keeps an opened push from being shown again.
    return Prefs::get_int(kPushKey) == 0;
}

void CorvalePush::download() {
    Prefs::set_int(kPushKey, 1);
    HX_Interface::OpenPromotionLink(linkPush);
    game_controller& legacy = game_controller::GetOrCreate();
    legacy.AddGems(kBonusGems);
}

}  // namespace gb
