/*
 * Builds the lucky wheel popup, which has a page for each of two wheels, and the map button that
 * opens it. prize_wheels_view reads the prize tables, makes the chooser and one prize popup shared
 * by both pages, and has add_wheel_page join a form, a wheel and a round controller that refer to
 * each other. add_wheel turns the prize list into slices, and add_buttons connects the buttons to
 * the form, the wheel or the controller. The pages start hidden, and the chooser, and the map if
 * one is given, keep references to them.
 */
#include "daily/views/prize_wheel_view.h"

#include <array>
#include <string>
#include <utility>

#include "daily/daily_tables.h"
#include "daily/views/view_parts.h"
#include "daily/wheel/form_lucky_wheel.h"
#include "daily/wheel/mini_game_controller.h"
#include "daily/wheel/prize_wheel.h"
#include "daily/wheel/prize_wheel_reward.h"
#include "daily/wheel/ui_lucky_wheel.h"
#include "daily/wheel/ui_lucky_wheel_reward.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/forms/button_on_off.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/units.h"
#include "ui/rewards/booster_icons.h"

namespace gb {

namespace {
using daily_view::on;
using daily_view::top;

constexpr const char* kChooser = "UILuckyWheel";
constexpr glm::vec2 kChooserSize{680, 1140};
// The wheel is drawn for a 480 px disc and shown larger, filling the paper's width.
constexpr float kWheelScale = 560.0f / 480.0f;
constexpr float kWheelY = -445;
// 480 * 560 / 480 = 560 units. The sizes below scale by the same 7/6, so the content radius of 150
// becomes 175 and the knot radius of 200 about 233.
constexpr float kDiscSide = 480 * kWheelScale;
constexpr float kSliceContentRadius = 150 * kWheelScale;
constexpr glm::vec2 kSliceIcon = glm::vec2(60, 60) * kWheelScale;
constexpr int kSliceTextSize = 26;
constexpr float kKnotRadius = 200 * kWheelScale;
constexpr glm::vec2 kKnotSize = glm::vec2(26, 26) * kWheelScale;
constexpr glm::vec2 kPointerSize = glm::vec2(64, 88) * kWheelScale;
// The pivot lies 78 % of the way up the picture, so about 80 of the pointer's 103 units hang below
// it, over the disc.
constexpr glm::vec2 kPointerPivot{0.5f, 0.78f};
// About 278, which puts the pivot just inside the disc's rim at 280.
constexpr float kPointerRadius = 238 * kWheelScale;
constexpr float kHubSide = 110 * kWheelScale;
constexpr float kButtonsY = -815;
constexpr float kPayY = -965;
// The free and video spins are placed 280 apart, at x -140 and 140, so a width of 264 leaves 16
// between them.
constexpr glm::vec2 kSpinButton{264, 110};
constexpr const char* kTickSound = "sounds/wheel_tick";
constexpr const char* kPrizeSound = "sounds/wheel_prize";

// BoostType::None is a real prize here and not an empty slice: it gets the lives icon, and
// prize_text gives it the localized word for Full.
const char* prize_icon(const WheelSlice& slice) {
    return slice.prize == BoostType::None ? "icons/lives" : booster_icon_or_random(slice.prize);
}

// An amount of 50 in gold gives "50", and a booster with amount 2 gives "x2". The result is a
// plain string made once, in the language active at that moment, and it is not tied to a key the
// way localize() labels are.
std::string prize_text(const WheelSlice& slice) {
    switch (slice.prize) {
        case BoostType::Gold: return std::to_string(slice.amount);
        case BoostType::UnLimitTimePlay: return minutes_text(slice.amount);
        case BoostType::None: return LocalizationManager::GetOrCreate().GetLocalizedValue(Key::Full);
        default: return "x" + std::to_string(slice.amount);
    }
}

// Adds the slices in table order and fills arrIcon and arrNumberItem in step with them, so index i
// means the same prize in all three. Both arrays are appended to, so this should run once per
// wheel.
void add_slices(Object& disc, PrizeWheel& wheel, const std::vector<WheelSlice>& prizes) {
    Object& rewards = kit::element(disc, "Rewards", {.size = {0, 0}});
    wheel._Rewards = Ref<Object>(rewards);
    for (size_t i = 0; i < prizes.size(); ++i) {
        // A zero-size element at the disc's centre with its content 175 units up, so turning the
        // element swings the content around the disc. No angle is set here: until something turns
        // them, all slices lie on top of each other.
        Object& element = kit::element(rewards, "Slice" + std::to_string(i), {.size = {0, 0}});
        auto& slice = element.add<PrizeWheel_Reward>();
        slice.Probability = prizes[i].weight;
        Object& content = kit::element(element, "Content", {.position = {0, kSliceContentRadius}, .size = {110, 120}});
        kit::picture(content, "Icon",
                     {.picture = prize_icon(prizes[i]), .rect = {.position = {0, -30}, .size = kSliceIcon}});
        kit::label(content, "Amount",
                   {.text = prize_text(prizes[i]),
                    .rect = {.position = {0, 22}, .size = {84, 30}},
                    .size = kSliceTextSize,
                    .color = kit::style::kWhite,
                    .outline = kit::style::kBlueOutline});
        slice._Content = Ref<Object>(content);
        wheel.arrIcon.push_back(prize_icon(prizes[i]));
        // Differs from the text on the disc only for gold: 50 reads "50" on the slice and "+50"
        // here.
        wheel.arrNumberItem.push_back((prizes[i].prize == BoostType::Gold ? "+" : "") + prize_text(prizes[i]));
    }
}

// Makes one knot per slice, all at the same spot 233 units above the disc's centre. Spreading them
// around the rim is left to the code that uses wheel.knots.
void add_knots(Object& disc, PrizeWheel& wheel, size_t count) {
    Object& knots = kit::element(disc, "Knots", {.size = {0, 0}});
    wheel.knots = Ref<Object>(knots);
    for (size_t i = 0; i < count; ++i)
        kit::picture(knots, "Knot" + std::to_string(i),
                     {.picture = "daily/knot", .rect = {.position = {0, kKnotRadius}, .size = kKnotSize}});
}

// form.isNormal has to be set before this runs, because it picks the disc's face. Face, slices and
// knots are children of the disc and turn with it; the hub and the pointer belong to the
// surrounding area and stay still.
PrizeWheel& add_wheel(Object& page, FormLuckyWheel& form, const std::vector<WheelSlice>& prizes,
                      UILuckyWheelReward& prize) {
    Object& area = kit::element(page, "PrizeWheel", top({0, kWheelY}, {kDiscSide, kDiscSide}));
    auto& wheel = area.add<PrizeWheel>();
    wheel.myParent = form;
    wheel.elementsEqualDistribution = true;  // the disc's wedges are equal; the weights still decide the draw
    wheel.UILuckyWheelReward = prize;
    wheel.soundsKnotCollision = {kTickSound};
    // The second argument is ignored, and a null clip plays nothing.
    wheel.playKnotSound = [](const char* clip, float) {
        if (clip) kit::play_sound(clip);
    };
    Object& disc = kit::element(area, "Disc", {.size = {kDiscSide, kDiscSide}});
    kit::picture(disc, "Face", {.picture = form.isNormal ? "daily/wheel_normal" : "daily/wheel_video"});
    wheel.wheel = Ref<Object>(disc);
    add_slices(disc, wheel, prizes);
    add_knots(disc, wheel, prizes.size());
    kit::picture(area, "Hub", {.picture = "daily/hub", .rect = {.size = {kHubSide, kHubSide}}});
    Image& pointer =
        kit::picture(area, "Pointer",
                     {.picture = "daily/pointer",
                      .rect = {.pivot = kPointerPivot, .position = {0, kPointerRadius}, .size = kPointerSize}});
    wheel.selector = Ref<Object>(pointer.object());
    return wheel;
}

// The text is anchored to the button's bottom edge, 28 units down, and starts hidden. As the
// button's child it also disappears whenever the button does.
Text& add_countdown(Object& button) {
    Text& text =
        kit::label(button, "Countdown",
                   {.text = "",
                    .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -28}, .size = {200, 40}},
                    .size = kit::style::kSmallSize});
    text.object().set_active(false);
    return text;
}

