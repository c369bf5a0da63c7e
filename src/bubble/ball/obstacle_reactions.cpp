// The obstacles that react to their neighbours: the turtle a shot touches, and the ice and gifts beside a pop.
#include <array>
#include <iterator>
#include <vector>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/physics/physics.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr float kReach = 0.45f;
constexpr int kTurtleEffect = 25;
constexpr int kIcePoints = 50;
constexpr float kGiftDelay = 0.5f;
constexpr int kPlusOffset = 70;  // a plus bubble's kind is its colour + 70
// Partner-meter fillers by partner index 0 red, 1 green, 2 blue, 3 yellow.
constexpr std::array<int, 4> kFillers = {84, 83, 82, 85};
constexpr int kFirstItem = 13, kLastItem = 16;

int kind(BallColor c) {
    return to_int(c);
}
bool in(int k, int lo, int hi) {
    return k >= lo && k <= hi;
}

// Colours by the family orders of the kinds that carry one.
constexpr std::array<int, 6> kGhostColours = {1, 2, 6, 5, 3, 4};    // blue green pink violet red yellow
constexpr std::array<int, 6> kBalloonColours = {1, 2, 3, 4, 6, 5};  // blue green red yellow pink violet

// The plain colour a popped kind gives ice, 0 for none.
int ice_colour(int k) {
    if (in(k, 1, 6)) return k;
    if (in(k, 7, 12)) return k - 6;
    if (in(k, 23, 28)) return k - 22;
    if (in(k, 65, 70)) return k - 64;
    if (in(k, 71, 76)) return k - 70;
    if (in(k, 82, 85)) return k - 81;
    if (in(k, 96, 107)) return (k - 96) / 2 + 1;
    if (in(k, 118, 129)) return kGhostColours[static_cast<size_t>((k - 118) / 2)];
    return 0;
}

BallColor colour_in_play() {
    const auto& colours = mainscript::colorsDict;
    if (colours.empty()) return BallColor::blue;
    return std::next(colours.begin(), Random::range(0, static_cast<int>(colours.size())))->second;
}
}  // namespace

bool ball::CheckTurtle() {
    if (mainColor == BallColor::dragon) return false;
    for (const Ref<Collider>& c : Physics::overlap_circle_all(object().position(), kReach, ball_rules::ball_mask())) {
        if (!c || &c->object() == &object() || !c->object().compare_tag("turtle")) continue;
        if (ball* turtle = c->object().get<ball>()) {
            turtle->breakTurtle(*this);
            return true;
        }
    }
    return false;
}

void ball::breakTurtle(ball& shot) {
    BallColor colour = BallColor::random;
    for (const Ref<Object>& n : nearBalls) {
        const ball* near = n ? n->get<ball>() : nullptr;
        if (!near || near == &shot) continue;
        const int k = kind(near->mainColor);
        if (in(k, 1, 6)) colour = near->mainColor;
        if (in(k, 7, 12)) colour = static_cast<BallColor>(k - 6);
        if (colour != BallColor::random) break;
    }
    // No neighbour gives one: a colour in play, so that the turtle can still be matched.
    if (colour == BallColor::random) colour = colour_in_play();
    InitBall(colour, "break turtle");
    if (auto* level = mainscript::Instance.get()) level->explode(kTurtleEffect, object().position(), false, 1.0f);
}

void ball::checkNextBallItem(BallColor color) {
    if (const int colour = ice_colour(kind(color))) ChangeNextBall(colour);
}

void ball::ChangeNextBall(int col) {
    auto* level = mainscript::Instance.get();
    for (const Ref<Collider>& c : Physics::overlap_circle_all(object().position(), kReach, ball_rules::ball_mask())) {
        if (!c) continue;
        Object& other = c->object();
        ball* near = other.get<ball>();
        if (!near) continue;
        if (other.compare_tag("ice")) {
            log::debug("====================>Ice ball name: {}", other.name());
            if (level) {
                level->PopupScoreforBall(kIcePoints, other.position(), true, 2);
                level->explode(near->ballData.IdExp, other.position(), false, 1.0f);
            }
            log::debug("=============> Ice color= {} {}", col, BallColorName(static_cast<BallColor>(col)));
            near->InitBall(static_cast<BallColor>(col), "ice");
        } else if (other.compare_tag("gift")) {
            near->UnboxGift();
        }
    }
}

BallColor ball::GetIceBallColor(BallColor _color) {
    const int k = kind(_color);
    if (in(k, 118, 129)) return static_cast<BallColor>(kGhostColours[static_cast<size_t>((k - 118) / 2)]);
    if (in(k, 134, 139)) return static_cast<BallColor>(kBalloonColours[static_cast<size_t>(k - 134)]);
    if (in(k, 140, 145)) return static_cast<BallColor>(kBalloonColours[static_cast<size_t>(k - 140)]);
    return static_cast<BallColor>(k + 1);
}

void ball::UnboxGift() {
    log::debug("==================> Open Box Gift: {}", ballData.IdExp);
    if (auto* level = mainscript::Instance.get()) level->explode(ballData.IdExp, object().position(), false, 1.0f);
    std::vector<int> fillers;
    for (size_t i = 0; i < kFillers.size(); ++i)
        if (LevelData::Id_item[i]) fillers.push_back(kFillers[i]);
    // Only the outcomes that have something to choose from are drawn: an item bubble always has.
    std::vector<int> outcomes{0};
    if (!mainscript::colorsDict.empty()) outcomes.push_back(1);
    if (!fillers.empty()) outcomes.push_back(2);
    int made = 0;
    switch (outcomes[static_cast<size_t>(Random::range(0, static_cast<int>(outcomes.size())))]) {
        case 2: made = fillers[static_cast<size_t>(Random::range(0, static_cast<int>(fillers.size())))]; break;
        case 1: made = kind(colour_in_play()) + kPlusOffset; break;
        default: made = Random::range(kFirstItem, kLastItem + 1); break;
    }
    start_routine(IEDelayChangeBall(made));
}

Routine ball::IEDelayChangeBall(int id) {
    co_await seconds(kGiftDelay);
    InitBall(static_cast<BallColor>(id), "Delay change ball");
}

}  // namespace gb
