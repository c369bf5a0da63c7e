#include "boosters/views/tutorial_view.h"

#include <array>
#include <functional>
#include <limits>
#include <string>

#include "boosters/boost_shop.h"
#include "boosters/booster_bar_bottom.h"
#include "boosters/bottombar.h"
#include "boosters/tutorial/set_pos_tutorial_hand.h"
#include "boosters/tutorial/tutorial_anchor.h"
#include "boosters/tutorial_manager.h"
#include "boosters/views/over_free_shop.h"
#include "boosters/views/tutorial_end_hider.h"
#include "bubble/ball.h"
#include "bubble/ball_color.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/scenery/world_anchor.h"
#include "level/views/keep_on_canvas.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "ui/forms/ui_controller.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
using Finder = std::function<Ref<Object>()>;

constexpr int kCanvasOrder = 60;  // over the board, its bars, the heroes (50) and flying scores; under the screens
constexpr glm::vec2 kHandSize{160, 200};
constexpr glm::vec2 kArrowSize{90, 110};
constexpr float kHoleShare = 0.015f;  // the spotlight's hole radius as a share of its picture's side
constexpr float kTapSeconds = 0.45f;
constexpr float kAimSeconds = 0.9f;
constexpr float kBob = 14;
constexpr glm::vec2 kTable0At{0, -250}, kTable0Size{640, 300};
constexpr glm::vec2 kTable1At{0, -120}, kTable1Size{600, 150};
constexpr glm::vec2 kWallMark{-3.3f, 0.3f};  // world units: the left wall, between the board and the shooter
constexpr float kPictureSide = 170;
constexpr float kTableMargin = 12;  // canvas units kept between a table and the screen's edge
// The glove's finger tip, from the hand's centre; a mirrored glove moves over by twice this to keep the tip in place.
constexpr float kFingerTipX = 45;
// Arrow turns, in degrees counter-clockwise from pointing down.
constexpr float kPointDown = 0, kPointRight = 90, kPointLeft = -90, kPointUp = 180;
constexpr float kPointDownRight = 35, kPointDownLeft = -35;
constexpr int kTable0TextSize = 34, kTable1TextSize = 30;

// The lesson bubble of each level, by the kinds that teach it: the one nearest the shooter is pointed at.
struct Lesson {
    int level;
    int first, last;
};
constexpr std::array kLessons{
    Lesson{2, 7, 12},      Lesson{4, 130, 130},   Lesson{6, 13, 13},     Lesson{7, 131, 131},   Lesson{9, 15, 15},
    Lesson{11, 17, 17},    Lesson{14, 132, 132},  Lesson{16, 16, 16},    Lesson{17, 133, 133},  Lesson{21, 18, 18},
    Lesson{31, 19, 19},    Lesson{41, 20, 22},    Lesson{51, 23, 28},    Lesson{61, 29, 64},    Lesson{71, 65, 70},
    Lesson{81, 71, 76},    Lesson{91, 77, 77},    Lesson{121, 81, 81},   Lesson{141, 82, 85},   Lesson{161, 86, 86},
    Lesson{231, 87, 87},   Lesson{261, 88, 91},   Lesson{361, 92, 93},   Lesson{421, 94, 95},   Lesson{461, 96, 107},
    Lesson{561, 108, 108}, Lesson{601, 109, 117}, Lesson{641, 118, 129}, Lesson{681, 134, 139}, Lesson{741, 140, 145},
    Lesson{801, 146, 159},
};

// The bar booster each booster tutorial teaches.
struct BarLesson {
    int level;
    BoostType type;
};
constexpr std::array kBarLessons{BarLesson{12, BoostType::RainBow}, BarLesson{13, BoostType::ShowMoreWay},
                                 BarLesson{14, BoostType::ThreeBallShow}, BarLesson{22, BoostType::Dragon}};

