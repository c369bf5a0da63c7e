// The popups around the coin shop, and where each scene puts them. The no-coin popup: a coin pile, the message and
// the ways on (more coins, free chests). The buy-lives popup: the hearts, the refill for coins, a life for a video
// and the friends; its confirmation. The VIP offer: the crown, the benefits, the welcome bundle and the weekly
// price. The coin subscription's claim: the day's coins, the days and coins left.
#include <string>

#include "boosters/boost_shop.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/pre_game_over.h"
#include "map/bottom_bar/ui_buy_live_done.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shop/coin_shop_table.h"
#include "shop/form_popup_buy_lives.h"
#include "shop/form_popup_no_coin.h"
#include "shop/form_shop.h"
#include "shop/form_sub_iap.h"
#include "shop/popup_buy_booster_successful.h"
#include "shop/popup_buy_lives_done.h"
#include "shop/ui_subcription.h"
#include "shop/views/coin_balance_label.h"
#include "shop/views/coin_shop_view.h"
#include "social/ui_share_link.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/result_pop_view.h"

namespace gb {

namespace {
namespace style = kit::style;

constexpr int kLivesBarLevel = 2;  // the lives bar and the VIP button wait for the first level won
constexpr float kHeartSide = 200;

RectSpec top(float y, glm::vec2 size, float x = 0) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {x, y}, .size = size};
}
RectSpec bottom(float y, glm::vec2 size, float x = 0) {
    return {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {x, y}, .size = size};
}

template <class T, class F>
std::function<void()> on(T& form, F action) {
    return [f = Ref<T>(form), action] {
        if (f) action(*f);
    };
}

void small(Text& text) {
    text.font_size = style::kSmallSize;
    text.max_size = style::kSmallSize;
}

void reclose(const kit::PopupParts& parts, std::function<void()> action) {
    parts.close->on_click.clear();
    parts.close->on_click.add(std::move(action));
}

Text& message(Object& content, Key key, RectSpec rect) {
    Text& text = kit::label(content, "Message", {.text = "", .rect = rect});
    localize(text, key);
    return text;
}

// A big picture with a number on it: a heart and its lives.
Text& numbered(Object& parent, const char* name, const char* picture, float y) {
    Image& heart = kit::picture(parent, name, {.picture = picture, .rect = top(y, {kHeartSide, kHeartSide})});
    heart.preserve_aspect = true;
    Text& count = kit::label(heart.object(), "Count", kit::on_colour("5", style::kRedOutline, style::kTitleSize + 10));
    count.object().get<RectTransform>()->set({.position = {0, 6}, .size = {160, 100}});
    return count;
}

