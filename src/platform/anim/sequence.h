#pragma once
// Sequences: tweens and calls placed on one time line that plays as one tween.
//
//     Sequence seq(popup);
//     seq.append(tween::scale(popup, 1.1f, 0.2f)).append(tween::scale(popup, 1, 0.1f)).append_callback([this] { ... });
//     seq.tween().on_complete(...);
//
// Build it in one go, before the next frame: it starts on the Animate stage like a tween. A tween placed in a
// sequence is driven only by it; its delay shifts its place, and it takes its start value when first reached.
// Loops and yoyo apply to the whole; the options' ease does not.

#include <functional>
#include <memory>

#include "platform/anim/tween.h"

namespace gb {

namespace detail {
class SequenceCore;
}

class Sequence {
public:
    explicit Sequence(Object& owner, TweenOptions options = {});

    // After everything so far.
    Sequence& append(const Tween& tween);
    // At the start of the last appended tween.
    Sequence& join(const Tween& tween);
    Sequence& insert(float at, const Tween& tween);
    Sequence& append_interval(float seconds);
    Sequence& append_callback(std::function<void()> fn);
    Sequence& insert_callback(float at, std::function<void()> fn);

    // The sequence as a tween: kill, complete, pause, callbacks.
    Tween tween() const;
    float duration() const;

private:
    std::shared_ptr<detail::SequenceCore> m_core;
};

}  // namespace gb
