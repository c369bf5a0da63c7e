// Reading skeleton files: merging `extends` and `like`, then checking every field, with errors that name the file
// and the field.

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/anim/content_text.h"
#include "platform/anim/skeleton_data.h"
#include "platform/base/log.h"
#include "platform/render/color.h"

namespace gb {

namespace {
using Json = nlohmann::ordered_json;
// Counted in files with the skeleton itself included: parse() puts its own path into the set
// first, so seven bases pass and an eighth fails.
constexpr int kMaxExtends = 8;

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fields are written as paths, so a message reads like "bones[2].at: expected [x, y]". parse()
// catches the fault and adds the file.
[[noreturn]] void fail(const std::string& field, const std::string& what) {
    throw Fault(field + ": " + what);
}

std::string file_of(std::string_view name);

// Reads a base skeleton with its own bases already merged in, deepest first, and with no extends
// key left. The set of paths is shared by all levels of the recursion.
Json read_file(std::string_view name, std::set<std::string>& seen) {
    const std::string path = file_of(name);
    // insert() reports false for a path met before, which stops a loop such as jack extends joe
    // extends jack; the size test stops a chain that is too long.
    if (!seen.insert(path).second || seen.size() > kMaxExtends)
        fail("extends", "\"" + std::string(name) + "\" extends itself");
    auto text = ContentText::read(path);
    if (!text) fail("extends", "cannot read " + path);
    // With exceptions turned off, bad JSON comes back as a discarded value, so it has to be tested
    // before any other use.
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) fail("extends", path + " is not a JSON object");
    if (doc.contains("extends")) {
        if (!doc["extends"].is_string()) fail("extends", "expected a skeleton name");
        Json base = read_file(doc["extends"].get<std::string>(), seen);
        doc.erase("extends");
        // The extending file wins. In a JSON merge patch objects merge key by key, a null removes
        // the base's key and arrays are replaced whole, so a file that gives bones or slots must
        // list them all.
        base.merge_patch(doc);
        return base;
    }
    return doc;
}

float number(const Json& j, const std::string& field) {
    if (!j.is_number()) fail(field, "expected a number");
    return j.get<float>();
}

glm::vec2 point(const Json& j, const std::string& field) {
    if (!j.is_array() || j.size() != 2) fail(field, "expected [x, y]");
    return {number(j[0], field + "[0]"), number(j[1], field + "[1]")};
}

std::string text(const Json& j, const std::string& field) {
    if (!j.is_string()) fail(field, "expected a text");
    return j.get<std::string>();
}

std::optional<std::string> part_name(const Json& j, const std::string& field) {
    if (j.is_null()) return std::nullopt;
    return text(j, field);
}

// Keys: [seconds, value] or [seconds, value, ease]; value read by `value`. A key at 0 with the setup value is put
// first when the track starts later.
template <class ReadValue>
std::vector<Keyframe> keys(const Json& j, const std::string& field, glm::vec4 setup, ReadValue value) {
    // An empty list fails, so front() below and the callers' keys.back() always have a key to
    // read.
    if (!j.is_array() || j.empty()) fail(field, "expected a list of keys");
    std::vector<Keyframe> out;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = field + "[" + std::to_string(i) + "]";
        const Json& key = j[i];
        if (!key.is_array() || key.size() < 2 || key.size() > 3)
            fail(at, "expected [seconds, value] or [seconds, value, ease]");
        Keyframe k;
        k.time = number(key[0], at + "[0]");
        // Two keys may share a time, but none may step back, which lets callers take the last
        // key's time as the track's end.
        if (k.time < 0 || (!out.empty() && k.time < out.back().time)) fail(at + "[0]", "keys must run forward in time");
        // Called once per key and in order; the part track in slot_track() collects its names
        // through this call and depends on that.
        k.value = value(key[1], at + "[1]", i);
        k.ease = Ease::InOutSine;
        if (key.size() == 3) {
            auto e = parse_ease(text(key[2], at + "[2]"));
            if (!e) fail(at + "[2]", "unknown ease \"" + key[2].get<std::string>() + "\"");
            k.ease = *e;
        }
        out.push_back(k);
    }
    // An x track whose first key is at 0.5 gets a key at 0 with value 0 in front, so one key in
    // the file becomes two. slot_track() notices the extra key by the size.
    if (out.front().time > 0) out.insert(out.begin(), Keyframe{0, setup, Ease::Linear});
    return out;
}

