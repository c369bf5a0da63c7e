// The race offer: the flag, the rule, the target level and the hours, the fee or the free entry, the join button,
// and for players without VIP the lock and the VIP offer's button.

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/duel/views/duel_view_parts.h"
#include "social/race/ui_request_race_tournament.h"
#include "social/race/views/race_views.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

using namespace social_views;
namespace style = kit::style;

namespace {
// A row of the offer: an icon, the name of the fact when there is one, and its value.
Text& fact(Object& content, const char* name, const char* icon, const Key* key, float y) {
    Object& row =
        kit::picture(content, name, {.picture = style::kPanel, .rect = from_top({0, y}, {540, 84}), .sliced = true})
            .object();
    kit::picture(row, "Icon", {.picture = icon, .rect = centred({-220, 0}, {64, 64})}).preserve_aspect = true;
    // A null key leaves the name out and gives the value a wider box. With a name, its box runs
    // from -180 to 100 and the value's from 100 to 260, so they meet without overlapping; without
    // one, the value spans -140 to 220.
    if (key) localized(row, "Name", *key, {.rect = centred({-40, 0}, {280, 60}), .alignment = Align::MiddleLeft});
    const RectSpec value = key ? centred({180, 0}, {160, 60}) : centred({40, 0}, {360, 60});
    return kit::label(row, "Value",
                      {.text = "",
                       .rect = value,
                       .size = style::kButtonSize,
                       .color = style::kWhite,
                       .outline = style::kBlueOutline});
}
}  // namespace

// Builds the offer hidden and wires its clicks, leaving the empty texts for later. Join and VIP
// just call the form's methods, so payment and the choice between price and free entry are not
// decided here.
UIRequestRaceTournament& race_offer_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "UIRequestRaceTournament", .title = "Race", .size = {640, 1040}});
    localize(*parts.title, Key::RaceTournament);
    auto& offer = parts.root.add<UIRequestRaceTournament>();
    offer.clipBtnClick = style::kClick;
    auto& motion = parts.panel.add<TweenSet>();
    motion.add("On", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}).from(0.3f));
    motion.add("Off", TweenStep::scale(0, 0.22f, {.ease = Ease::InBack}).from(1));
    // The tween set keeps this handler after the function returns, so it holds a Ref and tests it:
    // the form may be destroyed before "Off" completes.
    motion.on_complete("Off", [form = Ref<UIRequestRaceTournament>(offer)] {
        if (form) form->Close();
    });
    offer.popup = motion;
    // Without the clear, any handlers the popup attached would run as well as _CloseClick.
    parts.close->on_click.clear();
    parts.close->on_click.add(on(offer, [](UIRequestRaceTournament& o) { o._CloseClick(); }));
    Object& content = parts.content;

    Image& flag = kit::picture(content, "Flag", {.picture = "race/button", .rect = from_top({0, -100}, {160, 160})});
    // The flag rocks to 6 and back without end, 0.8 seconds each way. txtNotify is a child of the
    // flag and rocks with it.
    tween::rotate_local(flag.object(), 6, 0.8f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    Text& join =
        localized(content, "Join", Key::JoinTheRaceAgainstOtherCompetitors, {.rect = from_top({0, -210}, {560, 60})});
    join.wrap = true;
    Text& rule = localized(content, "Rule", Key::GetABigRewardForReachingTheTop3IfNotWinYouStillHaveAGift,
                           {.rect = from_top({0, -285}, {560, 90}), .size = style::kSmallSize});
    rule.wrap = true;
    // fact takes the key by pointer so that null can mean no name; this constant gives the call
    // something to point to.
    const Key target = Key::TargetLevel;
    offer.txtTargetLevel = fact(content, "Target", "race/flag", &target, -390);
    offer.txtTime = fact(content, "Time", "race/clock", nullptr, -480);
    offer.txtNotify = kit::label(flag.object(), "Notify",
                                 {.text = "",
                                  .rect = centred({0, -6}, {80, 50}),
                                  .size = style::kBodySize,
                                  .color = style::kWhite,
                                  .outline = style::kInk});

    // The price and the free entry occupy the same place and both leave this function active, so
    // one has to be hidden before the offer is seen.
    Object& price = kit::element(content, "Price", from_top({0, -568}, {400, 70}));
    localized(price, "Fee", Key::Fee, {.rect = centred({-110, 0}, {160, 60}), .alignment = Align::MiddleRight});
    offer.txtCoin =
        kit::counter(price, {.name = "Coins", .icon = style::kCoin, .text = "0", .rect = centred({80, 0}, {190, 60})})
            .value;
    offer.objPrice = Ref<Object>(price);
    Text& free = localized(content, "Free", Key::FreeOnlyVIP,
                           {.rect = from_top({0, -568}, {500, 70}),
                            .size = style::kButtonSize,
                            .color = style::kWhite,
                            .outline = style::kGreenOutline});
    offer.objFree = Ref<Object>(free.object());

    auto start =
        kit::button(content, {.role = "UIRequestRaceTournament/join",
                              .text = "Join",
                              .rect = kit::at_bottom(110, 300, 126),
                              .on_click = on(offer, [](UIRequestRaceTournament& o) { o._StartRaceTournament(); })});
    localize(start.label, Key::Join);
    auto vip = kit::button(content, {.role = "UIRequestRaceTournament/vip",
                                     .text = "VIP",
                                     .tone = kit::Tone::Blue,
                                     .rect = kit::at_bottom(92, 500, 24),
                                     .on_click = on(offer, [](UIRequestRaceTournament& o) { o._VIPClick(); })});
    localize(vip.label, Key::JoinRaceTournamentForFree);
    // The name stays on one line; 14 is the smallest size it may shrink to for a long translation.
    vip.label.wrap = false;
    vip.label.min_size = 14;
    // The crown sits over the button's left end; the name keeps clear of it.
    vip.label.object().get<RectTransform>()->set(RectSpec::stretch(56, 8, 20, 8));
    offer.objButtonVIP = Ref<Object>(vip.button.object());
    // The button is 500 wide, so its left end is at -250. The crown covers -280 to -196 and the
    // label starts 56 in, at -194, just clear of it; if one is moved or resized, check the other.
    // As a child of the button, the crown disappears with it.
    Image& lock =
        kit::picture(vip.button.object(), "Lock", {.picture = "shop/crown", .rect = centred({-238, 4}, {84, 84})});
    lock.preserve_aspect = true;
    offer.objLockVIP = Ref<Object>(lock.object());
    parts.root.set_active(false);
    return offer;
}

}  // namespace gb
