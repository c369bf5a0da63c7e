/*
 * Defines the level's score texts, rescued kitten and pop effects as templates, and tells the
 * level controller which to use. add_score_text_templates stores a builder under each name;
 * build_score_canvas makes the canvas and writes the same names into the controller's fields. The
 * two share nothing but these strings, which is why both take them from the same constants and
 * from effect_template. Writing the names needs no template to exist yet, but spawning from them
 * does.
 */
#include "level/views/score_texts_view.h"

#include <string>

#include "level/mainscript.h"
#include "level/offers/moves_icon_on_pop.h"
#include "level/smooth_move_target.h"
#include "level/views/extra_moves_view.h"
#include "level/views/floating_text.h"
#include "level/views/keep_on_canvas.h"
#include "level/views/points_room.h"
#include "level/views/top_bar_view.h"
#include "platform/anim/particle_effect.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/ui/canvas.h"
#include "ui/kit/elements.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {

constexpr const char* kPoints = "Level/Points";
constexpr const char* kComboWord = "Level/ComboWord";
constexpr const char* kComboNumber = "Level/ComboNumber";
constexpr const char* kRescued = "Level/Rescued";
constexpr const char* kKitten = "Level/RescuedKitten";
constexpr int kCanvasOrder = 40;  // over the board and the bars, under the popups

constexpr Color kComboOutline = Color::bytes(0x8e, 0x12, 0x26);
constexpr Color kComboFill = Color::bytes(0xff, 0xe0, 0x4a);
constexpr Color kPointsOutline = Color::bytes(0x16, 0x52, 0xa8);
constexpr Color kBonusOutline = Color::bytes(0x7a, 0x3a, 0x0c);
constexpr Color kSparkGold = Color::bytes(0xff, 0xd8, 0x3a);

// Points rise off the board and are gone before the next shot; a combo lands big with a ring of stars and holds
// until its second is up; the rescued text stays longer, as the kitten settles on the deck.
constexpr FloatingMotion kPointsMotion{
    .from_scale = 0.5f, .rise = 46, .rise_seconds = 0.7f, .fade_delay = 0.35f, .fade_seconds = 0.25f, .scatter = 0.4f};
constexpr FloatingMotion kComboWordMotion{.from_scale = 0.2f,
                                          .grow_seconds = 0.35f,
                                          .rise = 14,
                                          .rise_seconds = 0.9f,
                                          .fade_delay = 0.75f,
                                          .fade_seconds = 0.25f,
                                          .tilt = 8};
// Delay and fade add up to one second, 0.7 + 0.3, as they do for the combo word with 0.75 + 0.25.
// Change one sum and a word and number shown together no longer end together.
constexpr FloatingMotion kComboNumberMotion{.from_scale = 0.4f,
                                            .grow_seconds = 0.3f,
                                            .rise = 36,
                                            .rise_seconds = 0.9f,
                                            .fade_delay = 0.7f,
                                            .fade_seconds = 0.3f};
// The rescued text starts just over Jack's hat and rises into the sky, clear of him and the cannon.
constexpr FloatingMotion kRescuedMotion{
    .from_scale = 0.5f, .rise = 110, .rise_seconds = 0.5f, .fade_delay = 1.4f, .fade_seconds = 0.4f};
constexpr glm::vec3 kRescuedOverCharacter{0, 4.7f, 0};  // in the character's own units, from his feet
constexpr int kComboSparks = 10;
constexpr float kComboSparkSize = 44, kComboSparkReach = 230;

void points(Object& root) {
    root.add<RectTransform>(RectSpec{.size = {160, 60}});
    root.add<PointsRoom>();  // before it is kept on the canvas
    // PointsRoom reads this limit as well: it refuses a step aside that would take the letters
    // past it, and counts the top as 0 when the root has no KeepOnCanvas.
    root.add<KeepOnCanvas>().top = kTopBarReach;
    // The label has to stay the root's first child: PointsRoom measures the letters of child 0 and
    // shifts that child, and does nothing when there is none.
    kit::label(root, "Value",
               {.text = "10",
                .size = kit::style::kButtonSize,
                .color = kit::style::kWhite,
                .outline = kPointsOutline,
                .outline_width = kit::style::kThinOutline});
    // PointsRoom also looks for this component on the root, and asks its stands_out to tell a
    // bonus, which keeps its place, from plain points, which give way.
    auto& motion = root.add<FloatingText>();
    motion.motion = kPointsMotion;
    motion.bonus = BonusLook{.fill = kComboFill, .outline = kBonusOutline};
    root.set_active(false);
}

void combo_word(Object& root) {
    root.add<RectTransform>(RectSpec{.size = {520, 110}});
    root.add<KeepOnCanvas>().top = kTopBarReach;
    // Left empty because the template fixes the look and not the word.
    kit::label(root, "Word",
               {.text = "", .size = 76, .color = kComboFill, .outline = kComboOutline, .outline_width = 6});
    auto& motion = root.add<FloatingText>();
    motion.motion = kComboWordMotion;
    motion.spark_reach = kComboSparkReach;
    // The sparks are added to the FloatingText itself, so this comes after the component is made.
    add_sparks(motion, "effects/star", kComboSparks, kComboSparkSize, kSparkGold);
    root.set_active(false);
}

void combo_number(Object& root) {
    root.add<RectTransform>(RectSpec{.size = {320, 80}});
    root.add<KeepOnCanvas>().top = kTopBarReach;
    kit::label(root, "Number",
               {.text = "",
                .size = kit::style::kTitleSize,
                .color = kit::style::kWhite,
                .outline = kit::style::kBlueOutline,
                .outline_width = kit::style::kOutline});
    root.add<FloatingText>().motion = kComboNumberMotion;
}

