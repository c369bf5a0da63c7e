/*
 * Builds the widget trees for the daily challenge's two popups and its map button, and wires them
 * to the controllers that run them. Each popup function makes the frame with the kit, attaches a
 * form to it, then fills the content and stores Refs to the created parts in that form. Lists such
 * as the reward rows and booster cells are filled in display order, so their positions carry
 * meaning. Clicks go back to the form's or map's own methods, and price labels get a product id
 * here instead of a fixed text. The close button is rewired only after the form has been attached.
 */
#include "daily/views/daily_challenge_view.h"

#include <array>
#include <string>

#include "daily/ui_daily_challenge.h"
#include "daily/ui_not_have_ball.h"
#include "daily/views/view_parts.h"
#include "level/views/extra_moves_view.h"
#include "map/map_controller.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "shop/price_labels.h"
#include "shop/purchase_items.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
using daily_view::bottom;
using daily_view::on;
using daily_view::top;

constexpr const char* kOffer = "UIDailyChallenge";
constexpr const char* kNoBall = "UINotHaveBall";
// Sizes here and below are width, then height, in the canvas's own units; the tops of the panels
// are addressed with negative y, so a more negative value stands lower.
constexpr glm::vec2 kOfferSize{640, 960};
constexpr glm::vec2 kNoBallSize{620, 760};
constexpr size_t kRewardRows = 4;  // the most rewards a band of the table holds
constexpr size_t kBoosterIcons = 4;
// Four cells of 140 with three gaps of 10 take 590 of the 600-wide strip made in add_rewards. A
// fifth row, or a wider cell, would no longer fit there.
constexpr glm::vec2 kRewardCell{140, 170};
constexpr float kRewardSpacing = 10;
constexpr glm::vec2 kBoosterCell{92, 92};
// The replay panel stacks its rewards, the level's boosters and its button between the trophy and the footer.
constexpr float kBoostersY = -600;
// Twelve more than a booster cell's 92, which leaves 6 above and 6 below the icons.
constexpr float kBoostersHeight = 104;
constexpr glm::vec2 kReplayButtonAt{-50, 140};  // beside it, its price

// A label that shows the store's price of a purchase item.
void show_price(Text& label, int item) {
    // The label gets no text here: the component holds the product id and a Ref back to the label
    // it must write to. An item without a product gives an empty id instead of dereferencing an
    // empty optional.
    auto& price = label.object().add<LocalizePrice>();
    price.idProduct = std::string(purchase_items::ProductOf(item).value_or(""));
    price.localizePrice = Ref<Text>(label);
}
constexpr float kBoosterGap = 116;

// By kind: 0 coins, then Telescope, Rainbow, Godsea, SuperSwap, UnlimitedLives, LockDevil, LockDead, LocksubHolo.
const std::vector<const char*> kRewardPictures{"icons/gold",       "icons/show_more_way",   "icons/rainbow",
                                               "icons/dragon",     "icons/three_ball_show", "icons/unlimited_lives",
                                               "icons/lock_devil", "icons/lock_dead",       "icons/locksub_holo"};
// By DailyChallengeBooster's positions.
const std::vector<const char*> kBoosterPictures{"icons/show_more_way",   "icons/rainbow",    "icons/dragon",
                                                "icons/three_ball_show", "icons/lock_devil", "icons/lock_dead",
                                                "icons/locksub_holo"};

void add_panel_motion(Object& panel) {
    auto& motion = panel.add<TweenSet>();
    motion.add("Open", TweenStep::scale(1.0f, 0.35f, {.ease = Ease::OutBack}).from(0.85f));
    motion.add("Close", TweenStep::scale(0.85f, 0.2f, {.ease = Ease::InBack}).from(1.0f));
}