// The pictures of the tables, by index: the scripts name them. An entry is an icon or a bubble kind.
struct Picture {
    const char* icon;
    int kind;
};
constexpr std::array kPictures{
    Picture{nullptr, 3},
    Picture{nullptr, 9},
    Picture{nullptr, 13},
    Picture{nullptr, 15},
    Picture{nullptr, 16},
    Picture{nullptr, 14},
    Picture{nullptr, 17},
    Picture{"icons/rainbow", 0},
    Picture{"icons/show_more_way", 0},
    Picture{"icons/three_ball_show", 0},
    Picture{nullptr, 18},
    Picture{"icons/dragon", 0},
    Picture{nullptr, 19},
    Picture{nullptr, 20},
    Picture{nullptr, 23},
    Picture{nullptr, 32},
    Picture{nullptr, 65},
    Picture{nullptr, 71},
    Picture{nullptr, 77},
    Picture{nullptr, 81},
    Picture{nullptr, 82},
    Picture{nullptr, 86},
    Picture{nullptr, 87},
    Picture{nullptr, 88},
    Picture{nullptr, 92},
    Picture{nullptr, 94},
    Picture{nullptr, 96},
    Picture{nullptr, 108},
    Picture{nullptr, 109},
    Picture{nullptr, 118},
    Picture{nullptr, 134},
    Picture{nullptr, 140},
    Picture{nullptr, 146},
};

SpriteRef picture_of(const Picture& p) {
    if (p.icon) return Sprites::get(p.icon);
    return Sprites::get("bubbles/" + std::string(BallColorName(static_cast<BallColor>(p.kind))));
}

// ---- What the pointers point at ----

Finder slot(Ref<Object> mainscript::*which) {
    return [which] {
        auto* main = mainscript::Instance.get();
        return main ? main->*which : Ref<Object>();
    };
}

Finder item_button(int item) {
    return [item] {
        auto* main = mainscript::Instance.get();
        if (!main || !main->objitemsGroup || main->objitemsGroup->child_count() <= static_cast<size_t>(item))
            return Ref<Object>();
        return Ref<Object>(main->objitemsGroup->child(static_cast<size_t>(item)));
    };
}

Finder bar_booster() {
    return [] {
        const auto* play = GamePlay::Instance.get();
        if (!play || !play->bottombarScr) return Ref<Object>();
        for (const BarLesson& lesson : kBarLessons) {
            if (lesson.level != VariableSystem::levelCurrent) continue;
            for (const auto& button : play->bottombarScr->lstBooster)
                if (button && button->type == lesson.type) return Ref<Object>(button->object());
        }
        return Ref<Object>();
    };
}

Finder lesson_bubble() {
    return [] {
        auto* main = mainscript::Instance.get();
        if (!main || !main->Balls) return Ref<Object>();
        for (const Lesson& lesson : kLessons) {
            if (lesson.level != VariableSystem::levelCurrent) continue;
            Ref<Object> nearest;
            float lowest = std::numeric_limits<float>::max();
            for (ball* b : main->Balls->get_all_in_children<ball>()) {
                const int kind = static_cast<int>(b->MainColor());
                const float y = b->object().position().y;
                if (kind < lesson.first || kind > lesson.last || y >= lowest) continue;
                lowest = y;
                nearest = b->object();
            }
            return nearest;
        }
        return Ref<Object>();
    };
}

Finder free_item() {
    return [] {
        const auto* play = GamePlay::Instance.get();
        return play && play->formBoosterShop ? play->formBoosterShop->btnFree : Ref<Object>();
    };
}

Finder targets_counter() {
    return [] {
        auto* main = mainscript::Instance.get();
        if (!main) return Ref<Object>();
        for (const Ref<Image>& icon : {main->imgTargetX, main->imgTarget})
            if (icon && icon->object().active_in_hierarchy()) return Ref<Object>(icon->object());
        return Ref<Object>();
    };
}

// ---- The pieces ----

// A follower that keeps to the target, and under it the piece the runner shows and hides.
Object& pointer(Object& parent, const std::string& name, Finder find, glm::vec2 follow_offset = {0, 0}) {
    Object& follower = kit::element(parent, name + "Follow", {.size = {0, 0}});
    auto& anchor = follower.add<TutorialAnchor>();
    anchor.find = std::move(find);
    anchor.offset = follow_offset;
    Object& piece = kit::element(follower, name, {.size = {0, 0}});
    piece.set_active(false);
    return piece;
}

