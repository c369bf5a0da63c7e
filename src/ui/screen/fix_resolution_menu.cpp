/*
 * Looks up the screen's class, applies that class's column of a table to the menu's elements, then
 * starts the logo's pulse. The play button's signed-in place is set last, from two saved flags.
 * The order matters, since the later steps build on or replace what the table has set.
 */
#include "ui/screen/fix_resolution_menu.h"

#include <vector>

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/rect_transform.h"
#include "ui/screen/element_fit.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {

namespace {
using Member = Ref<Object> FixResolutionMenu::*;

// One element and its changes. The element is a pointer to member, so the one shared table serves
// whichever menu instance applies it.
struct MenuFit {
    Member element;
    ElementFit fits[3];  // classes 1, 2 and 3; classes 4 to 6 keep the authored layout
};

constexpr glm::vec2 s(float v) {
    return {v, v};
}

const std::vector<MenuFit>& menu_fits() {
    using M = FixResolutionMenu;
    // Built on first use and then kept. An empty entry changes nothing, and a part left out keeps
    // its authored value: on class 3 the play button is scaled to 0.85 but not moved.
    static const std::vector<MenuFit> fits = {
        {&M::transBg,
         {{.scale = glm::vec2(1.35f, 1.1f)}, {.scale = glm::vec2(1.35f, 1.1f)}, {.scale = glm::vec2(1.15f, 1.1f)}}},
        {&M::transBanner,
         {{.scale = s(0.85f), .at = glm::vec2(2, 18), .size = glm::vec2(945, 263)},
          {.scale = s(0.85f), .at = glm::vec2(2, 18), .size = glm::vec2(945, 263)},
          {}}},
        {&M::transBannerSale,
         {{.scale = s(0.8f), .at = glm::vec2(0.1f, 222)},
          {.scale = s(0.85f), .at = glm::vec2(0.1f, 240)},
          {.scale = s(0.9f), .at = glm::vec2(0, 245)}}},
        {&M::transBtnPlay,
         {{.scale = s(0.7f), .at = glm::vec2(0, -148)},
          {.scale = s(0.9f), .at = glm::vec2(0, -163)},
          {.scale = s(0.85f)}}},
        {&M::transbotPn, {{.scale = s(0.9f), .at = glm::vec2(0, -4)}, {.scale = s(0.9f), .at = glm::vec2(0, -4)}, {}}},
        {&M::transGemShop,
         {{.scale = s(0.75f), .at = glm::vec2(0, -127)},
          {.scale = s(0.75f), .at = glm::vec2(0, -138)},
          {.scale = s(0.85f)}}},
        {&M::transBgInFashion,
         {{.scale = s(0.9f), .at = glm::vec2(0, 382)}, {.scale = s(0.9f), .at = glm::vec2(0, 283)}, {}}},
        {&M::popupInFashion,
         {{.scale = s(0.9f), .at = glm::vec2(0, -278)}, {.scale = s(0.9f), .at = glm::vec2(0, -278)}, {}}},
        {&M::transFreeCoin, {{.scale = s(0.8f)}, {.scale = s(0.8f)}, {}}},
        {&M::transLb, {{.scale = s(0.75f)}, {.scale = s(0.8f)}, {.scale = s(0.9f)}}},
        {&M::transMission, {{.scale = s(0.8f)}, {.scale = s(0.85f)}, {.scale = s(0.9f)}}},
        {&M::tranVip, {{.scale = s(0.8f)}, {.scale = s(0.9f)}, {.scale = s(0.9f)}}},
        {&M::tranDailyGift, {{.scale = s(0.88f)}, {.scale = s(0.93f)}, {.scale = s(0.97f)}}},
        {&M::transFriendsList, {{.scale = s(0.75f)}, {.scale = s(0.85f)}, {.scale = s(0.9f)}}},
        {&M::transAllPack, {{.scale = s(0.85f)}, {.scale = s(0.95f)}, {}}},
        {&M::transLogo,
         {{.scale = s(0.85f), .at = glm::vec2(30, -142)}, {.at = glm::vec2(30, -164)}, {.at = glm::vec2(16, -175)}}},
        {&M::transSub7, {{.scale = s(0.9f)}, {}, {}}},
        {&M::transSub8, {{.scale = s(0.85f), .at = glm::vec2(0, -185)}, {.scale = s(0.95f)}, {}}},
    };
    return fits;
}

// The logo's pulse by class: on tablets it starts from its smaller size and swells less.
constexpr float kTabletPulse = 0.95f;
// Used for every class but 1, also when no class is known.
constexpr float kPulse = 1.2f;
constexpr float kPulseSeconds = 1;
constexpr glm::vec2 kSignedInPlay{0, 141.5f};
}  // namespace

void FixResolutionMenu::start() {
    ResizeObj();
    CheckChangePosBtn();
}

void FixResolutionMenu::ResizeObj() {
    // Without a SetAspectRatio the class counts as 0: no element is refitted, yet the logo still
    // pulses.
    const int screen = SetAspectRatio::current ? SetAspectRatio::current->indexScreen : 0;
    if (screen >= 1 && screen <= 3)
        for (const MenuFit& fit : menu_fits()) apply_fit(this->*fit.element, fit.fits[screen - 1]);
    // Has to follow the fits, because the pulse starts from the scale the logo has by then: on
    // class 1 it swings between 0.85 and 0.95.
    pulse_logo(screen == 1 ? kTabletPulse : kPulse);
}

void FixResolutionMenu::pulse_logo(float to) {
    if (!transLogo) return;
    // Loops of -1 with Yoyo run back and forth without end.
    tween::scale(*transLogo, to, kPulseSeconds, {.ease = Ease::Linear, .loops = -1, .loop_type = LoopType::Yoyo});
}

void FixResolutionMenu::CheckChangePosBtn() {
    // Both flags must agree: flagFB is 1 and FBlogout is 0. Otherwise the button stays where the
    // layout put it.
    if (Prefs::get_int("flagFB") != 1 || Prefs::get_int("FBlogout") != 0) return;
    // transbtnPlay is a different member from transBtnPlay, which the table fits. If a scene
    // points both at one object, this position wins because start calls it after ResizeObj.
    if (auto* rect = transbtnPlay ? transbtnPlay->get<RectTransform>() : nullptr)
        rect->set_anchored_position(kSignedInPlay);
}

}  // namespace gb
