/*
 * Reads the bubble kind table from JSON and checks it field by field. The helpers throw a Fault
 * holding the path of the bad field; Parse catches it and returns no table, so a caller gets
 * either all kBallKinds records or nothing. Load adds the resource read and the log line. Find
 * then maps a kind to its record.
 */
#include "bubble/data_ball.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bubble/ball_color.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace gb {

namespace {
using nlohmann::json;

struct Fault {
    std::string field;
};

const json& member(const json& record, const std::string& at, const char* name) {
    auto it = record.find(name);
    // For the fifth record a missing tag is reported as "kinds[4].tag".
    if (it == record.end()) throw Fault{at + "." + name};
    return *it;
}

int integer(const json& record, const std::string& at, const char* name) {
    const json& v = member(record, at, name);
    // A number written as 5.0 is parsed as floating point and refused here.
    if (!v.is_number_integer()) throw Fault{at + "." + name};
    return v.get<int>();
}

std::string text(const json& record, const std::string& at, const char* name) {
    const json& v = member(record, at, name);
    if (!v.is_string() || v.get<std::string>().empty()) throw Fault{at + "." + name};
    return v.get<std::string>();
}

data record_of(const json& record, int kind) {
    const std::string at = fmt::format("kinds[{}]", kind - 1);
    if (!record.is_object()) throw Fault{at};
    data d;
    d.Name = text(record, at, "Name");
    // A record's place in the array decides its kind, so the name is checked against that kind.
    // Two swapped records, or one inserted in the middle, are caught here.
    if (d.Name != BallColorName(static_cast<BallColor>(kind))) throw Fault{at + ".Name"};
    d.tag = text(record, at, "tag");
    d.IdExp = integer(record, at, "IdExp");
    d.IdFall = integer(record, at, "IdFall");
    d.chain_Color = integer(record, at, "chain_Color");
    d.score_exp = integer(record, at, "score_exp");
    d.score_fall = integer(record, at, "score_fall");
    const json& target = member(record, at, "target");
    if (!target.is_boolean()) throw Fault{at + ".target"};
    d.target = target.get<bool>();
    const json& rotation = member(record, at, "rotation");
    if (!rotation.is_array() || rotation.size() != 3) throw Fault{at + ".rotation"};
    for (int i = 0; i < 3; ++i) {
        if (!rotation[i].is_number()) throw Fault{fmt::format("{}.rotation[{}]", at, i)};
        d.rotation[i] = rotation[i].get<float>();
    }
    // A chained kind that names no plain colour would hand the match a kind that does not exist.
    const bool chained = kind >= to_int(BallColor::blue_chain_0) && kind <= to_int(BallColor::pink_lock_2);
    if (chained && (d.chain_Color < 1 || d.chain_Color > 6)) throw Fault{at + ".chain_Color"};
    return d;
}
}  // namespace

std::optional<std::vector<data>> dataBall::Parse(std::string_view text_, std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
    const json doc = json::parse(text_, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    try {
        // On a document that is not an object, find returns end, so this is reported as a fault in
        // "kinds".
        auto kinds = doc.find("kinds");
        if (kinds == doc.end() || !kinds->is_array() || kinds->size() != static_cast<size_t>(kBallKinds))
            throw Fault{"kinds"};
        std::vector<data> out;
        for (int kind = 1; kind <= kBallKinds; ++kind) out.push_back(record_of((*kinds)[kind - 1], kind));
        return out;
    } catch (const Fault& fault) {
        error = fault.field;
        return std::nullopt;
    }
}

std::optional<std::vector<data>> dataBall::Load(std::string_view resource) {
    auto body = Resources::text(resource);
    // An unreadable resource returns no table without the log line below, which is for faulty
    // content.
    if (!body) return std::nullopt;
    std::string error;
    auto table = Parse(*body, error);
    if (!table) log::error("{}: the kind table is wrong at {}", resource, error);
    return table;
}

// Kind 1 is index 0. Kind 0 (random), a negative kind or one past the table gives null, as does
// any kind while the table is empty. The pointer aims into databall and goes stale when that
// vector is refilled.
const data* dataBall::Find(int kind) const {
    if (kind < 1 || kind > static_cast<int>(databall.size())) return nullptr;
    return &databall[static_cast<size_t>(kind - 1)];
}

}  // namespace gb
