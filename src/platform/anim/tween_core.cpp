/*
 * Moves tweens on each frame and writes the values they reach into object properties. The runner
 * calls advance, which sums the clock, waits out the delay and hands the rest to go_to; that
 * splits the time into passes and calls seek, where PropertyTween does the writing. A tween ends
 * by setting finished, and the runner drops it after the pass over its list. Begun tweens are also
 * indexed by owner, so that a starting one can stop older ones on the same property.
 */
#include "platform/anim/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/errors.h"
#include "platform/core/loop.h"
#include "platform/core/time.h"

namespace gb::detail {

namespace {
constexpr int kMaxPassesCrossed = 2;  // a long frame over many short passes only finishes the last ones

int pass_count(const TweenOptions& options) {
    return options.loops == 0 ? 1 : options.loops;
}
}  // namespace

float TweenCore::total_duration() const {
    const int loops = pass_count(options);
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration() * static_cast<float>(loops);
}

// Reports whatever the callback throws, so that one failing callback does not keep the runner from
// advancing the tweens after it.
void TweenCore::call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (...) {
        Object* target = owner.get();
        report_error(std::string("tween ") + what + " on " + (target ? target->path() : "a destroyed object"),
                     std::current_exception());
    }
}

TweenCore::~TweenCore() {
    TweenRunner::forget(*this);
}

void TweenCore::start_if_due() {
    if (m_begun) return;
    // Set before on_start runs, so that completing the tween from that callback does not begin it
    // again.
    m_begun = true;
    // Older tweens stop first: an additive one takes its offset out of the property, and begin
    // reads the property after that.
    if (!nested) TweenRunner::replace(*this);
    begin();
    call(on_start, "start");
}

void TweenCore::advance(float dt) {
    if (finished || paused) return;
    if (!owner) {
        finished = true;
        return;
    }
    m_elapsed += dt;
    if (!m_begun && m_elapsed < options.delay) return;
    start_if_due();
    go_to(m_elapsed - options.delay);
}

void TweenCore::go_to(float time) {
    if (finished) return;
    if (!owner) {
        finished = true;
        return;
    }
    start_if_due();
    const float d = duration();
    const int loops = pass_count(options);
    const bool yoyo = options.loop_type == LoopType::Yoyo;
    auto forward = [&](int pass) { return !(yoyo && pass % 2 == 1); };
    // A zero length ignores loops, even endless ones, and must not reach the divisions by d.
    // PropertyTween::seek takes it as fraction 1, so seek(0) lands on the end value.
    if (d <= 0) {
        seek(0);
        finished = true;
        call(on_update, "update");
        call(on_complete, "completion");
        return;
    }
    const bool done = loops > 0 && time >= d * static_cast<float>(loops);
    // The end is pinned to the last pass at full length, however late the frame. A yoyo of 2 loops
    // ends in pass 1 at d - d = 0, the start value.
    const int pass = done ? loops - 1 : static_cast<int>(std::floor(time / d));
    const float within = done ? d : time - static_cast<float>(pass) * d;
    if (m_position >= 0) {
        // Finish the passes left behind, so that sequences fire their callbacks and land on their ends.
        int previous = std::min(static_cast<int>(std::floor(m_position / d)), pass);
        // With passes of 0.5, a step from 0.2 to 3.2 goes from pass 0 to pass 6: previous rises to
        // 4, passes 4 and 5 are finished, and the last seek is to 0.2.
        previous = std::max(previous, pass - kMaxPassesCrossed);
        for (int p = previous; p < pass; ++p) seek(forward(p) ? d : 0);
    }
    seek(forward(pass) ? within : d - within);
    m_position = time;
    call(on_update, "update");
    if (done) {
        finished = true;
        call(on_complete, "completion");
    }
}

void TweenCore::finish_now(bool fire_complete) {
    if (finished) return;
    if (!fire_complete || !owner) {
        finished = true;
        return;
    }
    start_if_due();
    const float total = total_duration();
    // An infinite time has no pass number, so an endless tween lands on the end of a forward pass
    // instead, without on_update.
    if (std::isinf(total)) {
        seek(duration());
        finished = true;
        call(on_complete, "completion");
    } else {
        go_to(total);
    }
}

