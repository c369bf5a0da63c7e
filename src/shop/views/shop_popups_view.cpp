// Where each scene puts the shop's screens, and the smaller popups: the no-coin popup (a coin pile, the message and
// the ways on), the coin subscription's claim (the day's coins, the days and coins left) and the booster-bought
// confirmation.
#include <string>

#include "boosters/boost_shop.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/pre_game_over.h"
#include "map/bottom_bar/ui_buy_live_done.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "platform/anim/tween.h"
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
#include "shop/views/shop_popups_views.h"
#include "shop/views/shop_view_parts.h"
#include "social/ui_share_link.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/result_pop_view.h"

namespace gb {

namespace {
constexpr float kBoughtIconY = 150;  // the centre of the bought booster, below the paper's top
// An icon 100 wide is shown 160 wide, which leaves a rim of its 220 bed visible.
constexpr float kBoughtIconScale = 1.6f;
using namespace shop_views;
namespace style = kit::style;

constexpr int kLivesBarLevel = 2;  // the lives bar and the VIP button wait for the first level won

// Builds the daily claim: the coins of one day in large figures, then two rows whose values start
// empty and are filled through the form's txtDayLeft and txtCoins, then the claim button.
FormSubIAP& sub_iap_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "FormSubIAP", .title = "Coins", .size = {580, 760}});
    localize(*parts.title, Key::Coins);
    auto& form = add_form<FormSubIAP>(parts);
    Object& content = parts.content;
    Image& pile = kit::picture(content, "Pile", {.picture = "shop/coins_4", .rect = top(-130, {200, 200})});
    pile.preserve_aspect = true;
    // The figure comes from the coin shop's table, so the label follows a change there. on_colour
    // is given no rectangle, so the label is placed afterwards.
    kit::label(content, "Daily",
               kit::on_colour("+" + std::to_string(CoinShop().subscriptionDailyCoins), style::kGreenOutline,
                              style::kTitleSize))
        .object()
        .get<RectTransform>()
        ->set(top(-270, {300, 70}));
    // Pairs each row's caption with the address of the form's field, so that one loop can build
    // both rows and still store each value label in the right place.
    const std::pair<Key, Ref<Text>*> lines[] = {{Key::DayLeft, &form.txtDayLeft},
                                                {Key::TotalCoinsLeft, &form.txtCoins}};
    // Centre of the first row. Rows are 76 high and 86 apart, so the second lies at -436 with a
    // gap of 10 between them.
    float y = -350;
    for (const auto& [key, target] : lines) {
        auto row = kit::list_row(content, {.name = "Line", .rect = top(y, {480, 76})});
        localize(row.title, key);
        small(row.title);
        // Ends 160 short of the right edge. The value is 130 wide and centred 90 from that edge,
        // so it reaches 155 in and the two do not touch.
        row.title.object().get<RectTransform>()->set(RectSpec::stretch(24, 0, 160, 0));
        // The row comes with a detail label that has no use here, as the value gets a label of its
        // own.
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
    // Made before the reward popup, which therefore comes later among the canvas's children and
    // draws over the cover.
    Object& cover = kit::cover(canvas, {.name = "ShopLoading", .waiting = true});
    cover.set_active(false);
    // Both Refs live on the shop. The scene functions copy loading to their controller after this
    // call, so that one cover serves the shop and the other sellers.
    shop.loading = Ref<Object>(cover);
    shop.resultPopup = result_pop_view(canvas);
}

