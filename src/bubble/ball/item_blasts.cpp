// What a partner item bubble does when it settles: the dispatch by its tag, and the blasts that clear a circle,
// columns or rows and pop with the bubble. Items a blast reaches go off in turn a little later.
#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <string_view>

#include <glm/vec2.hpp>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "data/variable_system.h"
#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/physics/physics.h"
#include "platform/system/random.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
// The item clips of the audio hub.
constexpr int kFireSound = 0, kWaterSound = 1, kTreeSound = 2;
// Effect ids of the level controller's table.
constexpr int kFireEffect = 2, kTreeEffect = 7, kSunEffect = 22, kRowEffect = 8, kBandEffect = 1;
constexpr float kFireRadius = 1.1f, kBoardSunRadius = 0.5f, kSunShotRadius = 0.6f;
constexpr float kColumnLength = 3.0f, kColumnSide = 0.25f, kThreeColumnSide = 0.5f, kTreeEffectHeight = 1.8f;
constexpr float kRowReach = 15.0f;
// Heights are compared with this tolerance because float positions in one row need not be exactly
// equal.
constexpr float kSameHeight = 0.001f;
constexpr float kThreeRowBelow = 0.8f, kThreeRowAbove = 0.55f, kThreeRowCellsAbove = 0.6f;
constexpr float kFiveRowReach = 1.2f;
constexpr std::array<float, 7> kFiveRowTreeX = {0, -1, 1, -2, 2, -3, 3};
constexpr std::array<std::string_view, 4> kNeverBanded = {"iron", "mal", "reaction", "chain"};

// A number past the end of the hub's list plays nothing. A negative one is caught by the same
// test, as the cast turns it into a huge value.
void play_item_sound(int n) {
    if (!VariableSystem::isSound) return;
    auto* hub = SoundBase::Instance.get();
    if (!hub || static_cast<size_t>(n) >= hub->soundItem.size()) return;
    if (auto* source = hub->object().get<AudioSource>()) source->play_one_shot(hub->soundItem[static_cast<size_t>(n)]);
}

void effect_at(int id, glm::vec3 at) {
    if (auto* level = mainscript::Instance.get()) level->explode(id, at, false, 1.0f);
}

// Used for items set off by another blast. A partner item that settles goes through
// mark_item_turn, which also sets isUsingItem.
void mark_super() {
    if (auto* play = GamePlay::Instance.get()) play->isSuper = true;
}

void mark_item_turn() {
    if (auto* play = GamePlay::Instance.get()) play->isUsingItem = true, play->isSuper = true;
}

void track(ball& b) {
    if (auto* level = mainscript::Instance.get()) level->listBallActived.emplace_back(&b);
}

// Accepts whatever is not on the short list, matching whole tags. Gifts and items therefore pass,
// unless the rule's openGifts has dealt with the gift first.
bool banded(std::string_view tag) {
    for (std::string_view never : kNeverBanded)
        if (tag == never) return false;
    return true;
}

// How a blast treats what its query found.
struct Collect {
    bool openGifts;  // a gift is opened instead of popped
    bool chain;      // items found start their own blasts
    std::function<bool(std::string_view)> take;
};
const Collect kRadial{true, true, &ball::CheckTag};
// Here a gift is popped like other bubbles, because openGifts is off and banded lets its tag
// through. Items that are hit still start their own blasts.
const Collect kThreeColumns{false, true, banded};
// Items caught in a band are popped without a blast of their own.
const Collect kBands{false, false, banded};

void hide_second_child(Object& o) {
    if (o.child_count() > 1) o.child(1).set_active(false);
}

// An object with both a box and a circle can appear twice in the result. The callers drop repeats
// when they build their lists.
std::vector<Ref<Object>> hits_of(const std::vector<Ref<Collider>>& found) {
    std::vector<Ref<Object>> out;
    for (const Ref<Collider>& c : found)
        if (c) out.emplace_back(&c->object());
    return out;
}

std::vector<Ref<Object>> hits_of(const std::vector<RaycastHit>& found) {
    std::vector<Ref<Object>> out;
    for (const RaycastHit& h : found)
        if (h.object) out.push_back(h.object);
    return out;
}

// Looks upward only. From a bubble at (2, 1) with dx -0.25 the line runs from (1.75, 1) to (1.75,
// 4), and bubbles below are not reached.
std::vector<Ref<Object>> column(glm::vec3 from, float dx) {
    const glm::vec2 start(from.x + dx, from.y);
    return hits_of(Physics::linecast_all(start, start + glm::vec2(0, kColumnLength), ball_rules::ball_mask()));
}

