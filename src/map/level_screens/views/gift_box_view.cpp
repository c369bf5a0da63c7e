/*
 * Builds the gift box's object tree and fills the fields that UIWatchVideoGiftBox works through.
 * The offer card, the decline button and the granted card are made in turn inside one area along
 * the bottom of the content. The two cards share the same place, and the component shows one or
 * the other: Init brings up the offer, WatchVideoSuccessful swaps in the granted card. Clicks go
 * back to the component, which decides what is shown; the view itself only runs the endless
 * decoration.
 */
#include "map/level_screens/views/gift_box_view.h"

#include <array>

#include "map/level_screens/ui_watch_video_gift_box.h"
#include "map/level_screens/views/reward_icons.h"
#include "map/level_screens/views/screen_parts.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr float kPop = 0.4f;
// The cards are 560 wide and reach up to 315, so they fit inside this area.
constexpr glm::vec2 kArea{592, 330};
constexpr glm::vec2 kPrize{-160, 190};
// The granted card's bottom edge lies 65 above the area's; the button keeps the decline's place, 36 above it.
constexpr float kContinueBelowCard = 36 - 65;

// By UIWatchVideoGiftBox::GiftPictureIndex.
constexpr std::array<const char*, 8> kGiftPictures{
    "level_screens/coins", "icons/three_ball_show", "icons/show_more_way", "icons/rainbow",
    "icons/dragon",        "icons/lock_dead",       "icons/lock_devil",    "icons/locksub_holo"};

// The ids are the ones UIWatchVideoGiftBox restarts, so they must match its strings. Both tweens
// name their starting scale, so a restart does not depend on where the last one stopped. Closing
// takes 0.2 seconds, half the opening.
TweenSet& open_close(Object& object) {
    auto& tweens = object.add<TweenSet>();
    tweens.add("Open", TweenStep::scale(1, kPop, {.ease = Ease::OutBack}).from(0.6f));
    tweens.add("Close", TweenStep::scale(0.6f, kPop / 2, {.ease = Ease::InQuad}).from(1.0f));
    return tweens;
}