// The shown rewards stand centred in a row, however many the day's band has.
void add_rewards(Object& panel, std::vector<Ref<ItemRewardDailyChallenge>>& rows, float y, bool tripled) {
    // The strip has a fixed width and centres its children, so the cells need no positions of
    // their own. With two cells shown, the layout has 2 * 140 + 10 = 290 to centre in 600.
    Object& strip = kit::element(panel, "Rewards", top({0, y}, {600, kRewardCell.y}));
    auto& layout = strip.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Horizontal;
    layout.spacing = kRewardSpacing;
    layout.child_alignment = Align::MiddleCenter;
    for (size_t i = 0; i < kRewardRows; ++i) {
        auto slot =
            daily_view::reward_slot(strip, "Reward" + std::to_string(i), {.size = kRewardCell}, kRewardPictures);
        // The row component gets the slot's icons in the order of kRewardPictures, where the
        // position is the reward's kind: kind 2 is the rainbow. Reordering that list would put the
        // wrong picture on a reward.
        auto& row = slot.root.add<ItemRewardDailyChallenge>();
        row.lstIconReward = slot.icons;
        row.txtNumber = slot.amount;
        // Registered before the tripled check, so that the free panel's rows reach the form as
        // well; the code after the check only adds the badge.
        rows.emplace_back(row);
        if (!tripled) continue;
        Image& badge = kit::picture(slot.root, "X3",
                                    {.picture = "daily/x3",
                                     .rect = {.anchor_min = {1, 1},
                                              .anchor_max = {1, 1},
                                              .position = {-18, -30},
                                              .size = {76, 56}}});  // inside the cell, clear of the headline
        tween::scale(badge.object(), 1.12f, 0.6f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    }
}

// The line starts empty and gets its wording from the key. Both panels pass the same y, so the
// headline stays in place whichever of them is shown.
void add_headline(Object& panel, Key key, float y) {
    Text& line = kit::label(panel, "Headline", {.text = "", .rect = top({0, y}, {540, 96})});
    localize(line, key);
}

void add_trophy(Object& content) {
    Image& rays = kit::picture(content, "Rays", {.picture = "level_screens/rays", .rect = top({0, -150}, {300, 300})});
    // A relative turn of -360 ends where it began, and the linear ease keeps the speed constant,
    // so the endless 16-second loop shows no jump or pause at its seam.
    tween::rotate_local(rays.object(), -360, 16, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Image& cup =
        kit::picture(content, "Trophy", {.picture = "daily/challenge_trophy", .rect = top({0, -150}, {240, 240})});
    tween::scale(cup.object(), 1.05f, 0.9f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
}

// Fills lstItemsReward with its own set of reward rows. The replay panel fills lstItemsRewardX3,
// so the two panels can show different amounts without sharing any widgets.
Object& add_free_panel(Object& content, UIDailyChallenge& form) {
    Object& panel = kit::element(content, "popupFree");
    add_panel_motion(panel);
    add_headline(panel, Key::SaveAllKettensToWinGreatPrizes, -320);
    add_rewards(panel, form.lstItemsReward, -470, false);
    auto play = kit::button(panel, {.role = std::string(kOffer) + "/play",
                                    .text = "Play Free",
                                    .rect = bottom({0, 170}, {360, 118}),
                                    .sound = nullptr,
                                    .on_click = on(form, [](UIDailyChallenge& f) { f._PlayFreeClick(); })});
    localize(play.label, Key::PlayFree);
    tween::scale(play.button.object(), 1.05f, 0.7f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    return panel;
}

Object& add_replay_panel(Object& content, UIDailyChallenge& form) {
    Object& panel = kit::element(content, "popupReplay");
    add_panel_motion(panel);
    add_headline(panel, Key::ReplayWitchManySupportX3BetterPrizes, -320);
    add_rewards(panel, form.lstItemsRewardX3, -455, true);
    // The strip is 116 * 4 + 24 = 488 wide. Four cells of 92 with gaps of 24 take 440, which
    // leaves 24 free at each end.
    Image& strip = kit::picture(panel, "Boosters",
                                {.picture = kit::style::kPanel,
                                 .rect = top({0, kBoostersY}, {kBoosterGap * kBoosterIcons + 24, kBoostersHeight}),
                                 .sliced = true});
    // The level's boosters stand centred, however many its bar has.
    auto& layout = strip.object().add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Horizontal;
    // The constant is the step from one cell's start to the next, while the layout wants the empty
    // space between them: 116 - 92 = 24.
    layout.spacing = kBoosterGap - kBoosterCell.x;
    layout.child_alignment = Align::MiddleCenter;
    for (size_t i = 0; i < kBoosterIcons; ++i) {
        Object& cell = kit::element(strip.object(), "Booster" + std::to_string(i), {.size = kBoosterCell});
        auto& icon = cell.add<DailyChallengeBooster>();
        // Each cell carries all the booster pictures stacked on one spot and hidden, so showing a
        // booster means activating one of them. The list keeps the order of kBoosterPictures,
        // which must match the positions DailyChallengeBooster uses.
        for (size_t k = 0; k < kBoosterPictures.size(); ++k) {
            Image& picture = kit::picture(cell, "Icon" + std::to_string(k), {.picture = kBoosterPictures[k]});
            picture.object().set_active(false);
            icon.lstBooster.emplace_back(picture);
        }
        form.lstDailyChallengeBooster.emplace_back(icon);
    }
    auto replay = kit::button(panel, {.role = std::string(kOffer) + "/replay",
                                      .text = "Replay",
                                      .tone = kit::Tone::Blue,
                                      .rect = bottom(kReplayButtonAt, {360, 118}),
                                      .icon = "daily/x3",
                                      .sound = nullptr,
                                      .on_click = on(form, [](UIDailyChallenge& f) { f._ReplayClick(); })});
    localize(replay.label, Key::Replay);
    // The replay is a purchase: its store price stands beside the button as a green tag.
    Image& tag = kit::picture(
        replay.button.object(), "PriceTag",
        {.picture = "kit/button_green",
         .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {80, 0}, .size = {136, 64}},
         .sliced = true});
    // The tag is a child of the button, so it moves and hides with it. Its centre is 80 past the
    // button's right edge and it is 136 wide, so it starts 12 beyond that edge. The button sits 50
    // left of centre to make room for it.
    Text& price = kit::label(tag.object(), "Price",
                             {.text = "",
                              .rect = RectSpec::stretch(6, 4, 6, 6),
                              .size = kit::style::kBodySize,
                              .color = kit::style::kWhite,
                              .outline = kit::style::kGreenOutline});
    show_price(price, UIDailyChallenge::kReplayItem);
    return panel;
}
}  // namespace

UIDailyChallenge& daily_challenge_offer_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kOffer, .title = "Daily Challenge", .size = kOfferSize});
    localize(*parts.title, Key::DailyChallenge);
    auto& form = add_form<UIDailyChallenge>(parts);
    form.clipOpen = kit::style::kOpenSound;
    // This has to come after add_form: it drops the handlers already set on the close button,
    // leaving _CloseClick as the one that decides how the offer closes. Without it an earlier
    // handler would run as well.
    parts.close->on_click.clear();
    parts.close->on_click.add(form, &UIDailyChallenge::_CloseClick);
    add_trophy(parts.content);
    // The two panels fill the same content area and overlap, with headlines at the same height and
    // buttons near the bottom. The form keeps a Ref to each whole panel so that one can be shown
    // without the other.
    form.popupFree = Ref<Object>(add_free_panel(parts.content, form));
    form.popupReplay = Ref<Object>(add_replay_panel(parts.content, form));
    Text& footer = kit::label(parts.content, "Footer",
                              {.text = "", .rect = bottom({0, 62}, {540, 60}), .size = kit::style::kSmallSize});
    localize(footer, Key::ComeBackRegularlyToWinPrizes);
    return form;
}