// The board bubbles (children of "-Ball") whose height lies strictly within (low, high).
std::vector<Ref<Object>> band(const ball& b, float low, float high) {
    std::vector<Ref<Object>> out;
    // Without the board parent the band is empty, and the blast then pops just its own bubble.
    if (!b.Meshes) return out;
    for (Object* child : b.Meshes->children()) {
        // Only the height is tested, so a band spans the whole width of the board.
        const float y = child->position().y;
        if (child->get<ball>() && y > low && y < high) out.emplace_back(child);
    }
    return out;
}
}  // namespace

// The skeleton every blast shares: its own bubble first, then what the query found, popped together.
namespace {
// Adds to list what the rule lets through. The caller passes a list that already holds its own
// bubble, so the blast cannot take itself twice, and several calls on one list merge overlapping
// queries.
void gather(ball& self, std::vector<Ref<Object>>& list, const std::vector<Ref<Object>>& found, const Collect& rule,
            const std::function<bool(Object&)>& extra = {}) {
    for (const Ref<Object>& hit : found) {
        if (!hit || ball::findInArray(list, hit.get())) continue;
        // The extra test comes before the gift branch, so a gift it refuses is not opened either.
        if (extra && !extra(*hit)) continue;
        ball* b = hit->get<ball>();
        if (!b) continue;
        if (rule.openGifts && hit->compare_tag("gift")) {
            b->UnboxGift();
            continue;
        }
        if (!rule.take(hit->tag())) continue;
        // Runs before the bubble joins the list, while its tag still tells which blast to start.
        // The item is popped by this blast and its own blast is scheduled as well.
        if (rule.chain) self.checkItemBall(*hit);
        b->checkIce = true;
        list.push_back(hit);
    }
}

// One blast raises the combo by one, however many bubbles it pops.
void pop_all(ball& self, std::vector<Ref<Object>> list) {
    if (auto* level = mainscript::Instance.get()) level->set_ComboCount(level->ComboCount() + 1);
    self.destroy(std::move(list), true, false);
}

std::vector<Ref<Object>> own_list(ball& self) {
    return {Ref<Object>(&self.object())};
}
}  // namespace

// Returns true when the tag named an item and its blast was started or scheduled. False tells the
// caller that the bubble is no item.
bool ball::ItemBall() {
    const std::string tag = object().tag();
    using Blast = void (ball::*)();
    const auto later = [this](float delay, Blast blast) { after(delay, blast); };
    const Blast around = static_cast<Blast>(&ball::DestroyAround);
    const Blast columns = static_cast<Blast>(&ball::DestroyColumn);
    if (tag == "item_fire" || tag == "item_tree" || tag == "item_water" || tag == "item_sun") {
        mark_item_turn();
        // The sun goes off at once and uses DestroyYellowAround, with radius 0.6. A sun set off by
        // another bubble uses DestroyAroundsun, with radius 0.5.
        if (tag == "item_sun") {
            DestroyYellowAround();
            DisableChildObject(object());
            track(*this);
            return true;
        }
        if (tag == "item_water") log::debug("=============> Trung bong nuoc!");
        // The second child disappears right away, while the blast itself waits 0.1 seconds for
        // water and 0.3 for fire or tree.
        hide_second_child(object());
        if (tag == "item_water") {
            later(0.1f, &ball::DestroyRow);
            track(*this);
        } else {
            track(*this);
            later(0.3f, tag == "item_fire" ? around : columns);
        }
        return true;
    }
    struct Combination {
        std::string_view tag;
        std::function<void(ball&)> act;
    };
    // The table is built once and shared by all bubbles. Its entries therefore take the bubble as
    // an argument and capture nothing; a captured this would stay that of the first bubble.
    static const std::array<Combination, 10> kCombinations = {{
        {"item_r_g", [](ball& b) { b.ItemRedGreen(); }},
        {"item_r_b", [](ball& b) { b.ItemRedBlue(); }},
        {"item_g_b", [](ball& b) { b.ItemGreenBlue(); }},
        {"item_r_y", [](ball& b) { b.DestroyAround(); }},
        {"item_g_y", [](ball& b) { b.DestroyColumn(); }},
        {"item_b_y", [](ball& b) { b.Destroy3Row(true); }},
        {"item_r_g_b", [](ball& b) { b.Destroy5Row(true, true); }},
        {"item_r_b_y", [](ball& b) { b.Destroy5Row(true, false); }},
        {"item_r_g_y", [](ball& b) { b.Destroy5Row(false, true); }},
        {"item_g_b_y", [](ball& b) { b.Destroy5Row(true, true); }},
    }};
    for (const Combination& c : kCombinations) {
        if (c.tag != tag) continue;
        mark_item_turn();
        c.act(*this);
        // Hides the visuals after the act has begun, which matters for combinations such as
        // item_r_g whose blasts are only scheduled and leave the bubble standing for a moment.
        DisableChildObject(object());
        return true;
    }
    if (tag == "Rainbow" || tag == "dragon") return RainbowOrDragonSettles();
    return false;
}