// The left side of the card shows the gift over its box and rays, with the amount beneath; the
// right side holds the hint and the video button.
void add_offer(Object& area, UIWatchVideoGiftBox& box, const std::string& owner) {
    Image& card = kit::picture(
        area, "Offer", {.picture = kit::style::kPanel, .rect = bottom_rect({0, 190}, {560, 250}), .sliced = true});
    box.popup = open_close(card.object());
    Image& rays = kit::picture(card.object(), "Rays",
                               {.picture = "level_screens/rays", .rect = {.position = {-160, 12}, .size = {230, 230}}});
    // Added before the box and the gifts, so the rays turn behind them.
    tween::rotate_local(rays.object(), -360, 10, {.ease = Ease::Linear, .loops = -1, .relative = true});
    kit::picture(card.object(), "Box",
                 {.picture = "level_screens/gift", .rect = {.position = {-160, 0}, .size = {150, 150}}});
    // All the pictures are stacked in one place, and Init leaves only the drawn one showing. The
    // order of pushing must stay that of kGiftPictures, because Init compares the position in
    // lstObjGifts with GiftPictureIndex: Dragon gives 4, which is the dragon picture here.
    for (size_t i = 0; i < kGiftPictures.size(); ++i) {
        Image& gift = kit::picture(card.object(), "Gift" + std::to_string(i),
                                   {.picture = kGiftPictures[i], .rect = {.position = {-160, 52}, .size = {104, 104}}});
        gift.preserve_aspect = true;
        // Relative, so the picture bobs 10 above its own resting place rather than moving to an
        // absolute height.
        tween::move_local_y(gift.object(), 10, 0.8f,
                            {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
        box.lstObjGifts.push_back(gift.object());
    }
    // The text is a placeholder; Init writes the real amount through txtGifts.
    Text& amount =
        kit::label(card.object(), "Amount", kit::on_colour("+1", kit::style::kGreenOutline, kit::style::kTitleSize));
    amount.object().get<RectTransform>()->set({.position = {-160, -92}, .size = {200, 60}});
    box.txtGifts = amount;
    Text& hint = kit::label(card.object(), "Hint", {.text = "", .rect = {.position = {100, 52}, .size = {300, 110}}});
    localize(hint, Key::WatchVideoToGetMoreGifts);
    auto video = kit::button(card.object(), {.role = owner + "/giftvideo",
                                             .text = "Free",
                                             .tone = kit::Tone::Blue,
                                             .rect = {.position = {100, -56}, .size = {280, 106}},
                                             .icon = "level_screens/video",
                                             .on_click = [b = Ref<UIWatchVideoGiftBox>(box)] {
                                                 if (b) b->_WatchVideoClick();
                                             }});
    localize(video.label, Key::Free);
    // The slow pulse between 1 and 1.05 runs for as long as the offer exists and draws the eye to
    // the video button.
    tween::scale(video.button.object(), 1.05f, 0.6f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
}

void add_decline(Object& area, UIWatchVideoGiftBox& box, const std::string& owner) {
    Object& spot = kit::element(area, owner + "/nothanks", bottom_rect({0, 36}, {320, 80}));
    // A fully transparent image gives the button an area of 320 by 80 to press, wider than the
    // words alone, and there before the words appear.
    Image& hit = spot.add<Image>();
    hit.set_color(Color::clear());
    Button& decline = spot.add<Button>();
    decline.role = owner + "/nothanks";
    kit::add_press_motion(decline, nullptr);
    decline.on_click.add(box, &UIWatchVideoGiftBox::_CloseClick);
    Text& words = kit::label(spot, "Label", {.text = "", .size = kit::style::kBodySize});
    localize(words, Key::NoThanks);
    // The button and its words are kept apart because Init shows the button at once and the words
    // later. The words are a child of the button, so hiding the button when the reward is granted
    // hides them too.
    box.btnNoThank = decline;
    box.txtNoThank = words;
}

void add_granted(Object& area, UIWatchVideoGiftBox& box, const std::string& owner) {
    // The same rect as the offer card, so the reward appears exactly where the offer was. Its
    // bottom edge is 190 - 250 / 2 = 65; moving or resizing the card means changing
    // kContinueBelowCard as well.
    Image& card = kit::picture(
        area, "Reward", {.picture = kit::style::kPanel, .rect = bottom_rect({0, 190}, {560, 250}), .sliced = true});
    box.popupReward = open_close(card.object());
    Image& rays = kit::picture(card.object(), "Rays",
                               {.picture = "level_screens/rays", .rect = {.position = {-120, 0}, .size = {240, 240}}});
    tween::rotate_local(rays.object(), -360, 8, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Image& icon = kit::picture(card.object(), "Icon", {.rect = {.position = {-120, 0}, .size = {128, 128}}});
    box.iconReward = icon;
    // WatchVideoSuccessful picks from this list by reward kind, so its order has to be the one
    // reward_icon expects.
    box.lstIconReward = reward_icons();
    Text& amount = kit::label(card.object(), "Amount", kit::on_colour("+1", kit::style::kGreenOutline, 64));
    amount.object().get<RectTransform>()->set({.position = {110, 0}, .size = {260, 100}});
    box.txtNumberReward = amount;
    // Init hides this card again on each new offer; here it only has to start hidden.
    card.object().set_active(false);

    // On the card, below its edge where the decline stood: when the card ends by itself the button goes with it,
    // and does not lie over Replay and Next, which show then.
    auto go_on = kit::button(card.object(), {.role = owner + "/continue",
                                             .text = "Continue",
                                             .rect = bottom_rect({0, kContinueBelowCard}, {300, 84}),
                                             .on_click = [b = Ref<UIWatchVideoGiftBox>(box)] {
                                                 if (b) b->_TapToContinueClick();
                                             }});
    localize(go_on.label, Key::Continue);
    box.btnTapToContinue = go_on.button;
    // Hidden separately from the card, so WatchVideoSuccessful has to show both before the button
    // can be seen.
    go_on.button.object().set_active(false);
}
}  // namespace

// The owner's name is put in front of each role, which keeps the buttons apart when more than one
// screen has a gift box.
Ref<UIWatchVideoGiftBox> add_watch_video_gift_box(Object& content, const std::string& owner) {
    // The position is the centre of the area, so half the height, 165, puts its lower edge on the
    // bottom of the content.
    Object& area = kit::element(content, "UIWatchVideoGiftBox", bottom_rect({0, kArea.y / 2}, kArea));
    auto& box = area.add<UIWatchVideoGiftBox>();
    box.clipBtnClick = kit::style::kClick;
    box.rewardClip = "sounds/purchase_complete";
    add_offer(area, box, owner);
    add_decline(area, box, owner);
    add_granted(area, box, owner);
    // Hidden as a whole after building; Open, called from Init, turns it on.
    area.set_active(false);
    return box;
}

}  // namespace gb