// Built like the offer: popup, form, then a rewired close button. The two purchases differ only in
// the data of the Offer table, so a change to the card's look applies to both.
UINotHaveBall& not_have_ball_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kNoBall, .title = "Extra Bubbles", .size = kNoBallSize});
    localize(*parts.title, Key::ExtraBubbles);
    auto& form = add_form<UINotHaveBall>(parts);
    form.clipOpen = kit::style::kOpenSound;
    form.objEffectBalls = kMoreBallTemplate;
    parts.close->on_click.clear();
    parts.close->on_click.add(form, &UINotHaveBall::_CloseClick);
    Object& content = parts.content;
    Text& ask = kit::label(content, "Ask", {.text = "", .rect = top({0, -80}, {520, 110})});
    localize(ask, Key::DoYouWantToAddMoreBubblesToContinueThisChallenge);
    struct Offer {
        const char* role;
        int balls;
        int item;
        float x;
        void (UINotHaveBall::*buy)();
    };
    // Each entry ties together the shown amount, the item whose price is shown and the method that
    // buys it; these must agree, or the player pays for something other than the card says. With x
    // at -140 and 140, the 250-wide cards leave a gap of 30 between them.
    for (const Offer& offer :
         {Offer{"five", UINotHaveBall::kFewBalls, UINotHaveBall::kItemFiveBalls, -140, &UINotHaveBall::_Buy5BallClick},
          Offer{"twelve", UINotHaveBall::kManyBalls, UINotHaveBall::kItemTwelveBalls, 140,
                &UINotHaveBall::_Buy12BallClick}}) {
        Object& card = kit::element(content, std::string("Offer_") + offer.role, top({offer.x, -330}, {250, 300}));
        kit::picture(card, "Back", {.picture = kit::style::kPanel, .sliced = true});
        Image& moves =
            kit::picture(card, "Moves", {.picture = "level_hud/plus_moves", .rect = top({0, -100}, {150, 150})});
        tween::scale(moves.object(), 1.06f, 0.8f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
        kit::label(card, "Amount",
                   {.text = "+" + std::to_string(offer.balls),
                    .rect = top({0, -215}, {200, 70}),
                    .size = kit::style::kTitleSize,
                    .color = kit::style::kWhite,
                    .outline = kit::style::kBlueOutline});
        auto buy = kit::button(content, {.role = std::string(kNoBall) + "/" + offer.role,
                                         .text = "",
                                         .rect = top({offer.x, -560}, {240, 104}),
                                         .sound = nullptr,
                                         .on_click = [ref = Ref<UINotHaveBall>(form), buy = offer.buy] {
                                             // The lambda holds copies of the Ref and the method
                                             // pointer, not the loop's entry: the table is a
                                             // temporary that is gone after the loop, long before
                                             // a tap. An empty Ref turns the tap into nothing.
                                             if (ref) ((*ref).*buy)();
                                         }});
        // The button was made with an empty text because its label is the price itself, filled
        // through the item's product id.
        show_price(buy.label, offer.item);
    }
    return form;
}

