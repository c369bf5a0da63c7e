#pragma once
// Named sets of tweens on an object, set up by a view and restarted by id ("Open", "Close", "On", "Off",
// "ZoomIn", "ZoomOut"). A restart puts every tween of the id back at its start value and plays it again; the
// start value is the step's `from`, or else what the property held when the id was first played. When every
// tween of a restart has finished, the id's completion listeners run, also on a hidden object. Screens that move
// on at the end of a motion listen here.
//
//     auto& tweens = popup.add<TweenSet>();
//     tweens.add("Open", TweenStep::scale(1, 0.3f, {.ease = Ease::OutBack}).from(0));
//     tweens.on_complete("Close", [&form] { form.Close(); });
//     tweens.restart("Open");

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace gb {

// One tween of a set: what it drives, to what, how long and how.
struct TweenStep {
    enum class Kind { Move, MoveLocal, Scale, Rotate, RotateLocal, Fade, Color, Fill, PunchScale, PunchPosition };

    Kind kind = Kind::Scale;
    glm::vec4 to{0};
    float seconds = 0;
    TweenOptions options;
    std::optional<glm::vec4> start;  // from; else read at the first play
    Ref<Object> target;              // the set's own object when empty

    static TweenStep move(glm::vec3 to, float seconds, TweenOptions options = {});
    static TweenStep move_local(glm::vec3 to, float seconds, TweenOptions options = {});
    static TweenStep scale(glm::vec2 to, float seconds, TweenOptions options = {});
    static TweenStep scale(float to, float seconds, TweenOptions options = {});
    static TweenStep rotate(float degrees, float seconds, TweenOptions options = {});
    static TweenStep rotate_local(float degrees, float seconds, TweenOptions options = {});
    static TweenStep fade(float alpha, float seconds, TweenOptions options = {});
    static TweenStep color(Color to, float seconds, TweenOptions options = {});
    static TweenStep fill(float amount, float seconds, TweenOptions options = {});
    static TweenStep punch_scale(glm::vec2 amount, float seconds, TweenOptions options = {});
    static TweenStep punch_position(glm::vec2 amount, float seconds, TweenOptions options = {});

    TweenStep& from(float value) { return from(glm::vec4(value, 0, 0, 0)); }
    TweenStep& from(glm::vec2 value) { return from(glm::vec4(value, 0, 0)); }
    TweenStep& from(glm::vec3 value) { return from(glm::vec4(value, 0)); }
    TweenStep& from(Color c) { return from(glm::vec4(c.r, c.g, c.b, c.a)); }
    TweenStep& from(glm::vec4 value) {
        start = value;
        return *this;
    }
    TweenStep& on(Object& other) {
        target = Ref<Object>(other);
        return *this;
    }
    // The end value, for views that fit a motion to the screen.
    TweenStep& end(glm::vec4 value) {
        to = value;
        return *this;
    }
};

class TweenSet : public Component {
public:
    TweenSet& add(std::string id, TweenStep step);
    // Listeners run each time all tweens of a restart of the id have finished.
    TweenSet& on_complete(std::string id, std::function<void()> listener);

    // Plays the id's tweens from their start values; an unknown id logs and does nothing.
    void restart(std::string_view id);
    // Jumps the id's running tweens to their ends; the completion runs.
    void complete(std::string_view id);
    // Stops them where they are; no completion.
    void kill(std::string_view id);
    bool playing(std::string_view id) const;
    bool has(std::string_view id) const;
    // The steps of an id, to change an end value before a restart.
    std::vector<TweenStep>* steps(std::string_view id);

protected:
    void on_destroy() override;

private:
    struct Entry {
        std::vector<TweenStep> steps;
        std::vector<std::function<void()>> listeners;
        std::vector<Tween> running;
        int generation = 0;  // of the latest restart; completions of older ones are ignored
        int pending = 0;
    };
    Entry* find(std::string_view id);
    const Entry* find(std::string_view id) const;
    Tween start_step(TweenStep& step, Object& target);
    void finished_one(const std::string& id, int generation);

    std::map<std::string, Entry, std::less<>> m_entries;
};

// Restarts the set's motion of that id; false when there is no set or it has no such motion, so that the caller
// does at once what the motion's end would have done.
bool restart_if_present(TweenSet* set, std::string_view id);
// Shows the set's object and restarts its motion of that id when it has one; nothing for an empty reference.
void open_tween(const Ref<TweenSet>& set, std::string_view id = "Open");

}  // namespace gb