// Returns the disc around the "!" so that hiding it removes both, or the text's own object if it
// has no parent.
Object& add_badge(Object& button) {
    Text& badge = kit::badge(button, "!");
    return badge.object().parent() ? *badge.object().parent() : badge.object();
}

// Creates the spin buttons and fills the controller's references to them. The free and paid spins
// exist on the normal page only, so on the video page btnFree, txtInBtSpin, txtCountTimeFree,
// objNotifyFree, btnPay, txtCoinPay and txtFly are not assigned here, and code that uses them has
// to allow for that.
void add_buttons(Object& page, FormLuckyWheel& form, MiniGame_Controller& rounds, PrizeWheel& wheel) {
    const std::string name = std::string(form.isNormal ? "FormLuckyWheelNormal" : "FormLuckyWheelVideo");
    // The free and video spins side by side, the paid one under them.
    std::vector<float> xs = form.isNormal ? std::vector<float>{-140, 140} : std::vector<float>{0};
    size_t slot = 0;
    // On the video page this gives (-815 - 965) / 2 = -890.
    const float videoY = form.isNormal ? kButtonsY : (kButtonsY + kPayY) / 2;  // alone, it takes the middle
    if (form.isNormal) {
        // slot advances with each button placed, so free takes xs[0] = -140 and video then takes
        // xs[1] = 140. On the video page this block is skipped and video takes xs[0] = 0.
        auto free = kit::button(page, {.role = name + "/free",
                                       .text = "Spin",
                                       .rect = top({xs[slot++], kButtonsY}, kSpinButton),
                                       .sound = nullptr,
                                       .on_click = on(wheel, [](PrizeWheel& w) { w.StartSpinning(); })});
        localize(free.label, Key::Spin);
        rounds.btnFree = free.button;
        rounds.txtInBtSpin = free.label;
        rounds.txtCountTimeFree = add_countdown(free.button.object());
        rounds.objNotifyFree = Ref<Object>(add_badge(free.button.object()));
    }
    // This click goes to the form, while the free spin starts the wheel directly and the paid one
    // asks the controller for a round.
    auto video = kit::button(page, {.role = name + "/video",
                                    .text = "Free",
                                    .tone = kit::Tone::Blue,
                                    .rect = top({xs[slot++], videoY}, kSpinButton),
                                    .icon = "level_screens/video",
                                    .sound = nullptr,
                                    .on_click = on(form, [](FormLuckyWheel& f) { f.WatchVideoToSpin(); })});
    localize(video.label, Key::Free);
    rounds.btnVSpin = video.button;
    rounds.CountTimeText = add_countdown(video.button.object());
    rounds.objNotifyVideo = Ref<Object>(add_badge(video.button.object()));
    // The paid spin is the big wheel's only: the video wheel's prizes are worth less than its price.
    if (form.isNormal) {
        // The label is the price with a minus sign, so a price of 50 shows as "-50". It is read
        // here once, so payPrice has to be set before add_buttons is called.
        auto pay = kit::button(page, {.role = name + "/pay",
                                      .text = "-" + std::to_string(rounds.payPrice),
                                      .tone = kit::Tone::Red,
                                      .rect = top({0, kPayY}, kSpinButton),
                                      .icon = kit::style::kCoin,
                                      .sound = nullptr,
                                      .on_click = on(rounds, [](MiniGame_Controller& c) { c.AllowPayRound(); })});
        rounds.btnPay = pay.button;
        rounds.txtCoinPay = pay.label;
        // A text that rises above the pay button, from 60 to 120 in 1.2 seconds, when its motion
        // is played. It starts empty and hidden, so it needs its text set and its object activated
        // first.
        Text& fly =
            kit::label(pay.button.object(), "Fly", kit::on_colour("", kit::style::kRedOutline, kit::style::kBodySize));
        // on_colour is given the text, outline and size but no rect, so the rect is set after the
        // label is made.
        fly.object().get<RectTransform>()->set(top({0, 40}, {160, 50}));
        auto& rise = fly.object().add<TweenSet>();
        rise.add("txtFly",
                 TweenStep::move_local(glm::vec3(0, 120, 0), 1.2f, {.ease = Ease::OutCubic}).from(glm::vec3(0, 60, 0)));
        fly.object().set_active(false);
        rounds.txtFly = fly;
    }
    // The VIP spin: nothing in the game shows it, so it rests hidden.
    auto vip = kit::button(page, {.role = name + "/vip",
                                  .text = "VIP",
                                  .rect = top({0, kPayY - 130}, kSpinButton),
                                  .on_click = on(rounds, [](MiniGame_Controller& c) { c.AllowRoundVip(); })});
    localize(vip.label, Key::FreeOnlyVIP);
    // Hidden, yet built and wired on both pages, so btnFreeByVip is set for either controller.
    vip.button.object().set_active(false);
    rounds.btnFreeByVip = vip.button;
}