Object& mask(Object& parent, int index, Finder find, float hole) {
    Object& piece = pointer(parent, "Mask" + std::to_string(index), std::move(find));
    const float side = hole / kHoleShare;
    kit::picture(piece, "Cover", {.picture = "tutorial/spotlight", .rect = {.size = {side, side}}});
    Image& ring = kit::picture(piece, "Ring", {.picture = "tutorial/ring", .rect = {.size = {hole * 2, hole * 2}}});
    tween::scale(ring.object(), 1.08f, kTapSeconds,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    return piece;
}

// An arrow pointing along `degrees` (0 points down), standing `offset` from its follower.
Object& arrow(Object& parent, const std::string& name, Finder find, glm::vec2 follow_offset, glm::vec2 offset,
              float degrees) {
    Object& piece = pointer(parent, name, std::move(find), follow_offset);
    piece.get<RectTransform>()->set_anchored_position(offset);
    Object& turn = kit::element(piece, "Turn", {.size = kArrowSize});
    turn.set_local_rotation(degrees);
    Image& shape = kit::picture(turn, "Arrow", {.picture = "tutorial/arrow", .rect = {.size = kArrowSize}});
    tween::move_local_y(shape.object(), -kBob, kTapSeconds,
                        {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
    return piece;
}

// A hand at the screen's left edge (the left items) is mirrored, reaching in from the right, so that it stays on the
// screen.
Object& hand(Object& parent, int index, Finder find, bool aim, bool mirrored = false) {
    Object& holder = kit::element(parent, "Hand" + std::to_string(index), {.size = kHandSize});
    holder.add<SetPosTutorialHand>().find = std::move(find);
    const float side = mirrored ? -1.0f : 1.0f;
    // The glove bobs in its own place, so the shift of a mirrored glove goes on a holder of its own.
    Object& reach = kit::element(holder, "Reach", {.position = {mirrored ? 2 * kFingerTipX : 0, 0}, .size = kHandSize});
    Image& glove = kit::picture(reach, "Glove", {.picture = "tutorial/hand", .rect = {.size = kHandSize}});
    glove.object().set_local_scale({side, 1.0f});
    if (aim) {
        // Press on the shooter and drag up: hold to aim.
        tween::move_local_y(glove.object(), 130, kAimSeconds * 2,
                            {.ease = Ease::InOutSine, .loops = -1, .relative = true});
    } else {
        tween::move_local(glove.object(), glm::vec2(side * kBob, -kBob), kTapSeconds,
                          {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
    }
    holder.set_active(false);
    return holder;
}

UIController& table(Object& parent, int index, glm::vec2 at, glm::vec2 size, const char* frame) {
    Object& panel = kit::element(parent, "Table" + std::to_string(index), {.position = at, .size = size});
    panel.add<CanvasGroup>();
    panel.add<KeepInsideParent>().margin = kTableMargin;
    kit::picture(panel, "Frame", {.picture = frame, .sliced = true});
    Animator& motion = panel.add<Animator>();
    auto graph = kit::popup_motion();
    // A table comes and goes with every turn: no swish each time.
    graph->state("Show")->behaviours.clear();
    graph->state("Hide")->behaviours.clear();
    motion.set_controller(graph);
    auto& controller = panel.add<UIController>();
    panel.set_active(false);
    return controller;
}

Text& table_text(Object& panel, RectSpec rect, int size) {
    kit::LabelSpec spec{.text = "", .rect = rect, .size = size};
    return kit::label(panel, "txtInfor", spec);
}

void build_tables(Object& overlay, TutorialManager& runner) {
    // The tables' places are the design screen's, whose middle is the world's origin: on a tall screen, whose
    // camera looks lower, they keep to the same spot over the board and the shooter.
    Object& holder = kit::element(overlay, "Tables", RectSpec::stretch());
    if (Object* canvas = overlay.parent()) holder.add<WorldAnchor>().canvas = *canvas;
    UIController& card = table(holder, 0, kTable0At, kTable0Size, kit::style::kPopup);
    Object& inside = kit::element(card.object(), "Paper", RectSpec::stretch(30, 30, 30, 30));
    kit::picture(inside, "Paper", {.picture = kit::style::kPanel, .sliced = true});
    const RectSpec pictureAt{.anchor_min = {0, 0.5f},
                             .anchor_max = {0, 0.5f},
                             .position = {kPictureSide / 2 + 20, 0},
                             .size = {kPictureSide, kPictureSide}};
    Image& shown = kit::picture(inside, "imgInfor", {.rect = pictureAt});
    shown.preserve_aspect = true;
    tween::scale(shown.object(), 1.06f, kAimSeconds,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    Image& missing = kit::picture(inside, "NotLoaded", {.picture = "tutorial/not_loaded", .rect = pictureAt});
    missing.object().set_active(false);
    Text& cardText = table_text(inside, RectSpec::stretch(kPictureSide + 40, 16, 20, 16), kTable0TextSize);

    UIController& strip = table(holder, 1, kTable1At, kTable1Size, kit::style::kPanel);
    // Level 7's strip explains the shop's free item, so it shows over the shop while that offer is open.
    Canvas& lifted = strip.object().add<Canvas>();
    lifted.override_sorting = true;
    lifted.order = OverFreeShop::kOrder;
    lifted.set_enabled(false);
    strip.object().add<OverFreeShop>();
    Text& stripText = table_text(strip.object(), RectSpec::stretch(28, 14, 28, 14), kTable1TextSize);

    runner.tables = {card, strip};
    runner.lstTxtInfors = {cardText, stripText};
    runner.imgInfor = shown;
    runner.objSpriteTutorialNotLoad = missing.object();
    for (const Picture& p : kPictures) runner.lstSprInfor.push_back(picture_of(p));
}

void build_masks(Object& overlay, TutorialManager& runner) {
    constexpr float kSlotHole = 62, kButtonHole = 70, kBubbleHole = 58, kWideHole = 260;
    runner.masks = {mask(overlay, 0, slot(&mainscript::boxCatapult), kSlotHole),
                    mask(overlay, 1, slot(&mainscript::boxSecond), kSlotHole),
                    mask(overlay, 2, item_button(0), kButtonHole),
                    mask(overlay, 3, item_button(1), kButtonHole),
                    mask(overlay, 4, item_button(2), kButtonHole),
                    mask(overlay, 5, item_button(3), kButtonHole),
                    mask(overlay, 6, bar_booster(), kButtonHole),
                    mask(overlay, 7, lesson_bubble(), kBubbleHole),
                    mask(overlay, 8, slot(&mainscript::boxCatapult), kWideHole)};
}

// The side wall a bank shot bounces off, at the height between the board and the shooter.
Finder side_wall() {
    Object& mark = Object::create("TutorialWallMark");
    mark.set_position(kWallMark);
    Ref<Object> kept(mark);
    return [kept] { return kept; };
}

void build_arrows(Object& overlay, TutorialManager& runner) {
    // Arrows 1, 2 and 5 stand where the long screens want them on every screen, so that the long-screen step
    // keeps them in place.
    runner.lstArrow = {arrow(overlay, "Arrow0", lesson_bubble(), {0, 95}, {0, 0}, kPointDown),
                       arrow(overlay, "Arrow1", slot(&mainscript::boxSecond), {-10, 0}, {-76, 0}, kPointRight),
                       arrow(overlay, "Arrow2", slot(&mainscript::boxCatapult), {70, 0}, {30, 0}, kPointLeft),
                       arrow(overlay, "Arrow3", bar_booster(), {0, 110}, {0, 0}, kPointDown),
                       arrow(overlay, "Arrow4", side_wall(), {70, 0}, {0, 0}, kPointLeft),
                       arrow(overlay, "Arrow5", targets_counter(), {0, 0}, {0, -108}, kPointUp)};
}

// The arrows of the combine tutorials: one at each item the level fires, which goes when it is fired, and two at
// the shooter where the items meet. They show only on their own level.
void build_combine_arrows(Object& overlay, TutorialManager& runner) {
    const int level = VariableSystem::levelCurrent;
    const auto at_item = [&](const std::string& name, int item, bool shown) {
        const bool left = item <= 1;
        Object& piece = arrow(overlay, name, item_button(item), {left ? 100.0f : -100.0f, 0}, {0, 0},
                              left ? kPointLeft : kPointRight);
        piece.set_active(shown);
        return Ref<Object>(piece);
    };
    // The two at the shooter stand above it, clear of the items' own arrows, and point down at it.
    const auto at_shooter = [&](const std::string& name, bool shown) {
        Object& left = arrow(overlay, name + "L", slot(&mainscript::boxCatapult), {30, 125}, {-76, 0}, kPointDownRight);
        Object& right = arrow(overlay, name + "R", slot(&mainscript::boxCatapult), {16, 125}, {30, 0}, kPointDownLeft);
        left.set_active(shown);
        right.set_active(shown);
        return std::vector<Ref<Object>>{left, right};
    };
    const bool on17 = level == 17, on20 = level == 20;
    runner.lstArrow17 = at_shooter("Arrow17", on17);
    runner.lstArrow17Left = {at_item("Arrow17Red", 0, on17), at_item("Arrow17Green", 1, on17)};
    runner.lstArrow17Right = {at_item("Arrow17Blue", 2, on17), at_item("Arrow17Yellow", 3, false)};
    runner.lstArrow20 = at_shooter("Arrow20", on20);
    runner.lstArrow20Left = {at_item("Arrow20Red", 0, on20), at_item("Arrow20Green", 1, on20)};
    runner.lstArrow20Right = {at_item("Arrow20Blue", 2, on20), at_item("Arrow20Yellow", 3, on20)};
}

void build_hands(Object& overlay, TutorialManager& runner, const GamePlay& play) {
    runner.lstHand = {hand(overlay, 0, slot(&mainscript::boxCatapult), true),
                      hand(overlay, 1, slot(&mainscript::boxSecond), false),
                      hand(overlay, 2, item_button(0), false, true),
                      hand(overlay, 3, item_button(1), false, true),
                      hand(overlay, 4, item_button(2), false),
                      hand(overlay, 5, item_button(3), false),
                      hand(overlay, 6, bar_booster(), false),
                      hand(overlay, 7, lesson_bubble(), false)};
    // The free item's hand lies on the shop's own button, over the shop.
    Object* free =
        play.formBoosterShop && play.formBoosterShop->btnFree ? play.formBoosterShop->btnFree.get() : nullptr;
    Object& onShop = hand(free ? *free : overlay, 8, free ? Finder{} : free_item(), false);
    if (free) onShop.get<SetPosTutorialHand>()->ObjNeedTutorial = *free;
    runner.lstHand.push_back(onShop);
}
}  // namespace

TutorialManager& build_tutorial(GamePlay& play, mainscript& main) {
    (void)main;
    Object& canvas = Object::create("TutorialCanvas");
    canvas.add<Canvas>().order = kCanvasOrder;
    canvas.add<Raycaster>();
    canvas.add<CanvasGroup>();
    canvas.add<TutorialEndHider>();
    auto& runner = canvas.add<TutorialManager>();
    play.tutorialManager = runner;

    // The overlay's own image catches taps on the turns that wait for one.
    Object& overlay = kit::element(canvas, "ObjTutorial");
    auto& catcher = overlay.add<Image>();
    catcher.set_color(Color::clear());
    catcher.raycast_target = false;  // until a turn asks for taps
    auto& next = overlay.add<Button>();
    next.role = "TutorialManager/next";
    next.on_click.add(runner, &TutorialManager::OnClicked);
    overlay.set_active(false);
    runner.ObjTutorial = overlay;

    build_masks(overlay, runner);
    build_tables(overlay, runner);
    build_combine_arrows(overlay, runner);
    build_arrows(overlay, runner);
    build_hands(overlay, runner, play);
    return runner;
}

}  // namespace gb
