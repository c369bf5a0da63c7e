// The board's obstacles between two shots: colour-changing bubbles, the deepest-row update, dark clouds, mal
// bubbles, masks, the ghosts' flip, the plants' turn and the balloon burst. Each step acts only from its first level.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "bubble/ball.h"
#include "data/variable_system.h"
#include "level/ballmask.h"
#include "level/balloon_die.h"
#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "level/darkcloud.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/system/random.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr int kBoardLayer = 9;
constexpr int kColourChangeFrom = 51, kDarkCloudsFrom = 261, kMalFrom = 421, kMasksFrom = 461;
constexpr int kMostClips = 5;  // change clips one step plays
constexpr float kEffectSeconds = 2.0f;
constexpr float kGhostDelay = 0.1f;
constexpr float kMalDelay = 0.5f, kMaskDelay = 0.7f;
constexpr int kRandFirst = 23, kRandLast = 28, kRandOffset = 22;  // kind = colour + 22
constexpr int kMaskFirst = 96, kMaskLast = 107;
constexpr int kNoRow = 100;
constexpr std::string_view kMaskSuffix = "_mask";

bool from_level(int first) {
    return VariableSystem::levelCurrent >= first;
}

// A board bubble that takes part: on the board layer, with its circle collider active and enabled.
bool active_on_board(const Object& o) {
    if (o.layer() != kBoardLayer || !o.active_in_hierarchy()) return false;
    const auto* circle = o.get<CircleCollider>();
    return circle && circle->enabled();
}

std::vector<Ref<Object>> children_of(const Ref<Object>& parent) {
    std::vector<Ref<Object>> out;
    if (parent)
        for (Object* child : parent->children()) out.emplace_back(child);
    return out;
}

// Plays the change clip while fewer than kMostClips have played in this step.
void change_clip(int& played) {
    if (played >= kMostClips) return;
    ++played;
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->Randchange);
}

int kind(const ball& b) {
    return to_int(b.mainColor);
}
}  // namespace

void mainscript::randColorball() {
    if (!from_level(kColourChangeFrom)) return;
    try {
        int played = 0;
        int rise = kNoRow;
        for (const Ref<Object>& child : children_of(Balls)) {
            if (!child || child->layer() != kBoardLayer) continue;
            ball* b = child->get<ball>();
            if (!b) continue;
            if (kind(*b) >= kRandFirst && kind(*b) <= kRandLast && active_on_board(*child) && !colorsDict.empty()) {
                change_clip(played);
                const auto drawn = std::next(colorsDict.begin(), Random::range(0, static_cast<int>(colorsDict.size())));
                RandomBallEffect(*b);
                b->InitBall(static_cast<BallColor>(to_int(drawn->second) + kRandOffset), "rand color");
            }
            if (const Box* cell = b->mesh ? b->mesh->get<Box>() : nullptr) rise = std::min(rise, maxRow - cell->row);
        }
        if (rise <= 0) return;
        maxRow -= rise;
        log::debug("---maxRow{}", maxRow);
        if (creatorBall* builder = creatBall ? creatBall.get() : creatorBall::Instance.get()) {
            builder->CheckActiveBallCountDown();
            builder->CheckActiveConvolveBall();
        }
    } catch (const std::exception& failure) {
        log::debug("failed run func check: {}", failure.what());
    }
}

namespace {
// A pooled effect at a bubble that scrolls with the board: under the board's container rather than the cell, whose
// scale is the cell's shape.
void effect_at(mainscript& level, const std::string& name, ball& bubble) {
    if (name.empty() || !Templates::exists(name)) return;
    Object& effect = Pool::spawn(name, level.Balls ? level.Balls.get() : nullptr);
    effect.set_position(bubble.object().position());
    effect.set_active(true);
    level.start_routine(level.DelaydestroyPop(effect, kEffectSeconds));
}
}  // namespace

void mainscript::RandomBallEffect(ball& bubble) {
    effect_at(*this, randomEffect, bubble);
}

void mainscript::changMalEffect(ball& bubble) {
    effect_at(*this, malEffect, bubble);
}

void mainscript::darkcloudchange() {
    if (!from_level(kDarkCloudsFrom)) return;
    for (const Ref<Object>& child : children_of(Balls)) {
        if (!child || !child->compare_tag("dark_cloud") || !active_on_board(*child) || child->child_count() == 0)
            continue;
        if (auto* cloud = child->child(0).get<darkcloud>()) cloud->changeState();
    }
}

Routine mainscript::IESendChangeBallGhost() {
    co_await seconds(kGhostDelay);
    creatorBall* builder = creatBall ? creatBall.get() : creatorBall::Instance.get();
    if (builder && !builder->ballGhost.empty()) builder->SendChangeSttBallGhost();
}

void mainscript::delaymalball() {
    if (!from_level(kMalFrom)) return;
    int played = 0;
    for (const Ref<Object>& child : children_of(Balls)) {
        ball* b = child ? child->get<ball>() : nullptr;
        if (!b || !active_on_board(*child)) continue;
        if (b->mainColor != BallColor::ball_mal_on && b->mainColor != BallColor::ball_mal_off) continue;
        const bool on = b->mainColor == BallColor::ball_mal_on;
        b->InitBall(on ? BallColor::ball_mal_off : BallColor::ball_mal_on, "mal switch");
        changMalEffect(*b);
        change_clip(played);
    }
}

// The kind changes directly and the kind record stays: a closed mask's tag carries "_mask", so its colour does not
// match it; an open one wears the plain colour's tag.
void mainscript::delaymaskball() {
    if (!from_level(kMasksFrom)) return;
    int played = 0;
    for (const Ref<Object>& child : children_of(Balls)) {
        ball* b = child ? child->get<ball>() : nullptr;
        if (!b || kind(*b) < kMaskFirst || kind(*b) > kMaskLast || !active_on_board(*child)) continue;
        change_clip(played);
        std::string tag = child->tag();
        if (const size_t at = tag.find(kMaskSuffix); tag.find("mask") != std::string::npos) {
            if (at != std::string::npos) tag.erase(at, kMaskSuffix.size());
            b->mainColor = static_cast<BallColor>(kind(*b) + 1);
        } else {
            tag += kMaskSuffix;
            b->mainColor = static_cast<BallColor>(kind(*b) - 1);
        }
        child->set_tag(tag);
        if (auto* mask = child->get_in_children<ballmask>(true)) mask->changeState();
    }
}

void mainscript::changeMalBall() {
    after(kMalDelay, &mainscript::delaymalball);
}

void mainscript::ChangeMask() {
    after(kMaskDelay, &mainscript::delaymaskball);
}

void mainscript::CheckConvelvoBall() {
    creatorBall* builder = creatBall ? creatBall.get() : creatorBall::Instance.get();
    if (!builder) return;
    const auto plants = builder->ballConvolve;
    for (const Ref<ball>& plant : plants)
        if (plant && plant->isActiveConvolve) plant->ConvolveOn();
}

void mainscript::SpawnBalloonDie(glm::vec3 pos, BallColor color) {
    if (balloonDie.empty() || !Templates::exists(balloonDie)) return;
    Object& burst = Pool::spawn(balloonDie);
    burst.set_position(pos);
    burst.set_rotation(0);
    burst.set_active(true);
    if (auto* die = burst.get<BalloonDie>()) die->Init(color);
}

}  // namespace gb
