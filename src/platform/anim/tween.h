#pragma once
// Tweens: a property of a scene object moved from its value to an end value over seconds of game time.
//
//     tween::move(icon, target.position(), 1, {.ease = Ease::InOutCubic}).on_complete([this] { Arrived(); });
//     tween::scale(panel, 0, 0.3f, {.delay = 0.1f});
//
// A tween runs on the Animate stage and dies with the object it drives (or, for value tweens, its owner); it goes
// on while the object is inactive. A new tween of a property (position, scale, rotation, alpha, colour, fill, camera
// size) replaces the earlier one on that object when its delay ends, and takes its start value then. Value tweens
// replace nothing. Lengths are world units, angles degrees, and rotations are not wrapped (0 to 360 is a turn).

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/anim/ease.h"
#include "platform/render/color.h"

namespace gb {

class Object;

enum class LoopType { Restart, Yoyo };

struct TweenOptions {
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // passes; -1 for ever
    LoopType loop_type = LoopType::Restart;
    bool relative = false;  // the end value is an offset from the start value
    bool unscaled = false;  // real time: runs on while the game is paused
};

// What a tween drives; one tween of each per object at a time. A tween of the whole position also replaces those of
// one axis; punches and shakes have channels of their own, so that they shake what moves without stopping it.
enum class TweenChannel : uint8_t {
    Position,
    PositionX,
    PositionY,
    Scale,
    Rotation,
    Alpha,
    Color,
    Fill,
    Size,
    Value,
    Sequence,
    PunchPosition,
    PunchScale,
    PunchRotation
};
// Whether a new tween on `newer` replaces (or a kill of it ends) one on `older`.
constexpr bool covers(TweenChannel newer, TweenChannel older) {
    return newer == older ||
           (newer == TweenChannel::Position && (older == TweenChannel::PositionX || older == TweenChannel::PositionY));
}

namespace detail {
class TweenCore;
}

// A handle to a running tween. An empty or finished handle ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}

    // Waiting for its delay, running or paused: neither completed nor killed.
    bool active() const;
    bool paused() const;
    // Stops where it is; no completion.
    void kill();
    // Jumps to the end and fires the completion.
    void complete();
    void pause();
    void play();

    // At the end of the delay; on every step after the value is set; once at the end.
    Tween& on_start(std::function<void()> fn);
    Tween& on_update(std::function<void()> fn);
    Tween& on_complete(std::function<void()> fn);
    // A fixed start value instead of the value at the end of the delay.
    Tween& from(float value);
    Tween& from(glm::vec2 value);
    Tween& from(glm::vec3 value);
    Tween& from(Color value);

    const std::shared_ptr<detail::TweenCore>& core() const { return m_core; }

private:
    std::shared_ptr<detail::TweenCore> m_core;
};

namespace tween {

Tween move(Object& object, glm::vec3 to, float seconds, TweenOptions options = {});
Tween move(Object& object, glm::vec2 to, float seconds, TweenOptions options = {});
Tween move_local(Object& object, glm::vec3 to, float seconds, TweenOptions options = {});
Tween move_local(Object& object, glm::vec2 to, float seconds, TweenOptions options = {});
// One coordinate, the others left as they are when the tween starts.
Tween move_x(Object& object, float to, float seconds, TweenOptions options = {});
Tween move_y(Object& object, float to, float seconds, TweenOptions options = {});
Tween move_local_x(Object& object, float to, float seconds, TweenOptions options = {});
Tween move_local_y(Object& object, float to, float seconds, TweenOptions options = {});
Tween scale(Object& object, glm::vec2 to, float seconds, TweenOptions options = {});
Tween scale(Object& object, float to, float seconds, TweenOptions options = {});
Tween rotate(Object& object, float degrees, float seconds, TweenOptions options = {});
Tween rotate_local(Object& object, float degrees, float seconds, TweenOptions options = {});
// Through the object's Fadable, else its Tintable; an empty handle and a log line when it has neither.
Tween fade(Object& object, float alpha, float seconds, TweenOptions options = {});
Tween color(Object& object, Color to, float seconds, TweenOptions options = {});
Tween fill(Object& object, float amount, float seconds, TweenOptions options = {});
// A Zoomable on the object (a camera).
Tween ortho_size(Object& object, float size, float seconds, TweenOptions options = {});

// Values handed to a function each step; they die with owner.
Tween value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply,
            TweenOptions options = {});
Tween value(Object& owner, glm::vec2 from, glm::vec2 to, float seconds, std::function<void(glm::vec2)> apply,
            TweenOptions options = {});
Tween value(Object& owner, glm::vec3 from, glm::vec3 to, float seconds, std::function<void(glm::vec3)> apply,
            TweenOptions options = {});
Tween value(Object& owner, Color from, Color to, float seconds, std::function<void(Color)> apply,
            TweenOptions options = {});

// Punches swing out by amount and back, vibrato half-swings in all, and end exactly at rest. With elasticity
// below 1 the swings back past rest are smaller. Shakes jump about their rest by up to strength, easing off.
struct PunchOptions {
    int vibrato = 10;
    float elasticity = 1;
};
Tween punch_position(Object& object, glm::vec2 amount, float seconds, PunchOptions punch = {},
                     TweenOptions options = {});
Tween punch_scale(Object& object, glm::vec2 amount, float seconds, PunchOptions punch = {}, TweenOptions options = {});
Tween punch_rotation(Object& object, float degrees, float seconds, PunchOptions punch = {}, TweenOptions options = {});
Tween shake_position(Object& object, glm::vec2 strength, float seconds, int vibrato = 10, TweenOptions options = {});
Tween shake_rotation(Object& object, float degrees, float seconds, int vibrato = 10, TweenOptions options = {});

// Moves through the points along a Catmull-Rom spline from where the object is, at an even speed.
Tween path(Object& object, std::vector<glm::vec3> points, float seconds, TweenOptions options = {});
Tween path_local(Object& object, std::vector<glm::vec3> points, float seconds, TweenOptions options = {});

// Ends tweens on the object: all of them, or those of one channel; with complete, they jump to their ends and
// fire their completions.
void kill(Object& object, bool complete = false);
void kill(Object& object, TweenChannel channel, bool complete = false);
// Running or waiting tweens on the object.
size_t count(const Object& object);

}  // namespace tween
}  // namespace gb