// The lives bar's and the coin counter's plus buttons. The VIP button is the left column's.
void map_buttons(Object& canvas, FormShop& shop, FormPopupBuyLives& lives) {
    // The counter belongs to the map's interface and is found by path. If it is absent, its plus
    // button is left out and the rest goes on.
    if (Object* coins = canvas.find_child("Interface/Top/Coins")) {
        if (Object* value = coins->find_child("Value")) {
            // The balance label needs a text to write to; the plus button below is added even
            // without one.
            if (Text* text = value->get<Text>()) coins->add<CoinBalanceLabel>().label = Ref<Text>(*text);
        }
        kit::icon_button(
            *coins, {.role = "MapTop/coins",
                     .picture = style::kPlus,
                     .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-6, 0}, .size = {60, 60}},
                     .on_click = on(shop, [](FormShop& s) { s.Open(); })});
    }
    // The bar has two looks, counted lives and unlimited lives, and each gets its own plus with
    // the same role and the same action.
    for (const char* bar : {"Interface/Top/LivesBar/Lives", "Interface/Top/LivesBar/Unlimited"}) {
        Object* hearts = canvas.find_child(bar);
        if (!hearts) continue;
        kit::icon_button(
            *hearts, {.role = std::string("MapTop/lives"),
                      .picture = style::kPlus,
                      .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-6, 0}, .size = {60, 60}},
                      .on_click = on(lives, [](FormPopupBuyLives& l) {
                          // Checked at the tap, not when the button is made: at level 1 the plus
                          // is there but does nothing, and from level 2 on it opens without a
                          // rebuild.
                          if (VariableSystem::LevelMax() >= kLivesBarLevel) l.Open();
                      })});
    }
}
}  // namespace

// Shared by the map and the level, which both hang it on their booster panel. It is made without a
// close button, so the player leaves through OK. The pictures are added from back to front: rays,
// glow, slot, icon, all centred on the same point.
PopupBuyBoosterSuccessful& booster_bought_view(Object& canvas) {
    auto parts = kit::popup(
        canvas,
        {.name = "PopupBuyBoosterSuccessful", .title = "Purchase complete", .size = {600, 630}, .close = false});
    localize(*parts.title, Key::PurchaseComplete);
    auto& done = parts.root.add<PopupBuyBoosterSuccessful>();
    // The bought booster, large on its bed in a turning burst; the title already says the purchase went through.
    Image& rays =
        kit::picture(parts.content, "Rays", {.picture = "rewards/rays", .rect = top(-kBoughtIconY, {460, 460})});
    rays.set_color({1, 1, 1, 0.7f});
    tween::rotate_local(rays.object(), -360, 14, {.ease = Ease::Linear, .loops = -1, .relative = true});
    kit::picture(parts.content, "Glow", {.picture = "rewards/glow", .rect = top(-kBoughtIconY, {500, 320})});
    kit::picture(parts.content, "Slot", {.picture = "rewards/slot", .rect = top(-kBoughtIconY, {220, 220})});
    // The scale sits on this holder and not on the icon, so the popup can resize the icon without
    // undoing the enlargement.
    Object& holder = kit::element(parts.content, "Holder", top(-kBoughtIconY, {180, 180}));
    holder.set_local_scale(kBoughtIconScale);  // the popup sizes the icon to its picture; shown large on its bed
    Image& icon = kit::picture(holder, "Icon", {.picture = "icons/rainbow", .rect = {.size = {100, 100}}});
    icon.preserve_aspect = true;
    // The rainbow is a first picture. The popup holds the image itself and can show another
    // booster in it.
    done.Icon = icon;
    // Centred at -318 and 80 high, the line begins at -278, below the slot that ends at -260.
    Text& line =
        kit::label(parts.content, "Text", {.text = "", .rect = top(-318, {480, 80}), .size = style::kTitleSize - 6});
    localize(line, Key::Thankyou);
    done.txtPurchaseSuccessful = line;
    auto ok = kit::button(parts.content, {.role = "PopupBuyBoosterSuccessful/ok",
                                          .text = "OK",
                                          .rect = kit::at_bottom(110),
                                          .on_click = on(done, [](PopupBuyBoosterSuccessful& d) { d._OKClick(); })});
    localize(ok.label, Key::Ok);
    parts.root.set_active(false);
    return done;
}

// Builds the popup for either scene; inLevel picks which of the form's two close methods the close
// button calls. The shop must exist already, because the form keeps a Ref to it. The link back,
// from shop to popup, is left to the caller.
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
    // offer_free_chests looks for this exact role, so the two strings have to change together.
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