void rescued(Object& root) {
    root.add<RectTransform>(RectSpec{.size = {300, 70}});
    // No top is given here, unlike for the points and the combos, so the component's default
    // applies.
    root.add<KeepOnCanvas>();
    // The empty text is only a start: localize ties the label to the KittenSaved key just below.
    Text& text = kit::label(root, "Text",
                            {.text = "",
                             .size = kit::style::kButtonSize,
                             .color = kit::style::kWhite,
                             .outline = kit::style::kGreenOutline});
    localize(text, Key::KittenSaved);
    root.add<FloatingText>().motion = kRescuedMotion;
    root.set_active(false);
}

void kitten(Object& root) {
    auto& figure = root.add<SkeletonAnimation>("kitten");
    figure.sorting_layer = "Effect";
    // Inside this function the name rescued means this component and hides the builder of the same
    // name.
    auto& rescued = root.add<SmoothMove_target>();
    rescued.skeletonAnimation = figure;
    rescued.endFlyAnim = "fly_end";
    // Set on the root, so the marker created under it is drawn at half size too.
    root.set_local_scale(0.5f);
    // The marker that counts the kitten flies to the target icon of the top bar.
    Object& marker = Object::create("Marker", &root);
    marker.add<SpriteRenderer>(Sprites::get("effects/star")).sorting_layer = "Effect";
    marker.add<SmoothMove>();
    root.set_active(false);
}

// The pop and burst effects by effect id; ids without an entry show the plain pop.
struct EffectEntry {
    int id;
    const char* effect;
};
// Several ids may share an effect, as 29 to 32 do. An id of kEffectCount or more would never be
// looked up, since the loop that reads this table stops before it.
constexpr EffectEntry kEffects[] = {{1, "row_clear"},   {2, "item_fire"},   {7, "item_tree"},   {8, "column_clear"},
                                    {13, "blast"},      {14, "rainbow"},    {22, "item_sun"},   {25, "change"},
                                    {26, "ice_break"},  {29, "item_water"}, {30, "item_water"}, {31, "item_water"},
                                    {32, "item_water"}, {33, "score_pop"}};
// Ids run from 0 to 39. The count must stay above the highest id in kMovesPops, now 39, because
// build_score_canvas uses those ids to index a list of exactly this length.
constexpr int kEffectCount = 40;
// The pops of the minus-move and plus-move bubbles (kinds 65 to 70 and 71 to 76) carry their moves icon.
struct MovesPop {
    int id;
    const char* icon;
};
constexpr MovesPop kMovesPops[] = {{38, kMinusMovesTemplate}, {39, kPlusMovesTemplate}};

// Id 7 gives "Level/Explode/7". Registration and the controller's list both build their names
// here, so they cannot drift apart.
std::string effect_template(int id) {
    return "Level/Explode/" + std::to_string(id);
}

// The effect name is captured by value: the caller's string lives for one turn of its loop, the
// builder for longer.
void add_effect(int id, const std::string& effect) {
    Templates::add(effect_template(id), [effect](Object& root) {
        root.add<ParticleEffect>(effect).sorting_layer = "Effect";
        root.set_active(false);
    });
}

}  // namespace

void add_score_text_templates() {
    for (int id = 0; id < kEffectCount; ++id) {
        // The plain pop stands unless the table lists the id: 13 becomes "blast", 3 stays "pop".
        std::string effect = "pop";
        for (auto [listed, name] : kEffects)
            if (listed == id) effect = name;
        add_effect(id, effect);
    }
    // These ids end up with two templates, the plain "Level/Explode/38" from the loop above and
    // "Level/Explode/38/moves" from here. The controller's list points to the second.
    for (auto [id, icon] : kMovesPops) {
        const std::string name = effect_template(id) + "/moves";
        // Copies the pointer into the closure, as the loop's own variable is gone by the time the
        // builder runs.
        Templates::add(name, [icon = icon](Object& root) {
            root.add<ParticleEffect>("pop").sorting_layer = "Effect";
            root.add<MovesIconOnPop>().icon = icon;
            root.set_active(false);
        });
    }
    Templates::add(kPoints, points);
    Templates::add(kComboWord, combo_word);
    Templates::add(kComboNumber, combo_number);
    Templates::add(kRescued, rescued);
    Templates::add(kKitten, kitten);
}

// The character may be null; popBabyAt then keeps whatever it held, and the rest is set up all the
// same.
void build_score_canvas(mainscript& level, Object* character) {
    if (character) {
        // A child of the character, so the place for the rescued text follows him and scales with
        // him.
        Object& at = Object::create("SavedTextAt", character);
        at.set_local_position(kRescuedOverCharacter);
        level.popBabyAt = at;
    }
    Object& canvas = Object::create("CanvasScore");
    canvas.add<Canvas>().order = kCanvasOrder;
    level.CanvasScore = canvas;
    level.popScore_template = kPoints;
    level.emotionDrop = kComboWord;
    level.popupScore_plus = kComboNumber;
    level.popBaby_template = kRescued;
    level.Baby_template = kKitten;
    // Id 0 has no entry in kEffects, so this is the plain pop.
    level.Explode_template = effect_template(0);
    // Emptied first so that an entry's position equals its effect id, even if the list already
    // held something.
    level.Explode_pref.clear();
    for (int id = 0; id < kEffectCount; ++id) level.Explode_pref.push_back(effect_template(id));
    // Runs after the list is filled, because it replaces entries 38 and 39 in place rather than
    // adding to the end.
    for (auto [id, icon] : kMovesPops) level.Explode_pref[static_cast<size_t>(id)] = effect_template(id) + "/moves";
}

}  // namespace gb