FormPopupBuyLives& buy_lives_view(Object& canvas, PopupBuyLivesDone& done, FormPopupNoCoin& noCoin) {
    auto parts = kit::popup(canvas, {.name = "FormPopupBuyLives", .title = "Lives", .size = {600, 820}});
    auto& form = add_form<FormPopupBuyLives>(parts);
    form.clipBtnClick = style::kClick;
    form.coinCost = CoinShop().refillCost > 0 ? CoinShop().refillCost : FormPopupBuyLives::kDefaultCost;
    form.popUpBuyDone = done;
    form.formNoCoin = noCoin;
    reclose(parts, on(form, [](FormPopupBuyLives& f) { f.OnclickClose(); }));
    form.txtCaption = *parts.title;
    Object& content = parts.content;
    auto coins =
        kit::counter(content, {.name = "Coins", .icon = style::kCoin, .text = "0", .rect = top(-46, {260, 64})});
    form.txtCoins = coins.value;

    Object& notFull = kit::element(content, "NotFull");
    form.txtCountLives = numbered(notFull, "Heart", "level_screens/heart_empty", -230);
    form.objNotFull = Ref<Object>(notFull);
    Object& full = kit::element(content, "Full");
    numbered(full, "Heart", "icons/lives", -230).set_text(std::to_string(VariableSystem::maxOfHeart));
    form.objFull = Ref<Object>(full);
    // Where the refill stands on the other face: the lives are full.
    Text& fullText = kit::label(full, "FullText", kit::on_colour("FULL", style::kGreenOutline, style::kTitleSize));
    fullText.object().get<RectTransform>()->set(bottom(170, {420, 100}));
    LocalizedText& fullWord = localize(fullText, Key::Full);
    fullWord.isUpper = true;
    fullWord.SetLanguage(Key::Full);
    full.set_active(false);
    form.txtTitle = kit::label(content, "Title", {.text = "", .rect = top(-390, {500, 100})});

    // The refill is for missing lives only: the full face has none.
    auto refill = kit::button(notFull, {.role = "FormPopupBuyLives/refill",
                                        .text = std::to_string(form.coinCost),
                                        .rect = bottom(170, {420, 100}),
                                        .icon = style::kCoin,
                                        .on_click = on(form, [](FormPopupBuyLives& f) { f.BuyLives(); })});
    (void)refill;
    auto video = kit::button(content, {.role = "FormPopupBuyLives/video",
                                       .text = "+1",
                                       .tone = kit::Tone::Blue,
                                       .rect = bottom(50, {220, 96}, -120),
                                       .icon = "level_screens/video",
                                       .on_click = on(form, [](FormPopupBuyLives& f) { f.WatchVideo(); })});
    (void)video;
    auto ask = kit::button(content, {.role = "FormPopupBuyLives/ask",
                                     .text = "Ask friends",
                                     .tone = kit::Tone::Blue,
                                     .rect = bottom(50, {220, 96}, 120),
                                     .on_click = on(form, [](FormPopupBuyLives& f) { f.OpenPopupRequest(true); })});
    localize(ask.label, Key::AskFriends);
    Image& fly = kit::picture(canvas, "HeartFly", {.picture = "icons/lives", .rect = {.size = {120, 120}}});
    auto& flyIn = fly.object().add<UIBuyLiveDone>();
    flyIn.objHeart = Ref<Object>(fly.object());
    fly.object().set_active(false);
    form.objAddHeartDone = flyIn;
    return form;
}

PopupBuyLivesDone& buy_lives_done_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "PopupBuyLivesDone", .title = "Purchase complete", .size = {560, 640}});
    localize(*parts.title, Key::PurchaseComplete);
    auto& done = add_form<PopupBuyLivesDone>(parts);
    reclose(parts, on(done, [](PopupBuyLivesDone& d) { d.Close(); }));
    Text& count = numbered(parts.content, "Heart", "icons/lives", -180);
    count.set_text(std::to_string(VariableSystem::maxOfHeart));
    Text& lives = kit::label(parts.content, "Lives", {.text = "", .rect = top(-330, {460, 60})});
    localize(lives, Key::Lives);
    auto ok = kit::button(parts.content, {.role = "PopupBuyLivesDone/ok",
                                          .text = "OK",
                                          .rect = kit::at_bottom(110),
                                          .on_click = on(done, [](PopupBuyLivesDone& d) { d.Close(); })});
    localize(ok.label, Key::Ok);
    return done;
}