// Gives the popup its recruit screen and shows the chests button that no_coin_view hid. The search
// passes true to take in inactive objects, as the button is one until this moment. The link is set
// first, so the button does not appear without a target.
void offer_free_chests(FormPopupNoCoin& noCoin, Ref<UIShareLink> recruit) {
    noCoin.uiShareLink = recruit;
    // The button is found by its role: its object's name is the whole role, slash and all.
    for (Button* button : noCoin.object().get_all_in_children<Button>(true))
        if (button->role == "FormPopupNoCoin/chests") button->object().set_active(true);
}

// Builds the map's shop screens in the order they need one another: the shop, the no-coin popup
// that opens it, then the lives popups, the VIP screen, the buttons and the overlays. The map's
// interface has to be on the canvas before, since the coin counter and the lives bar are looked up
// there by path.
void add_map_shops(Object& canvas, MapController& map) {
    FormShop& shop = coin_shop_view(canvas);
    map.formShop = shop;
    FormPopupNoCoin& noCoin = no_coin_view(canvas, shop, false);
    // Closes the circle: the popup got the shop when it was made, and the shop gets the popup
    // here.
    shop.formNoCoin = noCoin;
    map.formNocoin = noCoin;
    // When the recruit screen is not on the map yet, the chests button stays hidden until
    // offer_free_chests is called with it.
    if (map.uiShareLink) offer_free_chests(noCoin, map.uiShareLink);
    PopupBuyLivesDone& done = buy_lives_done_view(canvas);
    map.popupBuyLivesDone = done;
    // Takes the done popup and the no-coin popup, so both are built above.
    FormPopupBuyLives& lives = buy_lives_view(canvas, done, noCoin);
    map.formPopupBuyLives = lives;
    // Aims the added heart at the lives bar. Either one may be absent, and then the target is left
    // unset.
    if (Object* bar = canvas.find_child("Interface/Top/LivesBar/Lives"); bar && lives.objAddHeartDone)
        lives.objAddHeartDone->transTarget = Ref<Object>(*bar);
    map.uiSubcription = vip_view(canvas);
    map_buttons(canvas, shop, lives);
    // The bottom bar's shop button opens the coin shop too. Only the bar is searched: the whole canvas holds every
    // level's button.
    if (Object* bar = map.uiMapBottom.get())
        for (Button* button : bar->get_all_in_children<Button>(true))
            if (button->role == "UIMapBottom/shop") button->on_click.add(shop, &FormShop::Open);
    // Last of the screens, so that the cover and the reward popup lie over those made above.
    shop_overlays(canvas, shop);
    // shop.loading is set by shop_overlays, so this cannot move before it.
    map.objLoadingIap = shop.loading;
}

// The level's smaller set: the coin shop, the no-coin popup with the in-level close, and the
// overlays. It makes no lives or VIP screens and does not call offer_free_chests.
void add_level_shops(Object& canvas, GamePlay& play) {
    FormShop& shop = coin_shop_view(canvas);
    play.formShop = shop;
    FormPopupNoCoin& noCoin = no_coin_view(canvas, shop, true);
    shop.formNoCoin = noCoin;
    play.formNoCoin = noCoin;
    // The game-over and booster-shop forms are linked if GamePlay already has them; one that is
    // made after this call would miss its no-coin popup.
    if (play.formPreGameOver) play.formPreGameOver->formNoCoin = noCoin;
    if (play.formBoosterShop) play.formBoosterShop->formNoCoin = noCoin;
    shop_overlays(canvas, shop);
    play.objLoadingIAP = shop.loading;
}

void add_menu_shops(Object& canvas, MenuControl& menu) {
    // The menu gets the claim without the coin shop or its cover, so the reward popup that
    // shop_overlays would bring is made here separately.
    FormSubIAP& claim = sub_iap_view(canvas);
    menu.formSubIAP = claim;
    // Its own reward popup, not a child: the claim form is gone 0.6 s after the claim.
    claim.iapResult = result_pop_view(canvas);
}

}  // namespace gb