const std::map<std::string, BoneChannel> kBoneChannels{
    {"x", BoneChannel::X},         {"y", BoneChannel::Y},           {"rotate", BoneChannel::Rotate},
    {"scale", BoneChannel::Scale}, {"scaleX", BoneChannel::ScaleX}, {"scaleY", BoneChannel::ScaleY}};

// The value a bone channel has when nothing moves it: 0 for offsets and turns, 1 for scales.
float bone_setup(BoneChannel c) {
    return c == BoneChannel::X || c == BoneChannel::Y || c == BoneChannel::Rotate ? 0 : 1;
}

// Fills a SkeletonData from a document whose extends is already merged. It writes straight into
// the target, so a fault leaves that half filled, and parse() then drops it.
class Parser {
public:
    explicit Parser(SkeletonData& out) : m_out(out) {}

    void run(const Json& doc) {
        // A missing art or origin becomes null here, which the readers refuse: both are required,
        // while the four collections below default to empty.
        m_out.art = text(doc.value("art", Json()), "art");
        m_out.origin = point(doc.value("origin", Json()), "origin");
        // The order matters: slots look up bones, and animations look up bones, slots and the
        // slots' setup values.
        bones(doc.value("bones", Json::array()));
        slots(doc.value("slots", Json::array()));
        skins(doc.value("skins", Json::object()));
        animations(doc.value("animations", Json::object()));
    }

private:
    void bones(const Json& list) {
        // Root takes index 0 before the list is read, so the first listed bone is 1, and a listed
        // bone that is also named root fails as a duplicate.
        m_out.bones.push_back({"root", -1, m_out.origin});
        if (!list.is_array()) fail("bones", "expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string field = "bones[" + std::to_string(i) + "]";
            const Json& b = list[i];
            if (!b.is_object()) fail(field, "expected an object");
            SkeletonBone bone;
            bone.name = text(b.value("name", Json()), field + ".name");
            if (m_out.find_bone(bone.name) >= 0) fail(field + ".name", "\"" + bone.name + "\" is there twice");
            bone.at = point(b.value("at", Json()), field + ".at");
            // Without a parent a bone hangs on root. A named parent must already be stored, so its
            // index is lower than the child's and no loop can form.
            bone.parent = 0;
            if (b.contains("parent")) {
                bone.parent = m_out.find_bone(text(b["parent"], field + ".parent"));
                if (bone.parent < 0)
                    fail(field + ".parent", "no earlier bone \"" + b["parent"].get<std::string>() + "\"");
            }
            m_out.bones.push_back(std::move(bone));
        }
    }

    void slots(const Json& list) {
        if (!list.is_array()) fail("slots", "expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string field = "slots[" + std::to_string(i) + "]";
            const Json& s = list[i];
            if (!s.is_object()) fail(field, "expected an object");
            SkeletonSlot slot;
            slot.name = text(s.value("name", Json()), field + ".name");
            if (m_out.find_slot(slot.name) >= 0) fail(field + ".name", "\"" + slot.name + "\" is there twice");
            if (s.contains("bone")) {
                slot.bone = m_out.find_bone(text(s["bone"], field + ".bone"));
                if (slot.bone < 0) fail(field + ".bone", "no bone \"" + s["bone"].get<std::string>() + "\"");
            }
            // Three cases: no part key uses the slot's own name, null leaves the slot without a
            // part, and a text names the part.
            slot.part = s.contains("part") ? part_name(s["part"], field + ".part") : slot.name;
            // A value of 1.4 is stored as 1. slot_track() takes the result as the alpha at time 0
            // for a track that starts later.
            if (s.contains("alpha")) slot.alpha = std::clamp(number(s["alpha"], field + ".alpha"), 0.0f, 1.0f);
            if (s.contains("additive")) {
                if (!s["additive"].is_boolean()) fail(field + ".additive", "expected true or false");
                slot.additive = s["additive"].get<bool>();
            }
            m_out.slots.push_back(std::move(slot));
        }
    }

    void skins(const Json& map) {
        if (!map.is_object()) fail("skins", "expected an object");
        for (auto& [name, s] : map.items()) {
            const std::string field = "skins." + name;
            if (!s.is_object()) fail(field, "expected an object");
            SkeletonSkin skin;
            skin.name = name;
            if (s.contains("art")) skin.art = text(s["art"], field + ".art");
            if (s.contains("parts")) {
                if (!s["parts"].is_object()) fail(field + ".parts", "expected an object");
                for (auto& [part, to] : s["parts"].items())
                    skin.parts[part] = part_name(to, fmt::format("{}.parts.{}", field, part));
            }
            m_out.skins.push_back(std::move(skin));
        }
        // Keeps the list from being empty, so data that parsed has a skin at index 0.
        if (m_out.skins.empty()) m_out.skins.push_back({"default", {}, {}});
    }