// The order of steps matters: isNormal and prizes are set before add_wheel reads them, and the
// controller has its price before add_buttons prints it. The references between form, wheel and
// controller are complete only when this returns.
FormLuckyWheel& add_wheel_page(Object& content, bool normal, const PrizeWheelTables& tables,
                               UILuckyWheelReward& prize) {
    Object& page = kit::element(content, normal ? "FormLuckyWheelNormal" : "FormLuckyWheelVideo");
    auto& form = page.add<FormLuckyWheel>();
    form.isNormal = normal;
    form.keyNextSpin = normal ? "nextspin" : "nextspinVideo";
    form.prizes = normal ? tables.normal : tables.video;
    form.clipBtnClick = kit::style::kClick;
    // The wheel is built from the form's own list, so slice i corresponds to form.prizes[i].
    PrizeWheel& wheel = add_wheel(page, form, form.prizes, prize);
    auto& rounds = page.add<MiniGame_Controller>();
    rounds.myParent = form;
    rounds.miniGame = wheel;
    rounds.timeToReset = tables.timeToReset;
    // A price of 0 or less in the tables falls back to the default, so the paid spin does not
    // become free.
    rounds.payPrice = tables.payPrice > 0 ? tables.payPrice : MiniGame_Controller::kDefaultPrice;
    wheel._Controller = rounds;
    form.miniGameController = rounds;
    add_buttons(page, form, rounds, wheel);
    Text& hint = kit::label(page, "Hint", {.text = "", .rect = top({0, -120}, {560, 60})});
    localize(hint, Key::TryYourLuckAndGetBigGifts);
    page.set_active(false);
    return form;
}