UISubcription& vip_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "UISubcription", .title = "VIP", .size = {640, 1080}});
    localize(*parts.title, Key::VIPMember);
    auto& vip = add_form<UISubcription>(parts);
    vip.clipBtnClick = style::kClick;
    reclose(parts, on(vip, [](UISubcription& v) { v._CloseClick(); }));
    Object& content = parts.content;
    Image& crown = kit::picture(content, "Crown", {.picture = "shop/crown", .rect = top(-90, {150, 150})});
    crown.preserve_aspect = true;

    Object& benefits = kit::element(content, "Benefits", top(-180, {560, 380}));
    benefits.get<RectTransform>()->set({.anchor_min = {0.5f, 1},
                                        .anchor_max = {0.5f, 1},
                                        .pivot = {0.5f, 1},
                                        .position = {0, -176},
                                        .size = {560, 380}});
    auto& layout = benefits.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Vertical;
    layout.spacing = 6;
    layout.control_child_width = true;
    const std::pair<const char*, Key> lines[] = {
        {"icons/remove_ads", Key::RemoveAds},
        {"level_screens/coins", Key::DoubleRewardsInDailyTask},
        {"icons/unlimited_lives", Key::Get1hUnlimitedLivesDailyFromTheFirstTimeYouOpenTheGameInDay},
        {"level_screens/gift", Key::GetManyExclusiveBenefitInYourIslandFeature},
        {"level_screens/clock", Key::JoinRaceTournamentForFree},
    };
    for (const auto& [icon, key] : lines) {
        auto row = kit::list_row(benefits, {.name = "Benefit", .icon = icon, .rect = {.size = {0, 70}}});
        localize(row.title, key);
        row.title.object().get<RectTransform>()->set(
            {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .position = {42, 0}, .size = {-100, -8}});
        small(row.title);
        row.detail.object().set_active(false);
    }

    Text& get = kit::label(content, "YouWillGet", {.text = "", .rect = top(-590, {540, 50})});
    localize(get, Key::YouWillGet);
    Object& bundle = kit::element(content, "Bundle", top(-690, {540, 150}));
    auto& row = bundle.add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Horizontal;
    row.spacing = 10;
    row.child_alignment = Align::MiddleCenter;
    kit::reward_icon(bundle, {.name = "Coins", .icon = "icons/gold", .amount = "300", .rect = {.size = {120, 150}}});
    kit::reward_icon(bundle, {.name = "Dragon", .icon = "icons/dragon", .amount = "1", .rect = {.size = {120, 150}}});
    kit::reward_icon(bundle,
                     {.name = "Lives", .icon = "icons/unlimited_lives", .amount = "60'", .rect = {.size = {120, 150}}});

    auto buy = kit::button(content, {.role = "UISubcription/buy",
                                     .text = "",
                                     .rect = bottom(140, {360, 110}),
                                     .on_click = on(vip, [](UISubcription& v) { v._SubClick(); })});
    vip.btnSub = buy.button;
    vip.txtPrice = buy.label;
    auto terms = kit::button(content, {.role = "UISubcription/terms",
                                       .text = "Terms",
                                       .tone = kit::Tone::Blue,
                                       .rect = bottom(40, {250, 70}, -135),
                                       .on_click = on(vip, [](UISubcription& v) { v._TermsOfServiceClick(); })});
    localize(terms.label, Key::TermsOfService);
    small(terms.label);
    terms.label.wrap = false;  // long names shrink rather than break inside a word
    terms.label.min_size = 12;
    auto privacy = kit::button(content, {.role = "UISubcription/privacy",
                                         .text = "Privacy",
                                         .tone = kit::Tone::Blue,
                                         .rect = bottom(40, {250, 70}, 135),
                                         .on_click = on(vip, [](UISubcription& v) { v._PrivacyPolicyClick(); })});
    localize(privacy.label, Key::PrivacyPolicy);
    small(privacy.label);
    privacy.label.wrap = false;
    privacy.label.min_size = 12;
    Object& wait = kit::cover(parts.root, {.name = "Loading", .waiting = true});
    wait.set_active(false);
    vip.loading = Ref<Object>(wait);
    return vip;
}

FormSubIAP& sub_iap_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "FormSubIAP", .title = "Coins", .size = {580, 760}});
    localize(*parts.title, Key::Coins);
    auto& form = add_form<FormSubIAP>(parts);
    Object& content = parts.content;
    Image& pile = kit::picture(content, "Pile", {.picture = "shop/coins_4", .rect = top(-130, {200, 200})});
    pile.preserve_aspect = true;
    kit::label(content, "Daily",
               kit::on_colour("+" + std::to_string(CoinShop().subscriptionDailyCoins), style::kGreenOutline,
                              style::kTitleSize))
        .object()
        .get<RectTransform>()
        ->set(top(-270, {300, 70}));
    const std::pair<Key, Ref<Text>*> lines[] = {{Key::DayLeft, &form.txtDayLeft},
                                                {Key::TotalCoinsLeft, &form.txtCoins}};
    float y = -350;
    for (const auto& [key, target] : lines) {
        auto row = kit::list_row(content, {.name = "Line", .rect = top(y, {480, 76})});
        localize(row.title, key);
        small(row.title);
        row.title.object().get<RectTransform>()->set(RectSpec::stretch(24, 0, 160, 0));
        row.detail.object().set_active(false);
        Text& value =
            kit::label(row.root, "Value",
                       {.text = "",
                        .rect = {.anchor_min = {1, 0}, .anchor_max = {1, 1}, .position = {-90, 0}, .size = {130, 0}},
                        .alignment = Align::MiddleRight});
        *target = Ref<Text>(value);
        y -= 86;
    }
    auto claim = kit::button(content, {.role = "FormSubIAP/claim",
                                       .text = "Claim",
                                       .rect = kit::at_bottom(110),
                                       .on_click = on(form, [](FormSubIAP& f) { f.OnGet(); })});
    localize(claim.label, Key::Claim);
    return form;
}

