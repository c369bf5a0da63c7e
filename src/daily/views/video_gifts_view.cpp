/*
 * Builds the gift popup and the map button that opens it, both wired to one UIWatchVideoGetGift
 * component that holds the behaviour. The component is created and configured first; then the
 * helpers add the header, the boxes, the bar and the watch area, and store references to their
 * widgets in its fields. The popup is left inactive, and the map button wakes it through Init, so
 * the view has to be built before the button. The motion, countdown and button callbacks hold a
 * Ref and do nothing once the component is gone.
 */
#include "daily/views/video_gifts_view.h"

#include <string>

#include <fmt/format.h>

#include "daily/ui_watch_video_get_gift.h"
#include "daily/views/view_parts.h"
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
using daily_view::bottom;
using daily_view::on;
using daily_view::top;

constexpr const char* kName = "UIWatchVideoGetGift";
constexpr glm::vec2 kSize{640, 960};
// Distance between the centres of neighbouring boxes; with cells 136 wide, 6 remain between them.
constexpr float kBoxGap = 142;
constexpr glm::vec2 kBoxCell{136, 136};
constexpr float kBoxesY = -350;
constexpr glm::vec2 kBarSize{520, 46};
constexpr float kBarY = -540;
constexpr float kFillInset = 6;

void add_header(Object& content, UIWatchVideoGetGift& gifts) {
    Text& headline = kit::label(content, "Headline", {.text = "", .rect = top({0, -70}, {540, 90})});
    localize(headline, Key::WatchVideoToGetMoreGifts);
    Text& upTo = kit::label(content, "UpTo",
                            {.text = "", .rect = top({-125, -160}, {330, 60}), .alignment = Align::MiddleRight});
    localize(upTo, Key::GetCoinUpTo);
    kit::picture(content, "Coin", {.picture = kit::style::kCoin, .rect = top({90, -160}, {64, 64})});
    // No text is set for this label here; the component reaches it through txtCoinUpTo.
    gifts.txtCoinUpTo = kit::label(content, "CoinUpTo",
                                   {.text = "",
                                    .rect = top({190, -160}, {140, 60}),
                                    .size = kit::style::kTitleSize,
                                    .color = kit::style::kWhite,
                                    .outline = kit::style::kBlueOutline,
                                    .alignment = Align::MiddleLeft});
}

// Builds one box as a cell carrying GiftBoxWatchAds, hands that component its picture, tick, badge
// and number label, and appends it to lstGiftBox. The calls come in rising id order, so box id
// sits at list index id - 1.
void add_box(Object& content, UIWatchVideoGetGift& gifts, int id, int numberMax) {
    // Ids 1 to 4 are centred on 2.5, which puts the boxes at x -213, -71, 71 and 213.
    const float x = (static_cast<float>(id) - 2.5f) * kBoxGap;
    Object& cell = kit::element(content, "Box" + std::to_string(id), top({x, kBoxesY}, kBoxCell));
    kit::picture(cell, "Slot", {.picture = "rewards/slot"});
    auto& box = cell.add<GiftBoxWatchAds>();
    box.myParent = gifts;
    box.Id = id;
    box.numberMax = numberMax;
    // Closed first, ready second; the picture below starts out as the closed one.
    box.arrSpriteBox = {"daily/box_closed", "daily/box_ready"};
    // The button is added to this picture's own object, so the picture has to take the pointer for
    // a tap to arrive.
    Image& image = kit::picture(cell, "Image",
                                {.picture = "daily/box_closed", .rect = {.size = {128, 128}}, .takes_pointer = true});
    Button& tap = image.object().add<Button>();
    tap.role = fmt::format("{}/box/{}", kName, id);
    kit::add_press_motion(tap);
    tap.on_click.add(box, &GiftBoxWatchAds::_Click);
    box.myImage = image;
    // The set sits on the cell, not on the picture, so the tick, badge and number rock along with
    // the box. Once started it swings between -8 and 8 degrees, 0.18 seconds each way, and the -1
    // loops keep it going until it is stopped.
    auto& shake = cell.add<TweenSet>();
    shake.add("Open",
              TweenStep::rotate_local(8, 0.18f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo})
                  .from(-8.0f));
    box.shake = shake;
    Image& tick = kit::picture(cell, "Tick", {.picture = "daily/tick", .rect = {.size = {90, 90}}});
    tick.object().set_active(false);
    box.objTick = Ref<Object>(tick.object());
    // kit::badge gives back the text inside the badge. The whole badge is that text's parent, and
    // hiding the text alone would leave the background showing, so the parent is what objNotify
    // keeps.
    Text& badge = kit::badge(cell, "!");
    box.objNotify = Ref<Object>(*badge.object().parent());
    box.objNotify->set_active(false);
    box.txtNumber =
        kit::label(cell, "Number", {.text = "", .rect = bottom({0, -26}, {140, 40}), .size = kit::style::kSmallSize});
    gifts.lstGiftBox.emplace_back(box);
}