// Makes the hidden popup that shows a won prize. The component sits on the shade, which is
// switched on and off as a whole, while the Open motion sits on the card, so the dimming behind it
// does not scale along.
UILuckyWheelReward& add_prize_popup(Object& root) {
    Object& shade = kit::element(root, "UILuckyWheelReward");
    // Takes the pointer, so presses beside the card do not reach the wheel behind it.
    kit::picture(shade, "Dim", {.color = Color::black(0.45f), .takes_pointer = true});
    Object& card = kit::element(shade, "Card", {.size = {420, 420}});
    kit::picture(card, "Back", {.picture = kit::style::kPopup, .sliced = true});
    Image& rays = kit::picture(card, "Rays",
                               {.picture = "level_screens/rays", .rect = {.position = {0, 30}, .size = {360, 360}}});
    // One turn in 10 seconds, or 36 degrees a second, without end. It is started here and not when
    // the popup opens.
    tween::rotate_local(rays.object(), -360, 10, {.ease = Ease::Linear, .loops = -1, .relative = true});
    auto& prize = shade.add<UILuckyWheelReward>();
    prize.iconReward =
        kit::picture(card, "Icon", {.picture = "icons/gold", .rect = {.position = {0, 40}, .size = {180, 180}}});
    Text& amount = kit::label(card, "Amount", kit::on_colour("", kit::style::kBlueOutline, kit::style::kTitleSize));
    amount.object().get<RectTransform>()->set({.position = {0, -130}, .size = {360, 80}});
    prize.txtNumberReward = amount;
    auto& motion = card.add<TweenSet>();
    // Registered here but not played. The card grows from 0.3 to full size, and OutBack takes it
    // slightly beyond 1.0 before it settles.
    motion.add("Open", TweenStep::scale(1.0f, 0.45f, {.ease = Ease::OutBack}).from(0.3f));
    prize.popup = motion;
    prize.sound = kPrizeSound;
    shade.set_active(false);
    return prize;
}

// Sets the tab faces from idSelect and not from the pressed index, so they follow what the chooser
// holds. Index 0 goes with btnVideo and _VideoClick, index 1 with btnNormal and _NormalClick;
// add_tab_faces and the tab callback use the same pairing, so all three have to change together.
// The checks cover buttons that add_tab_faces has not filled yet.
void sync_tabs(UILuckyWheel& chooser) {
    if (chooser.btnVideo) chooser.idSelect == 0 ? chooser.btnVideo->SetOn() : chooser.btnVideo->SetOff();
    if (chooser.btnNormal) chooser.idSelect == 1 ? chooser.btnNormal->SetOn() : chooser.btnNormal->SetOff();
}

void add_tab_faces(Object& strip, UILuckyWheel& chooser) {
    for (size_t i = 0; i < strip.child_count(); ++i) {
        Object& tab = strip.child(i);
        auto& faces = tab.add<ButtonOnOff>();
        if (Object* off = tab.find_child("btn_off")) faces.iconSelect = Ref<Object>(*off);
        if (Object* on_ = tab.find_child("btn_on")) faces.iconNotSelect = Ref<Object>(*on_);
        (i == 0 ? chooser.btnVideo : chooser.btnNormal) = faces;
    }
}
}  // namespace

