/*
 * Turns the JSON text of a particle effect into EffectData. Small readers each check one kind of
 * value and throw a Fault naming the path of the field at fault; emitter() runs them for the keys
 * that are present, so a key left out keeps its default from EmitterData. parse() catches whatever
 * they throw, logs it and returns null, so one bad field rejects the whole effect. load() goes
 * through a single static cache that is handed parse() as its reader.
 */
#include "platform/anim/effect_data.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/anim/content_text.h"
#include "platform/base/log.h"

namespace gb {

namespace {
using Json = nlohmann::json;

// Caught in parse() through its std::exception base, so one handler also takes the exceptions of
// the JSON library.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void fail(const std::string& field, const std::string& what) {
    throw Fault(field + ": " + what);
}

std::string file_of(std::string_view name);

float number(const Json& j, const std::string& field) {
    if (!j.is_number()) fail(field, "expected a number");
    return j.get<float>();
}

// A single number fills both ends: 3 reads as {3, 3}, which leaves no spread to pick from.
Range range(const Json& j, const std::string& field) {
    if (j.is_number()) return {j.get<float>(), j.get<float>()};
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        fail(field, "expected a number or [least, most]");
    return {j[0].get<float>(), j[1].get<float>()};
}

glm::vec2 pair(const Json& j, const std::string& field) {
    // The length is tested before the elements are read, because indexing a const JSON array past
    // its end is undefined.
    if (!j.is_array() || j.size() != 2) fail(field, "expected [x, y]");
    return {number(j[0], field + "[0]"), number(j[1], field + "[1]")};
}

bool flag(const Json& j, const std::string& field) {
    if (!j.is_boolean()) fail(field, "expected true or false");
    return j.get<bool>();
}

// An empty list is refused here, so a curve that comes from a file has at least one value.
std::vector<float> curve(const Json& j, const std::string& field) {
    if (!j.is_array() || j.empty()) fail(field, "expected a list of numbers");
    std::vector<float> out;
    for (size_t i = 0; i < j.size(); ++i) out.push_back(number(j[i], field + "[" + std::to_string(i) + "]"));
    return out;
}

// f is the path of this emitter, such as "emitters[2]", and at() extends it for messages. Each
// e[key] follows a has(key) test, since operator[] on a const JSON object requires the key to
// exist.
EmitterData emitter(const Json& e, const std::string& f) {
    if (!e.is_object()) fail(f, "expected an object");
    EmitterData out;
    auto has = [&](const char* key) { return e.contains(key); };
    auto at = [&](const char* key) { return f + "." + key; };
    if (!has("picture")) fail(at("picture"), "missing");
    // One name or a list of names ends up as a list with at least one entry, which the player
    // relies on when it picks a picture for each particle.
    const Json& pictures = e["picture"];
    if (pictures.is_string()) {
        out.pictures.push_back(pictures.get<std::string>());
    } else if (pictures.is_array() && !pictures.empty()) {
        for (auto& p : pictures) {
            if (!p.is_string()) fail(at("picture"), "expected a picture or a list of pictures");
            out.pictures.push_back(p.get<std::string>());
        }
    } else {
        fail(at("picture"), "expected a picture or a list of pictures");
    }
    if (has("additive")) out.additive = flag(e["additive"], at("additive"));
    if (has("burst")) {
        // Read as a float and then tested, so 12.0 passes as 12 while 2.5 and -1 are refused.
        const float burst = number(e["burst"], at("burst"));
        if (burst < 0 || burst != std::floor(burst)) fail(at("burst"), "expected a whole number of 0 or more");
        out.burst = static_cast<int>(burst);
    }
    // A negative rate, delay or drag is raised to 0 instead of being refused.
    if (has("rate")) out.rate = std::max(0.0f, number(e["rate"], at("rate")));
    if (has("delay")) out.delay = std::max(0.0f, number(e["delay"], at("delay")));
    if (has("seconds")) out.seconds = number(e["seconds"], at("seconds"));
    if (has("loop")) out.loop = flag(e["loop"], at("loop"));
    // Tested whether or not "seconds" was given: "loop" alone passes on the default of 1 second,
    // while "loop" with "seconds" at 0 fails.
    if (out.loop && out.seconds <= 0) fail(at("seconds"), "a looping emitter needs a length above 0");
    if (has("life")) out.life = range(e["life"], at("life"));
    if (has("offset")) out.offset = pair(e["offset"], at("offset"));
    if (has("area")) out.area = pair(e["area"], at("area"));
    if (has("radius")) out.radius = range(e["radius"], at("radius"));
    if (has("direction")) out.direction = range(e["direction"], at("direction"));
    if (has("speed")) out.speed = range(e["speed"], at("speed"));
    if (has("gravity")) out.gravity = number(e["gravity"], at("gravity"));
    if (has("drag")) out.drag = std::max(0.0f, number(e["drag"], at("drag")));
    if (has("size")) out.size = range(e["size"], at("size"));
    if (has("stretch")) out.stretch = pair(e["stretch"], at("stretch"));
    if (has("rotation")) out.rotation = range(e["rotation"], at("rotation"));
    if (has("spin")) out.spin = range(e["spin"], at("spin"));
    if (has("alignToMotion")) out.align_to_motion = flag(e["alignToMotion"], at("alignToMotion"));
    if (has("colors")) {
        const Json& list = e["colors"];
        if (!list.is_array() || list.empty()) fail(at("colors"), "expected a list of colours");
        // The default white has to go first, or it would stay among the colours picked from.
        out.colors.clear();
        for (size_t i = 0; i < list.size(); ++i) {
            // An entry that is not a string becomes nullopt, so it gets the same message as a
            // colour that cannot be read.
            auto c = list[i].is_string() ? Color::parse(list[i].get<std::string>()) : std::nullopt;
            if (!c) fail(at("colors") + "[" + std::to_string(i) + "]", "expected \"#rrggbb\" or \"#rrggbbaa\"");
            out.colors.push_back(*c);
        }
    }
    if (has("tinted")) out.tinted = flag(e["tinted"], at("tinted"));
    if (has("sizeOverLife")) out.size_over_life = curve(e["sizeOverLife"], at("sizeOverLife"));
    if (has("alphaOverLife")) out.alpha_over_life = curve(e["alphaOverLife"], at("alphaOverLife"));
    if (has("attached")) out.attached = flag(e["attached"], at("attached"));
    // The player divides a particle's age by its life, so both ends of the range must be above 0.
    if (out.life.least <= 0 || out.life.most <= 0) fail(at("life"), "expected seconds above 0");
    return out;
}

// Built on first use, and shared by load(), clear_cache() and file_of().
ContentCache<EffectData>& cache() {
    static ContentCache<EffectData> c("effects", &EffectData::parse);
    return c;
}

std::string file_of(std::string_view name) {
    return cache().file_of(name);
}
}  // namespace

