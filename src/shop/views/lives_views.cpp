// The buy-lives popup: the hearts, the refill for coins, a life for a video and the friends; and its confirmation.
#include <string>

#include "data/variable_system.h"
#include "map/bottom_bar/ui_buy_live_done.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shop/coin_shop_table.h"
#include "shop/form_popup_buy_lives.h"
#include "shop/form_popup_no_coin.h"
#include "shop/popup_buy_lives_done.h"
#include "shop/views/shop_popups_views.h"
#include "shop/views/shop_view_parts.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

using namespace shop_views;
namespace style = kit::style;

namespace {
// The glow, the rays and the heart of both faces share this height, so they stay centred on each
// other.
constexpr float kHeartY = -230;

// Slow rays and a soft glow behind the big heart, as behind every prize.
void add_heart_glow(Object& content) {
    // The glow is made before the rays, and both before the heart, so each draws over the one
    // before.
    Image& glow = kit::picture(content, "Glow", {.picture = "rewards/glow", .rect = top(kHeartY, {420, 300})});
    glow.set_color({1, 0.55f, 0.5f, 0.8f});
    Image& rays = kit::picture(content, "Rays", {.picture = "rewards/rays", .rect = top(kHeartY, {360, 360})});
    rays.set_color({1, 0.8f, 0.6f, 0.55f});
    // Each loop adds a full turn at an even speed, 16 seconds long, so the joint between two loops
    // cannot be seen.
    tween::rotate_local(rays.object(), -360, 16, {.ease = Ease::Linear, .loops = -1, .relative = true});
}
}  // namespace

