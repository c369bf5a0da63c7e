// The match after a bubble settles: the group of touching bubbles of its colour, and a pop or a miss.
#include <algorithm>
#include <array>
#include <string_view>

#include <glm/geometric.hpp>

#include "boosters/tutorial_manager.h"
#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "bubble/check_ball_ghost.h"
#include "level/char_controller.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "level/score_manager.h"
#include "platform/physics/physics.h"

namespace gb {

namespace {
// The query circle only has to touch a neighbour's collider, so it can find bubbles whose centres
// lie farther than 0.45 away; kGroupReach then limits the distance between centres.
constexpr float kGroupRadius = 0.45f;
constexpr float kGroupReach = 1.0f;
constexpr size_t kPopSize = 3;
// The combo rises only while it is 5 or less, so the highest value a pop sets here is 6.
constexpr int kMostCombo = 6;
constexpr int kTutorialLevel = 20;

struct BalloonPair {
    std::string_view balloon, colour;
};
constexpr std::array<BalloonPair, 6> kBalloons = {{{"balloon_blue", "blue"},
                                                   {"balloon_green", "green"},
                                                   {"balloon_red", "red"},
                                                   {"balloon_yellow", "yellow"},
                                                   {"balloon_pink", "pink"},
                                                   {"balloon_violet", "violet"}}};
// Single items, rainbow and dragon only; combined tags such as item_r_g are not in this list but
// are in kItemTags.
constexpr std::array<std::string_view, 6> kSpecialTags = {"item_water", "item_tree", "item_fire",
                                                          "item_sun",   "Rainbow",   "dragon"};
// Holds each of the 14 tags that setboostball can give, plus Rainbow and dragon. A new item tag
// must be added here too, or checkNotItemBall treats its bubble as a plain one.
constexpr std::array<std::string_view, 16> kItemTags = {
    "item_tree", "item_r_g_b", "item_r_y",   "item_g_y",   "item_r_g",  "item_g_b", "item_r_b", "item_r_b_y",
    "Rainbow",   "item_sun",   "item_water", "item_g_b_y", "item_fire", "dragon",   "item_b_y", "item_r_g_y"};
constexpr std::array<std::string_view, 3> kAlwaysPopped = {"die", "bubble", "holo_clean"};
// Partner meters by the popped colour's tag: 0 red, 1 green, 2 blue, 3 yellow.
constexpr std::array<std::string_view, 4> kMeterTags = {"red", "green", "blue", "yellow"};
// The fully wrapped plant stages never join a group.
constexpr std::array<int, 6> kWrappedStages = {149, 151, 153, 155, 157, 159};

template <size_t N>
bool one_of(const std::array<std::string_view, N>& list, std::string_view tag) {
    return std::ranges::find(list, tag) != list.end();
}

// Leaves out z, so bubbles drawn at different depths still count as touching.
float plane_distance(const Object& a, const Object& b) {
    return glm::distance(glm::vec2(a.position()), glm::vec2(b.position()));
}

bool in_tutorial_of(int levelNumber) {
    auto* play = GamePlay::Instance.get();
    return ball_rules::level() == levelNumber && play && play->tutorialManager && play->tutorialManager->isHaveTutorial;
}

// The position in kMeterTags is the meter's index: a "blue" bubble adds Value_Item[2] to
// itemfree[2] and gets id 2. Other tags, balloon tags included, charge nothing and leave id as it
// was, as does a running tutorial on level 20.
void charge_meter(ball& b, mainscript& level) {
    const auto at = std::ranges::find(kMeterTags, std::string_view(b.object().tag()));
    if (at == kMeterTags.end() || in_tutorial_of(kTutorialLevel)) return;
    const int i = static_cast<int>(at - kMeterTags.begin());
    level.itemfree[static_cast<size_t>(i)] += LevelData::Value_Item[static_cast<size_t>(i)];
    level.addtofullitem(i);
    b.id = i;
}
}  // namespace

// Matches in both directions: red with balloon_red, and balloon_red with red. Two balloons of one
// colour do not match here; the group search catches them by their equal tags.
bool ball::CheckBalloon(std::string_view tag) const {
    const std::string_view own = object().tag();
    return std::ranges::any_of(kBalloons, [&](const BalloonPair& p) {
        return (own == p.balloon && tag == p.colour) || (own == p.colour && tag == p.balloon);
    });
}

// A range test, so the balloon kinds must stay contiguous in BallColor, from balloon_blue to
// balloon_violet.
bool ball::CheckBalloon() const {
    return mainColor >= BallColor::balloon_blue && mainColor <= BallColor::balloon_violet;
}

// Each value must equal this bubble's tag or _tag, in either order. The two need not differ: with
// own tag "red" and _tag "blue", the values "red", "red" also pass.
bool ball::CheckBallWithTag(std::string_view _tag, std::string_view _value1, std::string_view _value2) const {
    const std::string_view own = object().tag();
    return (_value1 == own || _value1 == _tag) && (_value2 == own || _value2 == _tag);
}

// A locked bubble's tag is "lock", so its colour has to come from mainColor, whose name is
// compared with this bubble's tag.
bool ball::CheckLockBall(const Object& _obj) const {
    const ball* other = _obj.get<ball>();
    return _obj.compare_tag("lock") && other && BallColorName(other->mainColor) == object().tag();
}

bool ball::CheckSpecialBall() const {
    return one_of(kSpecialTags, object().tag());
}

bool ball::checkNotItemBall(const Object& obj) {
    return !one_of(kItemTags, obj.tag());
}

// A depth-first search in which b is both the result and the visited list. The caller should put
// the starting bubble in b first. Each bubble compares neighbours with its own tag, so a chain can
// run from red through balloon_red to another red.
void ball::checkNextNearestColor(std::vector<Ref<Object>>& b) {
    for (const Ref<Collider>& c :
         Physics::overlap_circle_all(object().position(), kGroupRadius, ball_rules::ball_mask())) {
        if (!c) continue;
        Object& other = c->object();
        ball* near = other.get<ball>();
        if (!near) continue;
        if (other.tag() == object().tag() || CheckBalloon(other.tag())) {
            const CheckBallGhost* ghost = other.get<CheckBallGhost>();
            const bool wrapped = std::ranges::find(kWrappedStages, to_int(near->mainColor)) != kWrappedStages.end();
            if (wrapped || plane_distance(object(), other) > kGroupReach || findInArray(b, &other) ||
                (ghost && !ghost->isOn))
                continue;
            // Added before the recursion: the neighbour will find this bubble and others already
            // visited, and only their presence in b stops the search from going round for ever.
            b.emplace_back(&other);
            near->checkNextNearestColor(b);
        } else if (CheckLockBall(other) && plane_distance(object(), other) <= kGroupReach && !findInArray(b, &other)) {
            // A lock of the matching colour joins the group but is not searched from, so the group
            // never spreads through it.
            b.emplace_back(&other);
        }
    }
}

// The first step accepts only equal tags and matching locks, without the balloon, wrapped stage or
// ghost tests; from each equal neighbour on, checkNextNearestColor applies them. If b does not yet
// hold this bubble, the query can find its own collider and add it.
void ball::checkNearestBallNextColor(std::vector<Ref<Object>>& b) {
    for (const Ref<Collider>& c :
         Physics::overlap_circle_all(object().position(), kGroupRadius, ball_rules::ball_mask())) {
        if (!c) continue;
        Object& other = c->object();
        ball* near = other.get<ball>();
        if (!near || plane_distance(object(), other) > kGroupReach || findInArray(b, &other)) continue;
        if (other.tag() == object().tag()) {
            b.emplace_back(&other);
            near->checkNextNearestColor(b);
        } else if (CheckLockBall(other)) {
            b.emplace_back(&other);
        }
    }
}

void ball::checkNearestColor(bool _isDiceColorChanged) {
    auto* level = mainScr ? mainScr.get() : mainscript::Instance.get();
    // The group starts with the settled bubble itself, so two matching neighbours are enough to
    // reach kPopSize.
    std::vector<Ref<Object>> group{Ref<Object>(&object())};
    checkNextNearestColor(group);
    if (level) level->countOfPreparedToDestroy = static_cast<int>(group.size());
    auto* character = Char_controller::main.get();
    if (group.size() >= kPopSize) {
        if (level) {
            // The meter is charged from the bubble's tag, so this runs before destroy is given the
            // group.
            charge_meter(*this, *level);
            if (level->ComboCount() <= kMostCombo - 1) level->set_ComboCount(level->ComboCount() + 1);
        }
        if (character) character->PlaySoundSmile();
        VinesExplode(group);
        destroy(group, true, false);
    } else {
        // A miss: fewer than three bubbles. Rainbow and dragon kinds skip this routine, and the
        // combo starts again from zero.
        if (mainColor != BallColor::rainbow && mainColor != BallColor::dragon) start_routine(IECdBall());
        if (level) level->set_ComboCount(0);
        if (character) character->PlaySoundSad();
        if (checkNotItemBall(object()) && level) {
            level->randColorball();
            level->canonball();
            const auto* creator = level->creatBall ? level->creatBall.get() : creatorBall::Instance.get();
            // The flag is cleared before the call, so one setting of it leads to a single ghost
            // change.
            if (creator && !creator->ballGhost.empty() && isNextBallGhost) {
                isNextBallGhost = false;
                CheckChangeBallGhost();
            }
        }
        if (!CheckSpecialBall() && !_isDiceColorChanged) start_routine(IECheckBallDice(0.1f));
        if (level) level->CheckDownMap();
        auto* play = GamePlay::Instance.get();
        // The pop streak survives a miss only while a GamePlay exists with isSuper set.
        if (!play || !play->isSuper) ScoreManager::set_popStreak(0);
        if (isHitMalBall) {
            isHitMalBall = false;
            DestroyOneBall(true);
        }
        if (level) level->nextShoot = true;
    }
    // Reached after a pop as well as a miss, so the bubble may no longer be active; the routine is
    // started only if it still is.
    if (object().active_in_hierarchy()) start_routine(IEConvelvoCheckRun(group));
    // These pop whatever the group's size; a group that has just popped is not handed over twice.
    if (one_of(kAlwaysPopped, object().tag()) && group.size() < kPopSize) destroy(group, true, false);
}

}  // namespace gb