void daily_challenge_button(Object& bar, MapController& map) {
    auto made = kit::button(
        bar, {.role = "Map/dailychallenge",
              .text = "",
              .tone = kit::Tone::Blue,
              .rect = {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-82, -580}, .size = {112, 112}},
              .on_click = on(map, [](MapController& m) { m._DailyChallengeClick(); })});
    Image& cup = kit::picture(made.button.object(), "Trophy",
                              {.picture = "daily/challenge_trophy", .rect = {.position = {0, 8}, .size = {86, 86}}});
    tween::rotate_local(cup.object(), 8, 0.5f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    Text& name = kit::label(made.button.object(), "Name",
                            kit::on_colour("Daily Challenge", kit::style::kBlueOutline, kit::style::kSmallSize));
    // A short name on one line: a second line would run into the button below it in the column.
    name.wrap = false;
    // Replaces the rect that came with the label. It is anchored to the middle of the button's
    // bottom edge with its centre 16 below, so the name hangs mostly under the button instead of
    // covering the trophy.
    name.object().get<RectTransform>()->set(
        {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -16}, .size = {160, 40}});
    localize(name, Key::MapChallenge);
    // The map gets the button's whole object, so activating it brings back the trophy and the name
    // together.
    map.objButtonDailyChallenge = Ref<Object>(made.button.object());
    made.button.object().set_active(false);
}

}  // namespace gb