void ball::DestroyAround() {
    play_item_sound(kFireSound);
    effect_at(kFireEffect, object().position());
    auto list = own_list(*this);
    const auto found = Physics::overlap_circle_all(object().position(), kFireRadius, ball_rules::ball_mask());
    // The layer test keeps falling bubbles out of the blast, even those whose colliders lie within
    // the radius.
    gather(*this, list, hits_of(found), kRadial, [](Object& o) { return o.layer() == ball_rules::kSettled; });
    pop_all(*this, std::move(list));
}

void ball::DestroyAroundsun() {
    play_item_sound(kFireSound);
    effect_at(kSunEffect, object().position());
    auto list = own_list(*this);
    const auto found = Physics::overlap_circle_all(object().position(), kBoardSunRadius, ball_rules::ball_mask());
    gather(*this, list, hits_of(found), kRadial, [](Object& o) { return o.layer() == ball_rules::kSettled; });
    pop_all(*this, std::move(list));
}

void ball::DestroyYellowAround() {
    play_item_sound(kFireSound);
    effect_at(kSunEffect, object().position());
    auto list = own_list(*this);
    const auto found = Physics::overlap_circle_all(object().position(), kSunShotRadius, ball_rules::ball_mask());
    // No layer test here, unlike the other two round blasts: whatever the ball mask finds is
    // considered.
    gather(*this, list, hits_of(found), kRadial);
    pop_all(*this, std::move(list));
}

// Casts three upward lines a quarter unit apart so that bubbles of the shifted rows are caught
// too. A bubble crossed by several lines is popped once, since all three results go through the
// same list.
void ball::DestroyColumn() {
    play_item_sound(kTreeSound);
    effect_at(kTreeEffect, object().position());
    auto list = own_list(*this);
    const glm::vec3 at = object().position();
    const auto centre = column(at, 0), left = column(at, -kColumnSide), right = column(at, kColumnSide);
    log::debug("===============> Destroy column: {}", centre.size());
    log::debug("===============> Destroy column left: {}", left.size());
    log::debug("===============> Destroy column right: {}", right.size());
    // Holds 1 here, the blast's own bubble, so the log lists only what the centre line added.
    const size_t before = list.size();
    gather(*this, list, centre, kRadial);
    for (size_t i = before; i < list.size(); ++i)
        log::debug("===========> Item tag: {}/ name: {}", list[i]->tag(), list[i]->name());
    gather(*this, list, left, kRadial);
    gather(*this, list, right, kRadial);
    pop_all(*this, std::move(list));
}

void ball::Destroy3Colum() {
    play_item_sound(kTreeSound);
    const glm::vec3 at = object().position();
    for (float dx : {0.0f, -kThreeColumnSide, kThreeColumnSide})
        effect_at(kTreeEffect, glm::vec3(at.x + dx, at.y + kTreeEffectHeight, at.z));
    auto list = own_list(*this);
    // The side lines stand half a unit out, twice as far as in DestroyColumn, and the rule is the
    // banded one. Tags that CheckTag would judge are not consulted here.
    for (float dx : {0.0f, -kThreeColumnSide, kThreeColumnSide}) gather(*this, list, column(at, dx), kThreeColumns);
    pop_all(*this, std::move(list));
}