// Builds the popup and its two pages. `map` may be null, in which case the returned reference is
// the caller's way to reach the chooser.
UILuckyWheel& prize_wheels_view(Object& canvas, MapController* map) {
    const PrizeWheelTables tables = LoadPrizeWheelTables();
    auto parts = kit::popup(canvas, {.name = kChooser, .title = "Lucky Wheel", .size = kChooserSize});
    localize(*parts.title, Key::LuckyWheel);
    auto& chooser = add_form<UILuckyWheel>(parts);
    chooser.clipBtnClick = kit::style::kClick;
    // Drops the handlers already on the close button, so that _CloseClick is the only one left to
    // run.
    parts.close->on_click.clear();
    parts.close->on_click.add(chooser, &UILuckyWheel::_CloseClick);
    Ref<UILuckyWheel> ref(chooser);
    Object& strip = kit::tabs(parts.content, {.name = kChooser,
                                              .titles = {"Normal Wheel", "Super Wheel"},
                                              .rect = top({0, -56}, {560, 90}),
                                              .on_choose = [ref](int i) {
                                                  if (!ref) return;
                                                  i == 0 ? ref->_VideoClick() : ref->_NormalClick();
                                                  // Comes after the click method, so that it reads the
                                                  // idSelect that method leaves behind.
                                                  sync_tabs(*ref);
                                              }});
    for (size_t tab = 0; tab < 2; ++tab)
        for (size_t face = 0; face < 2; ++face) {
            // Relies on each tab having two faces with a Text in each. Both faces get the same
            // key, so the name does not change when the tab is switched on or off.
            Text& label = *strip.child(tab).child(face).get_in_children<Text>(true);
            localize(label, tab == 0 ? Key::NormalWheel : Key::SuperWheel);
            label.wrap = false;  // a long name shrinks on one line rather than breaking inside a word
        }
    add_tab_faces(strip, chooser);
    // Made before the pages, because each wheel stores a reference to it. It hangs from the
    // popup's root, so hiding a page does not hide it.
    UILuckyWheelReward& prize = add_prize_popup(parts.root);
    // With any other number of normal prizes neither page is built. The chooser is still returned,
    // but its two wheel references stay unset, and the map below is given them in that state.
    if (tables.normal.size() == PrizeWheelTables::kSlices) {
        chooser.luckyWheelNormal = add_wheel_page(parts.content, true, tables, prize);
        chooser.luckyWheelVideo = add_wheel_page(parts.content, false, tables, prize);
        // The way back from a page to the chooser, set here because add_wheel_page does not know
        // the chooser.
        chooser.luckyWheelNormal->chooser = chooser;
        chooser.luckyWheelVideo->chooser = chooser;
    }
    if (map) {
        map->UILuckyWheel = chooser;
        map->formLuckyWheelNormal = chooser.luckyWheelNormal;
        map->formLuckyWheelVideo = chooser.luckyWheelVideo;
    }
    return chooser;
}

// Adds the map button that opens the chooser through Init. Whether it shows is settled once, at
// the end: with LevelMax() at 1 it is hidden, at 2 it is visible. A level gained later does not
// change it by itself.
void prize_wheel_button(Object& bar, UILuckyWheel& chooser) {
    auto made = kit::button(
        bar, {.role = "Map/luckywheel",
              .text = "",
              .tone = kit::Tone::Blue,
              .rect = {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-82, -220}, .size = {112, 112}},
              .on_click = on(chooser, [](UILuckyWheel& c) { c.Init(); })});
    Image& icon = kit::picture(made.button.object(), "Wheel",
                               {.picture = "daily/wheel_icon", .rect = {.position = {0, 6}, .size = {90, 90}}});
    // One turn in 6 seconds, or 60 degrees a second. Only the icon turns; the button and its name
    // stay still.
    tween::rotate_local(icon.object(), -360, 6, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Text& name = kit::label(made.button.object(), "Name",
                            kit::on_colour("Lucky Wheel", kit::style::kBlueOutline, kit::style::kSmallSize));
    name.object().get<RectTransform>()->set(
        {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -12}, .size = {150, 36}});
    name.wrap = false;  // one line, shrunk to the button's width, so it never reaches the map's nodes
    localize(name, Key::MapWheel);
    // From the second level on.
    made.button.object().set_active(VariableSystem::LevelMax() >= 2);
}

}  // namespace gb
