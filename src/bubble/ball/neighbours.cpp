// A board bubble's neighbours, the hit ripple that pushes them when a shot lands, and small list helpers.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "platform/anim/tween.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"

namespace gb {

namespace {
constexpr float kNeighbourRadius = 0.45f;
constexpr size_t kMostNeighbours = 6;
constexpr float kRippleRadius = 0.5f;
constexpr size_t kMostRippling = 50;
constexpr float kRipplePush = 0.15f;
constexpr float kSpecialRadius = 0.4f;
constexpr float kReseatRadius = 0.45f;
constexpr float kReseatGrowth = 0.25f;
constexpr float kReseatSeconds = 0.3f;

constexpr std::array<std::string_view, 20> kSpecialTags = {
    "holo_clean",  "balloon_yellow", "item_tree", "cloud",         "balloon_red", "Rainbow",  "dark_cloud",
    "ball_mal_on", "balloon_violet", "bubble",    "balloon_pink",  "convolve",    "turtle",   "balloon_blue",
    "item_sun",    "item_water",     "die",       "balloon_green", "mal",         "item_fire"};

// The world offsets a ripple has given a bubble's visuals. Each visual is moved by what it has not yet been given,
// so that a visual made during the ripple, and the snap's punch running on the same visuals, keep their own places.
class RippleLook {
public:
    // Moves each visual so that it stands push (in the bubble's parent's frame) off its place.
    void show(Object& bubble, glm::vec2 push) {
        const Object* parent = bubble.parent();
        if (!parent) return;
        const glm::vec2 rest = bubble.local_position();
        const glm::vec2 offset = parent->transform_point(rest + push) - parent->transform_point(rest);
        for (Object* visual : bubble.children()) {
            auto given = std::ranges::find_if(m_moved, [&](const Moved& m) { return m.visual.get() == visual; });
            if (given == m_moved.end()) given = m_moved.insert(m_moved.end(), {Ref<Object>(visual), glm::vec2(0)});
            visual->set_position(glm::vec2(visual->position()) + offset - given->offset);
            given->offset = offset;
        }
    }

private:
    struct Moved {
        Ref<Object> visual;
        glm::vec2 offset;
    };
    std::vector<Moved> m_moved;
};

glm::vec2 turned_clockwise(glm::vec2 v, float degrees) {
    const float r = glm::radians(-degrees), c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

void ball::connectNearBalls() {
    nearBalls.clear();
    for (const Ref<Collider>& c :
         Physics::overlap_circle_all(object().position(), kNeighbourRadius, ball_rules::ball_mask())) {
        if (!c || &c->object() == &object()) continue;
        if (nearBalls.size() < kMostNeighbours) nearBalls.emplace_back(&c->object());
    }
}

bool ball::CheckNearestBallsSpecial() const {
    for (const Ref<Collider>& c :
         Physics::overlap_circle_all(object().position(), kSpecialRadius, ball_rules::ball_mask()))
        if (c && std::ranges::find(kSpecialTags, c->object().tag()) != kSpecialTags.end()) return true;
    return false;
}

void ball::PlayHitAnim(glm::vec3 newBallPos, std::vector<Ref<Object>>& animTable) {
    const auto found = Physics::overlap_circle_all(object().position(), kRippleRadius, ball_rules::ball_mask());
    for (const Ref<Collider>& c : found) {
        if (!c) continue;
        Object& other = c->object();
        if (findInArray(animTable, &other) || &other == &object() || animTable.size() >= kMostRippling) continue;
        ball* b = other.get<ball>();
        if (!b || b->animStarted) continue;
        b->PlayHitAnimCor(newBallPos, kRipplePush, animTable);
        b->PlayHitAnim(newBallPos, animTable);
    }
    if (found.empty() || !found.front() || findInArray(animTable, &object()) || animStarted ||
        animTable.size() >= kMostRippling)
        return;
    const glm::vec3 first = found.front()->object().position();
    PlayHitAnimCor(first, 0, animTable);
    PlayHitAnim(first, animTable);
}

void ball::PlayHitAnimCor(glm::vec3 newBallPos, float force, std::vector<Ref<Object>>& animTable) {
    animStarted = true;
    animTable.emplace_back(&object());
    if (object().compare_tag("chicken")) return;
    start_routine(IEHitAnim(newBallPos, force));
}

void ball::PlayHitAnimCorStart(glm::vec3 newBallPos, float force, std::vector<Ref<Object>>& animTable) {
    if (animStarted) return;
    PlayHitAnimCor(newBallPos, force, animTable);
    PlayHitAnim(newBallPos, animTable);
}

// The ripple is a look: it moves the bubble's visuals and leaves the bubble, and so its colliders, on its cell. The
// next shot may be aimed while the board still ripples, and its aim line, its aim lock and its flight each see the
// board a frame or more apart: a bubble that moved between them would show the line ending on one bubble and stop
// the shot on another.
Routine ball::IEHitAnim(glm::vec3 newBallPos, float force) {
    co_await physics_step();
    const glm::vec2 here = object().position();
    force += 1 / glm::distance(here, glm::vec2(newBallPos));
    glm::vec2 direction = here - glm::vec2(newBallPos);
    Object* parent = object().parent();
    if (!parent) {
        animStarted = false;
        co_return;
    }
    if (Object* grand = parent->parent()) {
        float turn = std::fmod(grand->rotation(), 360.0f);
        if (turn < 0) turn += 360;
        direction = turned_clockwise(direction, turn);
    }
    direction = ball_rules::normalized(direction);
    const glm::vec2 push = direction * force / 10.0f;  // in the parent's frame, as the bubble's own place
    const float speed = force * 5;
    RippleLook look;
    // Out to the farthest push and back, each leg at the same pace.
    for (const bool out : {true, false}) {
        const double began = Time::time;
        for (float covered = 0; covered < 1 && !std::isnan(push.x);) {
            covered = static_cast<float>(Time::time - began) * speed;
            if (falling) co_return;
            const float share = std::clamp(covered, 0.0f, 1.0f);
            look.show(object(), push * (out ? share : 1 - share));
            co_await end_of_frame();
        }
    }
    look.show(object(), glm::vec2(0));
    animStarted = false;
}

bool ball::findInArray(const std::vector<Ref<Object>>& list, const Object* obj) {
    return std::ranges::any_of(list, [&](const Ref<Object>& o) { return o && o.get() == obj; });
}

std::vector<Ref<Object>>& ball::addFrom(const std::vector<Ref<Object>>& b, std::vector<Ref<Object>>& b2) {
    for (const Ref<Object>& o : b)
        if (o && !findInArray(b2, o.get())) b2.push_back(o);
    return b2;
}

Ref<Object> ball::FindInList(const std::vector<Ref<Object>>& list, const Object* obj) {
    return findInArray(list, obj) ? Ref<Object>(const_cast<Object*>(obj)) : Ref<Object>();
}

void ball::CheckChangeBallGhost() {
    auto* creator = creatorBall::Instance.get();
    if (!creator) return;
    creator->EnableGridColliders();
    // A shot that took a cell before its turn ended gives it up first, and being nearest finds it again: moved on to
    // a neighbour, it would leave the cell naming a bubble that is no longer there.
    if (Box* own = mesh ? mesh->get<Box>() : nullptr; own && own->Busy().get() == &object()) own->Busy({});
    const glm::vec2 from = object().position();
    float reach = 0;
    for (const Ref<Box>& square : creator->squares)
        if (square) reach = std::max(reach, glm::distance(glm::vec2(square->object().position()), from) + 0.5f);
    // On a board with no free cell the search ends at the board's edge and the bubble stays where it is. The radius
    // is worked out from the step, so that no rounding builds up from one ring to the next.
    auto radius_at = [](int step) { return kReseatRadius + static_cast<float>(step) * kReseatGrowth; };
    for (int step = 0; radius_at(step) <= reach + kReseatGrowth; ++step) {
        const float radius = radius_at(step);
        Box* free = nullptr;
        for (const Ref<Collider>& c : Physics::overlap_circle_all(from, radius, ball_rules::kCellMask))
            if (Box* cell = c ? c->object().get<Box>() : nullptr; cell && !cell->Busy()) {
                free = cell;
                break;
            }
        if (!free) continue;
        free->Busy(Ref<Object>(&object()));
        mesh = Ref<Object>(&free->object());
        // Towards the cell wherever it goes: the board may scroll in the same turn, and a move to where the
        // cell stood would leave the bubble off its cell, apart from the neighbours that hold it.
        const glm::vec3 offset = object().position() - free->object().position();
        tween::value(object(), 1.0f, 0.0f, kReseatSeconds,
                     [self = Ref<Object>(&object()), cell = Ref<Object>(&free->object()), offset](float left) {
                         if (self && cell) self->set_position(cell->position() + offset * left);
                     },
                     {.ease = Ease::Linear});
        break;
    }
    creator->OffGridColliders();
}

}  // namespace gb
