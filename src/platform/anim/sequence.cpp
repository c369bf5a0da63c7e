/*
 * Lays tweens and callbacks on one time line and plays it as a single tween. The building calls
 * put items into a SequenceCore sorted by place, while end and last_start remember where the next
 * append and join go. The core goes to TweenRunner on construction; from then on seek turns the
 * sequence's time into each item's local time. m_last, the time of the previous seek, gives the
 * direction and tells which callbacks are due.
 */
#include "platform/anim/sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/tween_core.h"
#include "platform/base/log.h"

namespace gb {

namespace detail {

class SequenceCore : public TweenCore {
public:
    struct Item {
        float at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    std::vector<Item> items;  // by place, in the order added
    float end = 0;            // where append puts the next item
    float last_start = 0;     // where join puts it

    void add(float at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
        Item item{at, std::move(tween), std::move(callback)};
        // upper_bound lands behind items with the same place, so two callbacks at 1.0 run in the
        // order they were added.
        auto it = std::upper_bound(items.begin(), items.end(), at, [](float t, const Item& i) { return t < i.at; });
        items.insert(it, std::move(item));
    }

    static float length(const Item& item) {
        if (!item.tween) return 0;
        const float total = item.tween->total_duration();
        // An endless tween counts as one pass; an infinite length would push end, and with it the
        // next append, to infinity.
        return std::isinf(total) ? item.tween->duration() : total;
    }

    float duration() const override {
        float d = end;
        for (auto& item : items) d = std::max(d, item.at + length(item));
        return d;
    }
    void begin() override {}

    void seek(float t) override {
        // Rewinding puts m_last before t, so a restart loop goes on in the forward branch.
        if (t < m_last && options.loop_type == LoopType::Restart) rewind();
        if (t >= m_last) {
            for (auto& item : items) {
                if (item.callback) {
                    // The start is excluded and the end included: a seek from 0.4 to 1.0 fires a
                    // callback at 1.0, and the next seek from 1.0 does not repeat it.
                    if (m_last < item.at && item.at <= t) guarded(where(), item.callback);
                    continue;
                }
                if (!item.tween) continue;
                const float local = t - item.at;
                // A tween not yet reached stays unstarted; one already begun is still driven after
                // its end, clamped to its last value.
                if (local >= 0 || item.tween->begun()) item.tween->go_to(std::clamp(local, 0.0f, length(item)));
            }
        } else {
            // Backwards the latest items go first, so an earlier tween of the same property has
            // the last word. Callbacks stay silent.
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                if (!it->tween || !it->tween->begun()) continue;
                it->tween->reset_to_unstarted();
                it->tween->go_to(std::clamp(t - it->at, 0.0f, length(*it)));
            }
        }
        m_last = t;
    }

private:
    std::string where() const {
        Object* target = owner.get();
        return "sequence callback on " + (target ? target->path() : std::string("a destroyed object"));
    }

    // A new pass: every tween back to its start, and callbacks armed again.
    void rewind() {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!it->tween || !it->tween->begun()) continue;
            it->tween->seek(0);
            it->tween->reset_to_unstarted();
        }
        m_last = -1;
    }

    float m_last = -1;
};

}  // namespace detail

Sequence::Sequence(Object& owner, TweenOptions options) : m_core(std::make_shared<detail::SequenceCore>()) {
    m_core->owner = Ref<Object>(owner);
    m_core->channel = TweenChannel::Sequence;
    m_core->options = options;
    m_core->options.ease = Ease::Linear;
    detail::TweenRunner::add(m_core);
}

Sequence& Sequence::insert(float at, const Tween& tween) {
    auto core = tween.core();
    if (!core) return *this;
    if (m_core->begun()) {
        log::warn("a tween was added to a running sequence on {}; it is ignored",
                  m_core->owner ? m_core->owner->path() : "?");
        return *this;
    }
    core->nested = true;
    // The delay moves into the place: at 1 with delay 0.5 and length 2, the tween starts at 1.5
    // and end becomes 3.5 at least.
    const float place = at + core->options.delay;
    core->options.delay = 0;
    m_core->last_start = place;
    m_core->end = std::max(m_core->end, place + detail::SequenceCore::length({0, core, {}}));
    m_core->add(place, std::move(core), {});
    return *this;
}

Sequence& Sequence::append(const Tween& tween) {
    return insert(m_core->end, tween);
}

Sequence& Sequence::join(const Tween& tween) {
    const float end = m_core->end;
    insert(m_core->last_start, tween);
    m_core->end = std::max(end, m_core->end);
    return *this;
}

Sequence& Sequence::append_interval(float seconds) {
    m_core->end += seconds;
    return *this;
}

Sequence& Sequence::append_callback(std::function<void()> fn) {
    return insert_callback(m_core->end, std::move(fn));
}

Sequence& Sequence::insert_callback(float at, std::function<void()> fn) {
    // end stays put, so a callback beyond it does not shift the next append; duration still
    // reaches out to it.
    m_core->add(at, nullptr, std::move(fn));
    return *this;
}

Tween Sequence::tween() const {
    return Tween(m_core);
}
float Sequence::duration() const {
    return m_core->duration();
}

}  // namespace gb