// The popup has two faces, NotFull with the count and the refill, and Full with the full heart,
// and the form gets a Ref to each to switch between them. The title line and the video and friends
// buttons belong to the content and stay on both. The done and noCoin popups must be built first,
// since the form keeps them.
FormPopupBuyLives& buy_lives_view(Object& canvas, PopupBuyLivesDone& done, FormPopupNoCoin& noCoin) {
    auto parts = kit::popup(canvas, {.name = "FormPopupBuyLives", .title = "Lives", .size = {600, 820}});
    auto& form = add_form<FormPopupBuyLives>(parts);
    form.clipBtnClick = style::kClick;
    // A cost of 0 or less in the table gives way to kDefaultCost, so the refill is not free by an
    // empty setting. The refill button below writes this number on itself, so it has to be set
    // first.
    form.coinCost = CoinShop().refillCost > 0 ? CoinShop().refillCost : FormPopupBuyLives::kDefaultCost;
    form.popUpBuyDone = done;
    form.formNoCoin = noCoin;
    reclose(parts, on(form, [](FormPopupBuyLives& f) { f.OnclickClose(); }));
    form.txtCaption = *parts.title;
    Object& content = parts.content;
    auto coins =
        kit::counter(content, {.name = "Coins", .icon = style::kCoin, .text = "0", .rect = top(-46, {260, 64})});
    form.txtCoins = coins.value;

    add_heart_glow(content);
    Object& notFull = kit::element(content, "NotFull");
    // The form keeps this label to write the current count; the full face's number is fixed at
    // maxOfHeart and is not kept.
    form.txtCountLives = numbered(notFull, "Heart", "level_screens/heart_empty", kHeartY);
    form.objNotFull = Ref<Object>(notFull);
    Object& full = kit::element(content, "Full");
    numbered(full, "Heart", "icons/lives", kHeartY).set_text(std::to_string(VariableSystem::maxOfHeart));
    form.objFull = Ref<Object>(full);
    // Where the refill stands on the other face: the lives are full.
    Text& fullText = kit::label(full, "FullText", kit::on_colour("FULL", style::kGreenOutline, style::kTitleSize));
    // The same rect as the refill button's, so the word takes the button's place when the faces
    // change.
    fullText.object().get<RectTransform>()->set(bottom(170, {420, 100}));
    LocalizedText& fullWord = localize(fullText, Key::Full);
    fullWord.isUpper = true;
    // localize ran before isUpper was set, so the text is set again to come out in capitals.
    fullWord.SetLanguage(Key::Full);
    // The form starts on the NotFull face.
    full.set_active(false);
    form.txtTitle = kit::label(content, "Title", {.text = "", .rect = top(-390, {500, 100})});

    // The refill is for missing lives only: the full face has none.
    auto refill = kit::button(notFull, {.role = "FormPopupBuyLives/refill",
                                        .text = std::to_string(form.coinCost),
                                        .rect = bottom(170, {420, 100}),
                                        .icon = style::kCoin,
                                        .on_click = on(form, [](FormPopupBuyLives& f) { f.BuyLives(); })});
    (void)refill;
    // This button and the next are 250 wide and centred 134 to each side of the middle, which
    // leaves 18 between them.
    auto video = kit::button(content, {.role = "FormPopupBuyLives/video",
                                       .text = "+1",
                                       .tone = kit::Tone::Blue,
                                       .rect = bottom(46, {250, 104}, -134),
                                       .icon = "level_screens/video",
                                       .on_click = on(form, [](FormPopupBuyLives& f) { f.WatchVideo(); })});
    (void)video;
    auto ask = kit::button(content, {.role = "FormPopupBuyLives/ask",
                                     .text = "Ask friends",
                                     .tone = kit::Tone::Blue,
                                     .rect = bottom(46, {250, 104}, 134),
                                     .on_click = on(form, [](FormPopupBuyLives& f) { f.OpenPopupRequest(false); })});
    localize(ask.label, Key::AskFriends);
    // A child of the canvas and not of the popup, made after it, so the heart can fly over the
    // frame and beyond it.
    Image& fly = kit::picture(canvas, "HeartFly", {.picture = "icons/lives", .rect = {.size = {120, 120}}});
    auto& flyIn = fly.object().add<UIBuyLiveDone>();
    // The component sits on the heart it moves, so its own object is also its objHeart.
    flyIn.objHeart = Ref<Object>(fly.object());
    // The life's "+1" rides on the heart, over its lower half, and shrinks with it as it lands.
    Text& gained = kit::label(fly.object(), "Number", kit::on_colour("", style::kGreenOutline, style::kTitleSize));
    gained.object().get<RectTransform>()->set({.position = {0, -34}, .size = {140, 70}});
    flyIn.txtNumber = gained;
    // Hidden until a life is gained; the form reaches it through objAddHeartDone.
    fly.object().set_active(false);
    form.objAddHeartDone = flyIn;
    return form;
}

// The confirmation after a refill, built before buy_lives_view, which takes it as an argument. The
// close button and OK both run Close.
PopupBuyLivesDone& buy_lives_done_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "PopupBuyLivesDone", .title = "Purchase complete", .size = {560, 640}});
    localize(*parts.title, Key::PurchaseComplete);
    auto& done = add_form<PopupBuyLivesDone>(parts);
    reclose(parts, on(done, [](PopupBuyLivesDone& d) { d.Close(); }));
    Text& count = numbered(parts.content, "Heart", "icons/lives", -180);
    // Shows the full number of lives, not the current count, so nothing has to update it later.
    count.set_text(std::to_string(VariableSystem::maxOfHeart));
    // Built empty, since localize on the next line supplies the word.
    Text& lives = kit::label(parts.content, "Lives", {.text = "", .rect = top(-330, {460, 60})});
    localize(lives, Key::Lives);
    auto ok = kit::button(parts.content, {.role = "PopupBuyLivesDone/ok",
                                          .text = "OK",
                                          .rect = kit::at_bottom(110),
                                          .on_click = on(done, [](PopupBuyLivesDone& d) { d.Close(); })});
    localize(ok.label, Key::Ok);
    return done;
}

}  // namespace gb