// The cover and reward popup the sellers of the scene share, above every popup.
void shop_overlays(Object& canvas, FormShop& shop) {
    Object& cover = kit::cover(canvas, {.name = "ShopLoading", .waiting = true});
    cover.set_active(false);
    shop.loading = Ref<Object>(cover);
    shop.resultPopup = result_pop_view(canvas);
}

// The lives bar's and the coin counter's plus buttons, and the VIP button under the map's side buttons.
void map_buttons(Object& canvas, MapController& map, FormShop& shop, FormPopupBuyLives& lives) {
    if (Object* coins = canvas.find_child("Interface/Top/Coins")) {
        if (Object* value = coins->find_child("Value")) {
            if (Text* text = value->get<Text>()) coins->add<CoinBalanceLabel>().label = Ref<Text>(*text);
        }
        kit::icon_button(
            *coins, {.role = "MapTop/coins",
                     .picture = style::kPlus,
                     .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-6, 0}, .size = {60, 60}},
                     .on_click = on(shop, [](FormShop& s) { s.Open(); })});
    }
    for (const char* bar : {"Interface/Top/Lives", "Interface/Top/Unlimited"}) {
        Object* hearts = canvas.find_child(bar);
        if (!hearts) continue;
        kit::icon_button(
            *hearts, {.role = std::string("MapTop/lives"),
                      .picture = style::kPlus,
                      .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-6, 0}, .size = {60, 60}},
                      .on_click = on(lives, [](FormPopupBuyLives& l) {
                          if (VariableSystem::LevelMax() >= kLivesBarLevel) l.Open();
                      })});
    }
    Object* side = canvas.find_child("Interface/Side");
    if (!side) return;
    auto vip = kit::button(
        *side, {.role = "Map/vip",
                .text = "",
                .tone = kit::Tone::Blue,
                .rect = {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {82, -580}, .size = {112, 112}},
                .on_click = on(map, [](MapController& m) { m._SubcriptionClick(); })});
    kit::picture(vip.button.object(), "Crown",
                 {.picture = "shop/crown", .rect = {.position = {0, 8}, .size = {84, 84}}});
    Text& name = kit::label(vip.button.object(), "Name", kit::on_colour("VIP", style::kBlueOutline, style::kSmallSize));
    name.object().get<RectTransform>()->set(
        {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -6}, .size = {120, 40}});
    // Shown from the first level won, and gone once the tier is bought.
    vip.button.object().set_active(VariableSystem::LevelMax() >= kLivesBarLevel &&
                                   !VariableSystem::IsSubcriptionRemoveAds());
}
}  // namespace

PopupBuyBoosterSuccessful& booster_bought_view(Object& canvas) {
    auto parts = kit::popup(
        canvas,
        {.name = "PopupBuyBoosterSuccessful", .title = "Purchase complete", .size = {520, 600}, .close = false});
    localize(*parts.title, Key::PurchaseComplete);
    auto& done = parts.root.add<PopupBuyBoosterSuccessful>();
    Image& icon = kit::picture(parts.content, "Icon", {.picture = "icons/rainbow", .rect = top(-150, {180, 180})});
    icon.preserve_aspect = true;
    done.Icon = icon;
    Text& line = kit::label(parts.content, "Text", {.text = "", .rect = top(-300, {440, 80})});
    localize(line, Key::PurchaseComplete);
    done.txtPurchaseSuccessful = line;
    auto ok = kit::button(parts.content, {.role = "PopupBuyBoosterSuccessful/ok",
                                          .text = "OK",
                                          .rect = kit::at_bottom(110),
                                          .on_click = on(done, [](PopupBuyBoosterSuccessful& d) { d._OKClick(); })});
    localize(ok.label, Key::Ok);
    parts.root.set_active(false);
    return done;
}