void add_bar(Object& content, UIWatchVideoGetGift& gifts) {
    Image& trough =
        kit::picture(content, "Bar", {.picture = kit::style::kBar, .rect = top({0, kBarY}, kBarSize), .sliced = true});
    Image& fill = kit::picture(
        trough.object(), "Fill",
        {.picture = kit::style::kBarFill, .rect = RectSpec::stretch(kFillInset, kFillInset, kFillInset, kFillInset)});
    // With a horizontal fill the component shows progress through the fill amount alone, 0 for
    // empty and 1 for full, and the rectangle keeps its size.
    fill.type = Image::Type::Filled;
    fill.fill_method = Image::FillMethod::Horizontal;
    fill.set_fill_amount(0);
    gifts.imgFillAmount = fill;
    gifts.txtNumberVideoWatched =
        kit::label(trough.object(), "Count", kit::on_colour("", kit::style::kBlueOutline, kit::style::kSmallSize));
}

void add_watch(Object& content, UIWatchVideoGetGift& gifts) {
    Text& warning = kit::label(content, "Warning",
                               {.text = "",
                                .rect = bottom({0, 300}, {540, 90}),
                                .size = kit::style::kSmallSize,
                                .color = kit::style::kRedOutline});
    localize(warning, Key::PleaseGetAllYourGiftsBeforeContinuingToWatchTheVideo);
    warning.object().set_active(false);
    gifts.txtWarning = warning;
    auto watch = kit::button(content, {.role = std::string(kName) + "/watch",
                                       .text = "Free",
                                       .tone = kit::Tone::Blue,
                                       .rect = bottom({0, 170}, {360, 118}),
                                       .icon = "level_screens/video",
                                       .sound = nullptr,
                                       .on_click = on(gifts, [](UIWatchVideoGetGift& g) { g._WatchVideoClick(); })});
    localize(watch.label, Key::Free);
    // The amount is turned into text once, while the popup is built, so coinsPerVideo must already
    // hold its final value; a later change would not show here.
    kit::reward_icon(content, {.name = "PerVideo",
                               .icon = kit::style::kCoin,
                               .amount = "+" + std::to_string(gifts.coinsPerVideo),
                               .rect = bottom({250, 180}, {110, 130})});
    // Covers the watch button once the day's videos are watched, with the time to midnight.
    Object& cover = kit::element(content, "CountDown", bottom({0, 200}, {600, 200}));
    // Taking the pointer keeps taps from reaching the watch button underneath. The cover spans 100
    // to 300 above the bottom edge and the button 111 to 229, so moving either one must keep the
    // button inside.
    kit::picture(cover, "Back", {.picture = kit::style::kPanel, .sliced = true, .takes_pointer = true});
    Text& limit =
        kit::label(cover, "Limit", {.text = "", .rect = top({0, -50}, {560, 70}), .size = kit::style::kSmallSize});
    localize(limit, Key::YouCanOnlyWatch20VideoDay);
    auto& countdown = cover.add<AutoCountDownTimeOnDay>();
    countdown.txtTime = kit::label(cover, "Time",
                                   {.text = "",
                                    .rect = bottom({0, 60}, {400, 70}),
                                    .size = kit::style::kTitleSize,
                                    .color = kit::style::kWhite,
                                    .outline = kit::style::kRedOutline});
    countdown.eventDoneCountDown = [ref = Ref<UIWatchVideoGetGift>(gifts)] {
        if (ref) ref->Init();  // a new day: the day's count starts again
    };
    cover.set_active(false);
    gifts.objCountDownTime = countdown;
}
}  // namespace