    void animations(const Json& map) {
        if (!map.is_object()) fail("animations", "expected an object");
        // Holds the animations with their like already worked in. An entry is added after its own
        // like lookup, so like reaches earlier animations only, and chains work: if jog is like
        // run and run is like walk, jog starts from the full run.
        Json resolved = Json::object();
        for (auto& [name, a] : map.items()) {
            const std::string field = "animations." + name;
            if (!a.is_object()) fail(field, "expected an object");
            Json merged = a;
            if (a.contains("like")) {
                const std::string like = text(a["like"], field + ".like");
                if (!resolved.contains(like)) fail(field + ".like", "no earlier animation \"" + like + "\"");
                merged = resolved[like];
                for (const char* group : {"bones", "slots"}) {
                    if (!a.contains(group)) continue;
                    if (!a[group].is_object()) fail(field + "." + group, "expected an object");
                    for (auto& [target, tracks] : a[group].items()) {
                        if (!tracks.is_object())
                            fail(fmt::format("{}.{}.{}", field, group, target), "expected an object");
                        // A track is replaced as a whole: giving arm.rotate swaps that key list
                        // and keeps arm.x and the other bones. A null does not remove a track,
                        // because keys() refuses it later.
                        for (auto& [track, value] : tracks.items()) merged[group][target][track] = value;
                    }
                }
                // When the merged result has no seconds, animation() measures the length from the
                // merged tracks and events.
                for (const char* whole : {"seconds", "events"})
                    if (a.contains(whole)) merged[whole] = a[whole];
            }
            resolved[name] = merged;
            m_out.animations.push_back(animation(name, merged, field));
        }
    }

    SkeletonAnimationData animation(const std::string& name, const Json& a, const std::string& field) {
        SkeletonAnimationData out;
        out.name = name;
        float last = 0;
        if (a.contains("bones")) {
            if (!a["bones"].is_object()) fail(field + ".bones", "expected an object");
            for (auto& [bone_name, tracks] : a["bones"].items()) {
                const std::string bf = fmt::format("{}.bones.{}", field, bone_name);
                const int bone = m_out.find_bone(bone_name);
                if (bone < 0) fail(bf, "no bone \"" + bone_name + "\"");
                if (!tracks.is_object()) fail(bf, "expected an object");
                for (auto& [channel_name, list] : tracks.items()) {
                    auto channel = kBoneChannels.find(channel_name);
                    if (channel == kBoneChannels.end()) fail(fmt::format("{}.{}", bf, channel_name), "unknown track");
                    BoneTrack t{bone, channel->second, {}};
                    t.keys = keys(
                        list, fmt::format("{}.{}", bf, channel_name), glm::vec4(bone_setup(channel->second), 0, 0, 0),
                        [](const Json& v, const std::string& f, size_t) { return glm::vec4(number(v, f), 0, 0, 0); });
                    last = std::max(last, t.keys.back().time);
                    out.bones.push_back(std::move(t));
                }
            }
        }
        if (a.contains("slots")) {
            if (!a["slots"].is_object()) fail(field + ".slots", "expected an object");
            for (auto& [slot_name, tracks] : a["slots"].items()) {
                const std::string sf = fmt::format("{}.slots.{}", field, slot_name);
                const int slot = m_out.find_slot(slot_name);
                if (slot < 0) fail(sf, "no slot \"" + slot_name + "\"");
                if (!tracks.is_object()) fail(sf, "expected an object");
                for (auto& [channel_name, list] : tracks.items()) {
                    out.slots.push_back(slot_track(slot, channel_name, list, fmt::format("{}.{}", sf, channel_name)));
                    last = std::max(last, out.slots.back().keys.back().time);
                }
            }
        }
        if (a.contains("events")) {
            const Json& list = a["events"];
            if (!list.is_array()) fail(field + ".events", "expected a list");
            for (size_t i = 0; i < list.size(); ++i) {
                const std::string ef = field + ".events[" + std::to_string(i) + "]";
                if (!list[i].is_array() || list[i].size() != 2) fail(ef, "expected [seconds, name]");
                SkeletonEventKey e{number(list[i][0], ef + "[0]"), text(list[i][1], ef + "[1]")};
                if (e.time < 0) fail(ef + "[0]", "expected a time of 0 or more");
                last = std::max(last, e.time);
                out.events.push_back(std::move(e));
            }
            // Events, unlike keys, may be listed in any order. The stable sort keeps those with
            // the same time in file order.
            std::stable_sort(out.events.begin(), out.events.end(),
                             [](const SkeletonEventKey& x, const SkeletonEventKey& y) { return x.time < y.time; });
        }
        // Without seconds the length is the latest key or event: tracks ending at 0.8 and an event
        // at 1.0 give 1.0, and no tracks or events give 0. A stated length wins even when it is
        // shorter.
        out.seconds = a.contains("seconds") ? number(a["seconds"], field + ".seconds") : last;
        if (out.seconds < 0) fail(field + ".seconds", "expected a length of 0 or more");
        return out;
    }