// Interpolates linearly between neighbours. With {1, 1, 0} and t = 0.75, at is 1.5 and i is 1, so
// the result is 1 + (0 - 1) * 0.5 = 0.5.
float over_life(const std::vector<float>& values, float t) {
    if (values.empty()) return 1;
    if (values.size() == 1) return values[0];
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(values.size() - 1);
    // Capped at the last segment: at t = 1 the index would otherwise be the last value, and i + 1
    // would run off the end.
    const size_t i = std::min(static_cast<size_t>(at), values.size() - 2);
    return values[i] + (values[i + 1] - values[i]) * (at - static_cast<float>(i));
}

std::shared_ptr<const EffectData> EffectData::parse(std::string_view name, std::string_view json) {
    auto data = std::make_shared<EffectData>();
    data->name = std::string(name);
    try {
        // The false turns parse exceptions off, so broken text comes back as a discarded value and
        // is reported like a document that is not an object.
        Json doc = Json::parse(json, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) throw Fault("not a JSON object");
        if (!doc.contains("emitters") || !doc["emitters"].is_array()) fail("emitters", "expected a list");
        for (size_t i = 0; i < doc["emitters"].size(); ++i)
            data->emitters.push_back(emitter(doc["emitters"][i], "emitters[" + std::to_string(i) + "]"));
    } catch (const std::exception& e) {
        log::error("{}: {}", file_of(name), e.what());
        return nullptr;
    }
    return data;
}

std::shared_ptr<const EffectData> EffectData::load(std::string_view name) {
    return cache().load(name);
}

// Effects still held through a shared_ptr stay valid after this.
void EffectData::clear_cache() {
    cache().clear();
}

}  // namespace gb