// Returns the component while its popup is still hidden; calling Init on it is left to the caller.
// Configure comes before the helpers because they copy values of the component into labels.
UIWatchVideoGetGift& video_gifts_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Gift", .size = kSize});
    localize(*parts.title, Key::Gift);
    auto& gifts = parts.root.add<UIWatchVideoGetGift>();
    gifts.Configure(LoadVideoGiftTables());
    gifts.clickClip = kit::style::kClick;
    gifts.popup = Ref<Object>(parts.root);
    auto& motion = parts.panel.add<TweenSet>();
    motion.add("Open", TweenStep::scale(1.0f, 0.4f, {.ease = Ease::OutBack}).from(0.6f));
    motion.add("Close", TweenStep::scale(0.6f, 0.2f, {.ease = Ease::InBack}).from(1.0f));
    // _DoneOffPopup waits for the shrinking to finish, and the Ref covers a popup destroyed in the
    // meantime.
    motion.on_complete("Close", [ref = Ref<UIWatchVideoGetGift>(gifts)] {
        if (ref) ref->_DoneOffPopup();
    });
    gifts.popupMotion = motion;
    // Whatever handler the cross came with is dropped first, so a press runs _CloseClick and
    // nothing else.
    parts.close->on_click.clear();
    parts.close->on_click.add(gifts, &UIWatchVideoGetGift::_CloseClick);
    add_header(parts.content, gifts);
    const std::vector<int> thresholds = {5, 15, 30, 50};
    const VideoGiftTables tables = LoadVideoGiftTables();
    // The table's thresholds are used only if there are exactly four, one per box. With any other
    // number all the boxes take the fallback list, never a mix of both: box 3 reads index 2 and
    // gets 30.
    for (int id = 1; id <= 4; ++id)
        add_box(parts.content, gifts, id,
                tables.thresholds.size() == 4 ? tables.thresholds[static_cast<size_t>(id - 1)]
                                              : thresholds[static_cast<size_t>(id - 1)]);
    add_bar(parts.content, gifts);
    add_watch(parts.content, gifts);
    parts.root.set_active(false);
    return gifts;
}

void video_gifts_button(Object& bar, UIWatchVideoGetGift& gifts) {
    // Anchored to the bar's top right corner. The centre lies 82 in from the right and the button
    // is 112 wide, so 26 stay free beside it.
    auto made = kit::button(
        bar, {.role = "Map/videogifts",
              .text = "",
              .tone = kit::Tone::Blue,
              .rect = {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-82, -760}, .size = {112, 112}},
              .on_click = on(gifts, [](UIWatchVideoGetGift& g) {
                  g.PlaySoundClick();
                  g.Init();
              })});
    Image& icon = kit::picture(made.button.object(), "Icon",
                               {.picture = "daily/video_gift_icon", .rect = {.position = {0, 6}, .size = {90, 90}}});
    // The pulse acts on the icon alone, so the button and its name keep their size; it has no end
    // of its own.
    tween::scale(icon.object(), 1.08f, 0.7f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    Text& name = kit::label(made.button.object(), "Name",
                            kit::on_colour("Gift", kit::style::kBlueOutline, kit::style::kSmallSize));
    // Replaces the label's own rectangle so that the name is centred 12 below the button's bottom
    // edge.
    name.object().get<RectTransform>()->set(
        {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -12}, .size = {150, 36}});
    name.wrap = false;  // one line, shrunk to the button's width, so it never reaches the map's nodes
    localize(name, Key::Gift);
}

}  // namespace gb