    SlotTrack slot_track(int slot, const std::string& channel, const Json& list, const std::string& field) {
        const SkeletonSlot& s = m_out.slots[slot];
        SlotTrack t{slot, SlotChannel::Alpha, {}, {}};
        if (channel == "alpha") {
            t.keys = keys(list, field, glm::vec4(s.alpha, 0, 0, 0),
                          [](const Json& v, const std::string& f, size_t) { return glm::vec4(number(v, f), 0, 0, 0); });
        } else if (channel == "color") {
            t.channel = SlotChannel::Color;
            // White is the setup value, so a colour track that starts late begins untinted.
            // Opacity has its own track, and the fourth component stays 1.
            t.keys = keys(list, field, glm::vec4(1), [](const Json& v, const std::string& f, size_t) {
                auto c = v.is_string() ? Color::parse(v.get<std::string>()) : std::nullopt;
                if (!c) fail(f, "expected a colour \"#rrggbb\"");
                return glm::vec4(c->r, c->g, c->b, 1);
            });
        } else if (channel == "part") {
            t.channel = SlotChannel::Part;
            std::vector<std::optional<std::string>> parts;
            // A name does not fit in a vec4, so names go into a list beside the keys, one per key,
            // and the key values stay 0.
            t.keys = keys(list, field, glm::vec4(0), [&](const Json& v, const std::string& f, size_t) {
                parts.push_back(part_name(v, f));
                return glm::vec4(0);
            });
            // A longer key list means keys() has put a setup key in front; without a matching
            // entry each name would sit one key early. Keys "open" at 0.2 and null at 0.4 become
            // times 0, 0.2, 0.4 with the setup part, open and none.
            if (t.keys.size() > parts.size()) parts.insert(parts.begin(), s.part);
            // Names cannot be blended, so an ease given in the file is overridden.
            for (auto& k : t.keys) k.ease = Ease::Step;
            t.parts = std::move(parts);
        } else {
            fail(field, "unknown track");
        }
        return t;
    }

    SkeletonData& m_out;
};

ContentCache<SkeletonData>& cache() {
    static ContentCache<SkeletonData> c("skeletons", &SkeletonData::parse);
    return c;
}

std::string file_of(std::string_view name) {
    return cache().file_of(name);
}
}  // namespace

// During parsing this sees only the bones stored so far, which the duplicate and parent checks
// rest on. The result is -1 when there is none.
int SkeletonData::find_bone(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}
int SkeletonData::find_slot(std::string_view slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot) return static_cast<int>(i);
    return -1;
}
int SkeletonData::find_skin(std::string_view skin) const {
    for (size_t i = 0; i < skins.size(); ++i)
        if (skins[i].name == skin) return static_cast<int>(i);
    return -1;
}
// The pointer leads into the animations vector, so it lasts only as long as this data.
const SkeletonAnimationData* SkeletonData::find_animation(std::string_view animation) const {
    for (auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

// A fault ends as a logged line and a null result, so callers do not see half-read data.
std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view name, std::string_view json) {
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name);
    try {
        Json doc = Json::parse(json, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) throw Fault("not a JSON object");
        if (doc.contains("extends")) {
            if (!doc["extends"].is_string()) fail("extends", "expected a skeleton name");
            // Starts with this skeleton's own file, so a base that leads back to it is caught at
            // the first repeat.
            std::set<std::string> seen{file_of(name)};
            Json base = read_file(doc["extends"].get<std::string>(), seen);
            doc.erase("extends");
            base.merge_patch(doc);
            doc = std::move(base);
        }
        Parser(*data).run(doc);
    } catch (const Fault& fault) {
        log::error("{}: {}", file_of(name), fault.what());
        return nullptr;
    } catch (const std::exception& e) {
        log::error("{}: {}", file_of(name), e.what());
        return nullptr;
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view name) {
    return cache().load(name);
}

// A shared_ptr handed out earlier keeps its data alive after this.
void SkeletonData::clear_cache() {
    cache().clear();
}

}  // namespace gb
