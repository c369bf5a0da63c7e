// The VIP offer: the crown, the benefits, the welcome bundle, the weekly price and the two policy links.
#include <utility>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shop/ui_subcription.h"
#include "shop/views/shop_popups_views.h"
#include "shop/views/shop_view_parts.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

using namespace shop_views;
namespace style = kit::style;

namespace {
// A 54-unit icon with an inset of 14 on both sides uses the first 82 units of a row, and leaves 9
// units free above and below it in the 72-unit height.
constexpr float kBenefitHeight = 72, kBenefitIcon = 54, kBenefitInset = 14;
// The two policy links side by side under the price, wide enough for one long word at a readable size.
constexpr float kLinkWidth = 286, kLinkOffset = 149;
// The lower limit for both link labels; their upper limit is the size that small() sets.
constexpr int kLinkMinSize = 18;
}  // namespace

// Builds the popup from the top down, creates the form on it early, and then fills in the form's
// references as the matching widgets appear. The click handlers go through on(), which keeps a Ref
// to the form, so a click that comes after the form is gone does nothing.
UISubcription& vip_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "UISubcription", .title = "VIP", .size = {640, 1080}});
    localize(*parts.title, Key::VIPMember);
    // The form has to exist before the buttons, since their handlers and the assignments below all
    // refer to it.
    auto& vip = add_form<UISubcription>(parts);
    vip.clipBtnClick = style::kClick;
    // Closing goes through the form's _CloseClick, so the form decides what leaving the offer
    // does.
    reclose(parts, on(vip, [](UISubcription& v) { v._CloseClick(); }));
    Object& content = parts.content;
    Image& crown = kit::picture(content, "Crown", {.picture = "shop/crown", .rect = top(-90, {150, 150})});
    crown.preserve_aspect = true;

    Object& benefits = kit::element(content, "Benefits", top(-180, {560, 380}));
    // This replaces the rectangle given at creation with one that pivots on its own top edge: the
    // list hangs from y -176 and reaches down to -556, whatever its height would do to a centred
    // box.
    benefits.get<RectTransform>()->set({.anchor_min = {0.5f, 1},
                                        .anchor_max = {0.5f, 1},
                                        .pivot = {0.5f, 1},
                                        .position = {0, -176},
                                        .size = {560, 380}});
    auto& layout = benefits.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Vertical;
    layout.spacing = 6;
    // The rows below are created with width 0 and get their real width from this setting; without
    // it they would have none.
    layout.control_child_width = true;
    const std::pair<const char*, Key> lines[] = {
        {"icons/remove_ads", Key::RemoveAds},
        {"level_screens/coins", Key::DoubleRewardsInDailyTask},
        {"icons/unlimited_lives", Key::Get1hUnlimitedLivesDailyFromTheFirstTimeYouOpenTheGameInDay},
        {"level_screens/gift", Key::GetManyExclusiveBenefitInYourIslandFeature},
        {"level_screens/clock", Key::JoinRaceTournamentForFree},
    };
    // The order of the table is the order of the rows on screen. A new benefit needs only a
    // picture and a key here, but also room above the "YouWillGet" label, which has a fixed
    // position.
    for (const auto& [icon, key] : lines) {
        auto row = kit::list_row(benefits, {.name = "Benefit", .icon = icon, .rect = {.size = {0, kBenefitHeight}}});
        localize(row.title, key);
        // Each benefit's picture large enough to read at a glance, the text beside it.
        if (Object* picture = row.root.find_child("Icon"))
            picture->get<RectTransform>()->set({.anchor_min = {0, 0.5f},
                                                .anchor_max = {0, 0.5f},
                                                .position = {kBenefitInset + kBenefitIcon / 2, 0},
                                                .size = {kBenefitIcon, kBenefitIcon}});
        // The text starts after the icon and its two insets: 2 * 14 + 54 = 82.
        const float left = 2 * kBenefitInset + kBenefitIcon;
        // With anchors stretched over the row, size is a difference from the row's size. The width
        // is the row's minus 96, and the shift of (82 - 14) / 2 = 34 to the right turns that into
        // 82 units free on the left and 14 on the right.
        row.title.object().get<RectTransform>()->set({.anchor_min = {0, 0},
                                                      .anchor_max = {1, 1},
                                                      .position = {(left - kBenefitInset) / 2, 0},
                                                      .size = {-left - kBenefitInset, -8}});
        small(row.title);
        // A benefit has a title only, so the row's second label is hidden.
        row.detail.object().set_active(false);
    }

    Text& get = kit::label(content, "YouWillGet", {.text = "", .rect = top(-590, {540, 50})});
    localize(get, Key::YouWillGet);
    Object& bundle = kit::element(content, "Bundle", top(-690, {540, 150}));
    auto& row = bundle.add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Horizontal;
    row.spacing = 10;
    // Three icons of 120 with two gaps of 10 take 380 of the 540 units, so centring leaves 80 on
    // either side.
    row.child_alignment = Align::MiddleCenter;
    // The amounts in this bundle are plain text that matches kVipCoins, kVipDragons and
    // kVipMinutes in vip_welcome.h. Nothing links the two, so a change to the grant must be
    // repeated here.
    kit::reward_icon(bundle, {.name = "Coins", .icon = "icons/gold", .amount = "300", .rect = {.size = {120, 150}}});
    kit::reward_icon(bundle, {.name = "Dragon", .icon = "icons/dragon", .amount = "1", .rect = {.size = {120, 150}}});
    kit::reward_icon(bundle,
                     {.name = "Lives", .icon = "icons/unlimited_lives", .amount = "60'", .rect = {.size = {120, 150}}});

    auto buy = kit::button(content, {.role = "UISubcription/buy",
                                     .text = "",
                                     .rect = bottom(140, {360, 110}),
                                     .on_click = on(vip, [](UISubcription& v) { v._SubClick(); })});
    // The label is created empty and handed to the form as its price text, together with the
    // button itself.
    vip.btnSub = buy.button;
    vip.txtPrice = buy.label;
    // The links mirror each other around the centre: each is 286 wide and shifted by 149, which
    // leaves a gap of 12 between them.
    auto terms = kit::button(content, {.role = "UISubcription/terms",
                                       .text = "Terms",
                                       .tone = kit::Tone::Blue,
                                       .rect = bottom(40, {kLinkWidth, 72}, -kLinkOffset),
                                       .on_click = on(vip, [](UISubcription& v) { v._TermsOfServiceClick(); })});
    localize(terms.label, Key::TermsOfService);
    small(terms.label);
    terms.label.min_size = kLinkMinSize;  // a long name takes two lines before it shrinks
    auto privacy = kit::button(content, {.role = "UISubcription/privacy",
                                         .text = "Privacy",
                                         .tone = kit::Tone::Blue,
                                         .rect = bottom(40, {kLinkWidth, 72}, kLinkOffset),
                                         .on_click = on(vip, [](UISubcription& v) { v._PrivacyPolicyClick(); })});
    localize(privacy.label, Key::PrivacyPolicy);
    small(privacy.label);
    privacy.label.min_size = kLinkMinSize;
    // The waiting cover is a child of the popup's root, not of its content. It starts hidden, and
    // the form receives a reference through which it can be switched.
    Object& wait = kit::cover(parts.root, {.name = "Loading", .waiting = true});
    wait.set_active(false);
    vip.loading = Ref<Object>(wait);
    return vip;
}

}  // namespace gb