void ball::DestroyRow() {
    // An exception ends the blast with a log line and does not leave this method. Whatever was
    // done before it, such as opened gifts or items already set off, stays done.
    try {
        play_item_sound(kWaterSound);
        const glm::vec3 at = object().position();
        auto list = own_list(*this);
        // The line runs from 15 units right of the bubble to 15 units left, at the height of its
        // centre. It can also touch colliders of a neighbouring row, which is why heights are
        // compared below.
        const auto found = hits_of(Physics::linecast_all(glm::vec2(at.x + kRowReach, at.y),
                                                         glm::vec2(at.x - kRowReach, at.y), ball_rules::ball_mask()));
        // A water item of the same row is popped with it, without a row blast of its own.
        for (const Ref<Object>& hit : found) {
            if (!hit || findInArray(list, hit.get())) continue;
            ball* b = hit->get<ball>();
            if (!b) continue;
            if (hit->compare_tag("gift")) {
                b->UnboxGift();
                continue;
            }
            if (!CheckTag(hit->tag())) continue;
            // A water item level with this one is only popped, as its blast would clear the same
            // row again. One that sits 0.3 higher fails the 0.001 test and gets its own blast, as
            // does a fire item in this row.
            if (!hit->compare_tag("item_water") || std::abs(hit->position().y - at.y) > kSameHeight)
                checkItemBall(*hit);
            b->checkIce = true;
            list.push_back(hit);
        }
        std::vector<Ref<Object>> cells;
        const Box* own = mesh ? mesh->get<Box>() : nullptr;
        if (own && creatorBall::Instance) {
            for (const Ref<Box>& square : creatorBall::Instance->squares) {
                if (!square) continue;
                // Relies on squares being stored row by row. For row 4, rows 0 to 3 are passed
                // over while cells is empty, row 4 is collected, and the first square of row 5
                // ends the loop. Empty entries are skipped without ending it.
                if (square->row == own->row)
                    cells.emplace_back(&square->object());
                else if (!cells.empty())
                    break;
            }
        } else if (Meshes) {
            // Used when the bubble has no cell or there is no creator. The row is then found by
            // height among the objects on the cell layer.
            const Object* board = Meshes->parent() ? Meshes->parent() : Meshes.get();
            for (Object* child : board->children())
                if (child->layer() == ball_rules::kCells && std::abs(child->position().y - at.y) <= kSameHeight)
                    cells.emplace_back(child);
        }
        pop_all(*this, std::move(list));
        // The effects are placed on cells, not bubbles, so the whole row shows them, gaps
        // included.
        ShowEffect(cells, kRowEffect, false);
    } catch (const std::exception& e) {
        log::debug("failed destroy row: {}", e.what());
    }
}

void ball::Destroy3Row(bool water) {
    // Removes the visuals at once, from the last child down. The detach is what shortens the child
    // list and lets the loop end.
    while (object().child_count() > 0) {
        Object& visual = object().child(object().child_count() - 1);
        visual.set_parent(nullptr, false);
        Object::destroy(visual);
    }
    play_item_sound(kWaterSound);
    const float y = object().position().y;
    auto list = own_list(*this);
    // The limits are uneven and exclusive: a bubble at height 2 takes those between 1.2 and 2.55.
    // The cells for the effect reach slightly higher, up to 2.6.
    gather(*this, list, band(*this, y - kThreeRowBelow, y + kThreeRowAbove), kBands);
    std::vector<Ref<Object>> cells;
    if (creatorBall::Instance)
        for (const Ref<Box>& square : creatorBall::Instance->squares) {
            if (!square) continue;
            const float h = square->object().position().y;
            if (h > y - kThreeRowBelow && h < y + kThreeRowCellsAbove) cells.emplace_back(&square->object());
        }
    pop_all(*this, std::move(list));
    // The flag changes only which effect the cells show; the bubbles taken are the same either
    // way.
    ShowEffect(cells, water ? kRowEffect : kBandEffect, false);
}

void ball::Destroy5Row(bool water, bool tree) {
    while (object().child_count() > 0) {
        Object& visual = object().child(object().child_count() - 1);
        visual.set_parent(nullptr, false);
        Object::destroy(visual);
    }
    play_item_sound(kFireSound);
    if (water) play_item_sound(kWaterSound);
    if (tree) play_item_sound(kTreeSound);
    const glm::vec3 at = object().position();
    if (tree)
        for (float x : kFiveRowTreeX) effect_at(kTreeEffect, glm::vec3(x, at.y, at.z));
    auto list = own_list(*this);
    // Reaches 1.2 both ways, both ends excluded: at height 2 the band runs from 0.8 to 3.2.
    const auto inBand = band(*this, at.y - kFiveRowReach, at.y + kFiveRowReach);
    // Every band bubble but the blast's own shows the effect, the popped ones as well as those spared.
    std::vector<Ref<Object>> effects;
    // At this point list holds only the blast's own bubble. After gather it would also hold the
    // ones to be popped, and they would lose their effect.
    for (const Ref<Object>& o : inBand)
        if (o && !findInArray(list, o.get())) effects.push_back(o);
    gather(*this, list, inBand, kBands);
    pop_all(*this, std::move(list));
    ShowEffect(effects, kBandEffect, water);
}

