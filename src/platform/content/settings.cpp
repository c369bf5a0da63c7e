/*
 * Holds all settings in one JSON tree, built by laying the file in the save folder over the one
 * from the content, with overlay() laying further objects on top. The first read or overlay loads
 * the tree; calling load() again rebuilds it from the two files and drops earlier overlays. Typed
 * reads share read(), which turns a missing, null or wrongly typed member into the caller's
 * fallback.
 */
#include "platform/content/settings.h"

#include <optional>
#include <set>

#include "platform/base/log.h"
#include "platform/content/json_load.h"
#include "platform/content/resources.h"
#include "platform/system/save_folder.h"

namespace gb {

namespace {
using nlohmann::json;

struct State {
    json root = json::object();
    bool loaded = false;
    std::set<std::string, std::less<>> reported;  // members whose type fault was logged
};

State& state() {
    static State s;
    return s;
}

// Objects merge member by member; other values, arrays and null included, replace what was there.
// Laying {"a":{"y":3}} over {"a":{"x":1,"y":2}} leaves x at 1 and sets y to 3.
void merge(json& into, const json& from) {
    for (const auto& [key, value] : from.items()) {
        if (value.is_object() && into.contains(key) && into[key].is_object()) {
            merge(into[key], value);
        } else {
            into[key] = value;
        }
    }
}

bool overlay_value(const json& value, std::string_view source) {
    if (!value.is_object()) {
        log::error("{}: settings must be a JSON object", source);
        return false;
    }
    merge(state().root, value);
    return true;
}

void ensure_loaded() {
    if (!state().loaded) Settings::load();
}

// Follows the names between dots down the tree: "audio.music" looks up "audio" at the root and
// "music" inside it. The pointer leads into the tree itself, so use it before the next load or
// merge.
const json* member(std::string_view path) {
    ensure_loaded();
    const json* node = &state().root;
    size_t begin = 0;
    while (begin <= path.size()) {
        const size_t dot = std::min(path.find('.', begin), path.size());
        const auto name = path.substr(begin, dot - begin);
        if (!node->is_object()) return nullptr;
        const auto found = node->find(name);
        if (found == node->end()) return nullptr;
        node = &*found;
        // After the last name, dot equals the path's length, so begin lands one beyond it and the
        // loop ends: for "audio.music", begin goes 0, 6, 12 against a length of 11.
        begin = dot + 1;
    }
    return node;
}

void report_type(std::string_view path, const char* wanted) {
    auto& reported = state().reported;
    // One line for each path until the next load(), however often the bad member is read.
    if (reported.contains(path)) return;
    reported.emplace(path);
    log::error("settings {}: {} expected", path, wanted);
}

template <class T, class Check>
T read(std::string_view path, T fallback, const char* wanted, Check is_type) {
    const json* value = member(path);
    // Null counts as unset, so an overlay can bring the fallback back by setting null; has() still
    // reports such a member as present.
    if (!value || value->is_null()) return fallback;
    if (!is_type(*value)) {
        report_type(path, wanted);
        return fallback;
    }
    return value->get<T>();
}
}  // namespace

void Settings::load() {
    auto& s = state();
    s.root = json::object();
    // Stays set even if a file is missing or malformed, so later reads do not go back to the files
    // each time.
    s.loaded = true;
    s.reported.clear();
    if (const auto built = Resources::find(kFileName, std::array<std::string_view, 1>{""})) {
        if (const auto value = read_json_file(*built)) overlay_value(*value, built->string());
    } else {
        log::error("{}: not found in the content", kFileName);
    }
    const auto own = SaveFolder::file(kFileName);
    std::error_code ignored;
    if (std::filesystem::exists(own, ignored))
        if (const auto value = read_json_file(own)) overlay_value(*value, own.string());
}

bool Settings::overlay(std::string_view json_object, std::string_view source) {
    // The files must be in first: a load after this point would reset the root and lose the
    // overlay.
    ensure_loaded();
    const auto value = parse_json(json_object, source);
    return value && overlay_value(*value, source);
}

bool Settings::has(std::string_view path) {
    return member(path) != nullptr;
}

std::string Settings::text(std::string_view path, std::string_view fallback) {
    return read<std::string>(path, std::string(fallback), "a text", [](const json& v) { return v.is_string(); });
}

int64_t Settings::integer(std::string_view path, int64_t fallback) {
    // The JSON form decides: 3 is accepted but 3.0 gives the fallback, while number() takes both.
    return read<int64_t>(path, fallback, "a whole number", [](const json& v) { return v.is_number_integer(); });
}

double Settings::number(std::string_view path, double fallback) {
    return read<double>(path, fallback, "a number", [](const json& v) { return v.is_number(); });
}

bool Settings::flag(std::string_view path, bool fallback) {
    return read<bool>(path, fallback, "true or false", [](const json& v) { return v.is_boolean(); });
}

}  // namespace gb