FormPopupNoCoin& no_coin_view(Object& canvas, FormShop& shop, bool inLevel) {
    auto parts = kit::popup(canvas, {.name = "FormPopupNoCoin", .title = "No coins", .size = {580, 700}});
    localize(*parts.title, Key::NoCoins);
    auto& form = add_form<FormPopupNoCoin>(parts);
    form.clipBtnClick = style::kClick;
    form.formShop = shop;
    if (inLevel)
        reclose(parts, on(form, [](FormPopupNoCoin& f) { f.OnClickClose(); }));
    else
        reclose(parts, on(form, [](FormPopupNoCoin& f) { f.OnClickCloseOnmap(); }));
    Image& pile = kit::picture(parts.content, "Pile", {.picture = "shop/coins_3", .rect = top(-130, {220, 220})});
    pile.preserve_aspect = true;
    message(parts.content, Key::NotEnoughCoins, top(-300, {500, 110}));
    auto more = kit::button(parts.content, {.role = "FormPopupNoCoin/buy",
                                            .text = "Buy more",
                                            .rect = bottom(150, {380, 110}),
                                            .icon = style::kCoin,
                                            .on_click = on(form, [](FormPopupNoCoin& f) { f._BuyClick(); })});
    localize(more.label, Key::BuyMores);
    auto chests = kit::button(parts.content, {.role = "FormPopupNoCoin/chests",
                                              .text = "Free chests",
                                              .tone = kit::Tone::Blue,
                                              .rect = bottom(40, {380, 90}),
                                              .icon = "level_screens/gift",
                                              .on_click = on(form, [](FormPopupNoCoin& f) { f._FreeChests(); })});
    localize(chests.label, Key::FreeChests);
    // Until the recruit screen is in the scene its button would lead nowhere.
    chests.button.object().set_active(false);
    return form;
}

void add_map_shops(Object& canvas, MapController& map) {
    FormShop& shop = coin_shop_view(canvas);
    map.formShop = shop;
    FormPopupNoCoin& noCoin = no_coin_view(canvas, shop, false);
    shop.formNoCoin = noCoin;
    if (map.uiShareLink) {
        noCoin.uiShareLink = map.uiShareLink;
        if (Object* chests = noCoin.object().find_child("Panel/Content/FormPopupNoCoin/chests"))
            chests->set_active(true);
    }
    PopupBuyLivesDone& done = buy_lives_done_view(canvas);
    map.popupBuyLivesDone = done;
    FormPopupBuyLives& lives = buy_lives_view(canvas, done, noCoin);
    map.formPopupBuyLives = lives;
    if (Object* bar = canvas.find_child("Interface/Top/Lives"); bar && lives.objAddHeartDone)
        lives.objAddHeartDone->transTarget = Ref<Object>(*bar);
    map.uiSubcription = vip_view(canvas);
    map_buttons(canvas, map, shop, lives);
    shop_overlays(canvas, shop);
    map.objLoadingIap = shop.loading;
}

void add_level_shops(Object& canvas, GamePlay& play) {
    FormShop& shop = coin_shop_view(canvas);
    play.formShop = shop;
    FormPopupNoCoin& noCoin = no_coin_view(canvas, shop, true);
    shop.formNoCoin = noCoin;
    if (play.formPreGameOver) play.formPreGameOver->formNoCoin = noCoin;
    if (play.formBoosterShop) play.formBoosterShop->formNoCoin = noCoin;
    shop_overlays(canvas, shop);
    play.objLoadingIAP = shop.loading;
}

void add_menu_shops(Object& canvas, MenuControl& menu) {
    FormSubIAP& claim = sub_iap_view(canvas);
    menu.formSubIAP = claim;
    // Its own reward popup, not a child: the claim form is gone 0.6 s after the claim.
    claim.iapResult = result_pop_view(canvas);
}

}  // namespace gb