// Sets off one item that a blast has reached. Only the four plain items react; a combination item
// has no case here. Each blast started this way can reach further items, so a chain spreads step
// by step, 0.3 seconds later for water and 0.5 for the others.
void ball::checkItemBall(Object& obj) {
    ball* hit = obj.get<ball>();
    if (!hit) return;
    const std::string& tag = obj.tag();
    if (tag == "item_fire") {
        mark_super();
        track(*hit);
        // DestroyAround also has a form that takes a delay, and the cast picks the one without
        // arguments. DestroyColumn needs the same.
        hit->after(0.5f, static_cast<void (ball::*)()>(&ball::DestroyAround));
    } else if (tag == "item_water") {
        mark_super();
        log::debug("==========> Is Have ItemWater: {}", obj.name());
        track(*hit);
        hit->after(0.3f, &ball::DestroyRow);
    } else if (tag == "item_tree") {
        mark_super();
        track(*hit);
        hit->after(0.5f, static_cast<void (ball::*)()>(&ball::DestroyColumn));
    } else if (tag == "item_sun") {
        mark_super();
        track(*hit);
        hit->after(0.5f, &ball::DestroyAroundsun);
    }
}

void ball::ShowEffect(const std::vector<Ref<Object>>& effect, int id_exp, bool random) {
    auto* level = mainscript::Instance.get();
    if (!level) return;
    for (const Ref<Object>& o : effect) {
        if (!o) continue;
        // With random set, a draw of 0 swaps in the row effect and other draws keep id_exp.
        // Without it no number is drawn and id_exp is used throughout.
        const int id = random && Random::range(0, 2) == 0 ? kRowEffect : id_exp;
        if (!random) log::debug("{}/ idExp: {}", o->name(), id);
        level->explode(id, o->position(), true, 1.0f);
    }
}

// This and the next three use the same delays as checkItemBall, but neither mark the turn as super
// nor add the bubble to listBallActived.
void ball::DelayDestroyRow() {
    after(0.3f, &ball::DestroyRow);
}
void ball::DelayDestroyColumn() {
    after(0.5f, static_cast<void (ball::*)()>(&ball::DestroyColumn));
}
void ball::DelayDestroyAround() {
    after(0.5f, static_cast<void (ball::*)()>(&ball::DestroyAround));
}
void ball::DelayDestroyAroundSun() {
    after(0.5f, &ball::DestroyAroundsun);
}
// Only schedules the blast and returns; the overload without arguments does the work when the time
// is up.
void ball::DestroyColumn(float _timeDelay) {
    after(_timeDelay, static_cast<void (ball::*)()>(&ball::DestroyColumn));
}
void ball::DestroyAround(float _timeDelay) {
    after(_timeDelay, static_cast<void (ball::*)()>(&ball::DestroyAround));
}
void ball::DestroyAroundSun(float _timeDelay) {
    after(_timeDelay, &ball::DestroyAroundsun);
}
// Schedules both parts on the same bubble, the round blast at 0.1 seconds and the three columns at
// 0.5. Each part gathers its own list when it runs, so the second sees the board as it is by then.
void ball::ItemRedGreen() {
    after(0.1f, static_cast<void (ball::*)()>(&ball::DestroyAround));
    after(0.5f, &ball::Destroy3Colum);
}
void ball::ItemRedBlue() {
    after(0.1f, static_cast<void (ball::*)()>(&ball::DestroyAround));
    // The rows are cleared within this call, ahead of the round blast scheduled above. Passing
    // false selects the band effect for the cells.
    Destroy3Row(false);
}
// Follows the pattern of ItemRedGreen, with a row blast as the early part.
void ball::ItemGreenBlue() {
    after(0.1f, &ball::DestroyRow);
    after(0.5f, &ball::Destroy3Colum);
}

}  // namespace gb
