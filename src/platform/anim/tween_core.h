#pragma once
// The inside of tweens and sequences, shared by tween.cpp, sequence.cpp and the runner. Not for game code.

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/anim/tween.h"
#include "platform/core/object.h"

namespace gb::detail {

class TweenCore {
public:
    virtual ~TweenCore();

    Ref<Object> owner;
    TweenChannel channel = TweenChannel::Value;
    TweenOptions options;
    std::function<void()> on_start, on_update, on_complete;
    bool nested = false;  // driven by a sequence rather than by the runner
    bool paused = false;
    bool finished = false;  // completed or killed
    // The owner it is found under among the runner's begun tweens, so that a newer tween of its property finds it
    // without looking through every one; null until it begins.
    const Object* begun_under = nullptr;

    // Length of one pass, seconds.
    virtual float duration() const = 0;
    // The end of the delay: start values are read.
    virtual void begin() = 0;
    // Sets the value at a place in one pass, 0 to duration.
    virtual void seek(float t) = 0;
    // Takes a fixed start value (as vec4) in place of the live one.
    virtual void set_from(glm::vec4) {}
    // Undoes what it alone has added to its property when stopped early; most tweens leave the value as it is.
    virtual void withdraw() {}
    // Ends it without completing it, as a kill or a newer tween of its property does.
    void stop();

    // One pass and all its loops; infinite when looping for ever.
    float total_duration() const;
    // Moves on by dt seconds of its clock: delay, start, loops, callbacks. Used by the runner and sequences.
    void advance(float dt);
    // Goes to a time after the delay, counting loops; for sequences.
    void go_to(float time_after_delay);
    void finish_now(bool fire_complete);
    bool begun() const { return m_begun; }
    void reset_to_unstarted();

private:
    void start_if_due();
    void call(const std::function<void()>& fn, const char* what);

    float m_elapsed = 0;
    float m_position = -1;  // last time after the delay that was applied
    bool m_begun = false;
};

// Applies a vec4 to a property; get reads it.
struct Channel {
    std::function<glm::vec4()> get;
    std::function<void(glm::vec4)> set;
};

class PropertyTween : public TweenCore {
public:
    Channel property;
    glm::vec4 to{0};
    std::optional<glm::vec4> fixed_from;
    float seconds = 0;
    // Custom shape of a pass (punches, shakes, paths): the value at raw time fraction u, from the start value.
    std::function<glm::vec4(glm::vec4 from, float u)> shape;
    // Run at begin, for shapes that need the start value (paths) or a random draw (shakes).
    std::function<void(glm::vec4 from)> prepare;
    // The shape is an offset on top of whatever else moves the property (punches, shakes): each step takes back the
    // last step's offset and adds this one's, so that a move under it goes on.
    bool additive = false;

    float duration() const override { return seconds; }
    void begin() override;
    void seek(float t) override;
    void set_from(glm::vec4 value) override { fixed_from = value; }
    // An additive shape takes back what it added.
    void withdraw() override;

private:
    glm::vec4 m_from{0}, m_to{0};
    glm::vec4 m_applied{0};  // the offset an additive shape has added so far
};

class TweenRunner {
public:
    // Adds a tween to be advanced on the Animate stage.
    static void add(std::shared_ptr<TweenCore> tween);
    // A top-level tween begins: the begun ones of its channel on its object, other than itself, are killed.
    static void replace(TweenCore& starting);
    static std::vector<std::shared_ptr<TweenCore>>& running();
    static void run();

    // Takes a tween out of the begun ones (when it leaves the runner, or is freed).
    static void forget(TweenCore& tween);

private:
    // The begun top-level tweens of the running ones, by owner.
    static std::unordered_multimap<const Object*, TweenCore*>& begun_by_owner();
};

}  // namespace gb::detail
