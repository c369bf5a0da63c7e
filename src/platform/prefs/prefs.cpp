/*
 * Serves typed reads and writes of saved values from one shared store and decides when changes are
 * written out. The setters touch only the store. Opening a file registers a save stage with the
 * loop, which writes pending changes after a flush request, a scene change or a passed interval,
 * or while in the background. Before the first open and after a close, a store made without a file
 * stands in, so calls work at any time.
 */
#include "platform/prefs/prefs.h"

#include <memory>
#include <unordered_set>

#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/prefs/store.h"
#include "platform/system/save_folder.h"

namespace gb {

namespace {
constexpr double kWriteInterval = 1.0;  // real seconds between writes of changes nobody flushed
constexpr const char* kSaveSystem = "prefs";

struct State {
    std::unique_ptr<PrefsStore> store = std::make_unique<PrefsStore>();
    bool flush_requested = false;
    bool failing = false;
    double last_try = 0;
    // Only compared, never dereferenced, so it may outlive its scene. The name is kept too, as a
    // new scene can take the same address.
    const Scene* scene = nullptr;
    std::string scene_name;
    std::unordered_set<std::string> misread;  // keys of another kind already logged since the store opened
};

State& state() {
    static State s;
    return s;
}

// Updates the record as it compares, so a change is reported once; the first call reports none.
bool scene_changed() {
    auto& s = state();
    const Scene& now = Scenes::active();
    const bool changed = s.scene && (s.scene != &now || s.scene_name != now.name());
    s.scene = &now;
    s.scene_name = now.name();
    return changed;
}

void save_stage() {
    auto& s = state();
    // Runs before the early return so that a scene change with nothing pending is used up and does
    // not trigger a write later.
    const bool new_scene = scene_changed();
    if (!s.store->pending()) {
        s.flush_requested = false;
        return;
    }
    const bool asked = s.flush_requested || new_scene;
    const bool interval_passed = Time::unscaled_time - s.last_try >= kWriteInterval;
    // A failed write waits its turn rather than hammering a full disk every frame; going to the background may be
    // the last chance, so that always tries.
    const bool due = s.failing ? interval_passed : asked || interval_passed;
    if (!due && !Loop::in_background()) return;
    // Set on success as well: after a write at 10.0, a change at 10.4 goes out at 11.0 unless
    // something asks sooner, while a change at 15.0 goes out at once.
    s.last_try = Time::unscaled_time;
    s.failing = !s.store->write();
    if (!s.failing) s.flush_requested = false;
}

// The names must follow the order of PrefValue's alternatives, as index() picks them.
const char* kind_name(const PrefValue& value) {
    constexpr const char* kNames[] = {"an integer", "a number", "a text"};
    return kNames[value.index()];
}

// Kinds are not converted: an integer read as a number gives nullopt and so the caller's fallback.
// The set lets each key be logged once, not at every read.
template <class T>
std::optional<T> typed(std::string_view key) {
    auto& s = state();
    const PrefValue* value = s.store->get(key);
    if (!value) return std::nullopt;
    if (const T* held = std::get_if<T>(value)) return *held;
    if (s.misread.emplace(key).second)
        log::error("saved value {} holds {} where {} is read; its default is used", key, kind_name(*value),
                   kind_name(PrefValue(T{})));
    return std::nullopt;
}
}  // namespace

void Prefs::open() {
    SaveFolder::make();
    open(SaveFolder::file(kFileName));
}

void Prefs::open(const std::filesystem::path& file) {
    auto& s = state();
    s.store.reset();  // lets go of an earlier file first: it may be this one
    s.store = std::make_unique<PrefsStore>(file);
    s.failing = false;
    s.misread.clear();
    Loop::add_system(Loop::Stage::Save, kSaveSystem, save_stage);
}

// The flush request and failure mark go with the old store, so they cannot affect a file opened
// later.
void Prefs::close() {
    auto& s = state();
    s.store = std::make_unique<PrefsStore>();
    s.flush_requested = false;
    s.failing = false;
    s.misread.clear();
    Loop::remove_system(kSaveSystem);
}

int32_t Prefs::get_int(std::string_view key, int32_t fallback) {
    return typed<int32_t>(key).value_or(fallback);
}
float Prefs::get_float(std::string_view key, float fallback) {
    return typed<float>(key).value_or(fallback);
}
std::string Prefs::get_text(std::string_view key, std::string_view fallback) {
    auto value = typed<std::string>(key);
    return value ? std::move(*value) : std::string(fallback);
}

// Returns a copy, so the caller holds no pointer into the store.
std::optional<PrefValue> Prefs::get(std::string_view key) {
    const PrefValue* value = state().store->get(key);
    return value ? std::optional<PrefValue>(*value) : std::nullopt;
}

bool Prefs::has(std::string_view key) {
    return state().store->get(key) != nullptr;
}

void Prefs::set_int(std::string_view key, int32_t value) {
    set(key, value);
}
void Prefs::set_float(std::string_view key, float value) {
    set(key, value);
}
void Prefs::set_text(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}
void Prefs::set(std::string_view key, PrefValue value) {
    state().store->set(key, std::move(value));
}
void Prefs::erase(std::string_view key) {
    state().store->erase(key);
}
void Prefs::erase_all() {
    state().store->erase_all();
}

// Only leaves a mark for the save stage, so many calls in one frame cost at most one write there.
void Prefs::flush() {
    state().flush_requested = true;
}
bool Prefs::write_now() {
    return state().store->write();
}
bool Prefs::in_memory_only() {
    return state().store->in_memory_only();
}
// The reference is good until the next open or close, as both replace the store.
PrefsStore& Prefs::store() {
    return *state().store;
}

}  // namespace gb