// m_begun and the start value stay, so the next go_to replays without begin or on_start. The -1
// makes it skip finishing earlier passes.
void TweenCore::reset_to_unstarted() {
    finished = false;
    m_position = -1;
}

void PropertyTween::begin() {
    if (!owner) return;
    m_from = fixed_from ? *fixed_from : property.get();
    m_to = options.relative ? m_from + to : to;
    m_applied = glm::vec4(0);
    if (prepare) prepare(additive ? glm::vec4(0) : m_from);
}

void TweenCore::stop() {
    if (finished) return;
    withdraw();
    finished = true;
}

void PropertyTween::withdraw() {
    if (!additive || !owner) return;
    property.set(property.get() - m_applied);
    m_applied = glm::vec4(0);
}

void PropertyTween::seek(float t) {
    if (!owner) return;
    const float u = seconds > 0 ? std::clamp(t / seconds, 0.0f, 1.0f) : 1.0f;
    if (shape && additive) {
        const glm::vec4 offset = shape(glm::vec4(0), u);
        // With the property at 5, the last offset 1 and the new one 3, this sets 7; whatever a
        // move added in between stays in.
        property.set(property.get() + offset - m_applied);
        m_applied = offset;
        return;
    }
    if (shape) {
        property.set(shape(m_from, u));
        return;
    }
    const float k = ease(options.ease, u);
    property.set(m_from + (m_to - m_from) * k);
}

std::vector<std::shared_ptr<TweenCore>>& TweenRunner::running() {
    static std::vector<std::shared_ptr<TweenCore>> list;
    return list;
}

void TweenRunner::add(std::shared_ptr<TweenCore> tween) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Loop::add_system(Loop::Stage::Animate, "tweens", &TweenRunner::run);
    }
    running().push_back(std::move(tween));
}

std::unordered_multimap<const Object*, TweenCore*>& TweenRunner::begun_by_owner() {
    // Never freed: tweens still running at exit leave it as they go.
    static auto* index = new std::unordered_multimap<const Object*, TweenCore*>;
    return *index;
}

void TweenRunner::forget(TweenCore& tween) {
    if (!tween.begun_under) return;
    auto [from, to] = begun_by_owner().equal_range(tween.begun_under);
    for (auto it = from; it != to; ++it)
        if (it->second == &tween) {
            begun_by_owner().erase(it);
            break;
        }
    tween.begun_under = nullptr;
}

// A scene that starts a thousand tweens at once looked through all of them for each: only the owner's are looked at.
void TweenRunner::replace(TweenCore& starting) {
    // Value tweens and sequences have no property that another tween could take over.
    if (starting.channel == TweenChannel::Value || starting.channel == TweenChannel::Sequence) return;
    const Object* owner = starting.owner.get();
    std::vector<TweenCore*> older;
    auto [from, to] = begun_by_owner().equal_range(owner);
    for (auto it = from; it != to; ++it) {
        TweenCore* tween = it->second;
        if (tween != &starting && !tween->finished && !tween->nested && tween->begun() &&
            covers(starting.channel, tween->channel) && tween->owner == starting.owner)
            older.push_back(tween);
    }
    for (TweenCore* tween : older) tween->stop();
    if (owner && !starting.begun_under) {
        starting.begun_under = owner;
        begun_by_owner().emplace(owner, &starting);
    }
}

void TweenRunner::run() {
    auto& list = running();
    // Tweens made during this pass start on the next frame.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy keeps the tween alive, and indexing stays valid when a callback adds tweens and
        // the list reallocates.
        std::shared_ptr<TweenCore> tween = list[i];
        if (tween->nested) continue;
        tween->advance(tween->options.unscaled ? Time::unscaled_delta : Time::delta);
    }
    std::erase_if(list, [](const auto& t) {
        if (!t->finished && !t->nested) return false;
        // A handle may keep the tween alive after it leaves the list, so its index entry goes now
        // rather than in the destructor.
        forget(*t);
        return true;
    });
}

}  // namespace gb::detail
