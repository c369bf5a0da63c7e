/*
 * Turns the two goal files into tables whose positions are the group and entry numbers less one.
 * each_group walks a file and checks the group numbering, read_goal checks each entry, and the two
 * readers put the entry at its place and look up its texts. The first fault ends the walk, so a
 * table may be shorter than the file and its users have to check sizes. The index functions at the
 * end map saved numbers to positions in a group.
 */
#include "daily/missions/mission_data.h"

#include <charconv>
#include <optional>

#include <pugixml.hpp>

#include "daily/missions/mission_texts.h"
#include "platform/base/log.h"
#include "platform/content/xml_load.h"
#include "platform/core/object.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
// The whole attribute must be a number: a missing one reads as empty text, and "12x", " 12", "+5"
// or a value too large for int all give no result.
std::optional<int> number(const pugi::xml_node& node, const char* attribute) {
    const std::string_view text = node.attribute(attribute).value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

std::string text_of(std::optional<Key> key) {
    return key ? LocalizationManager::GetOrCreate().GetLocalizedValue(*key) : std::string();
}

// One goal element: its number (1 to count), target and reward, or a log line naming where it fails.
struct Goal {
    int number = 0, target = 0, reward = 0;
};
// count bounds the number, so callers can use number - 1 as an index. Only the first failing
// attribute is logged.
std::optional<Goal> read_goal(const pugi::xml_node& node, const char* id, int count, const std::string& where) {
    const auto n = number(node, id), target = number(node, "target"), reward = number(node, "reward");
    const char* fault = !n || *n < 1 || *n > count ? id
                        : !target || *target < 1   ? "target"
                        : !reward || *reward < 0   ? "reward"
                                                   : nullptr;
    if (fault) {
        // fault was set from id itself, so comparing the two pointers is enough.
        log::error("{}: {}.{}: must be {}", where, node.name(), fault,
                   fault == id ? "1 to the number of its group's entries" : "a whole number, target 1 or more");
        return {};
    }
    return Goal{*n, *target, *reward};
}

// A goal file: its resource, the attribute that numbers its groups and entries, how many groups it has, and what
// its fault lines begin with.
struct GoalFile {
    const char* resource;
    const char* id;
    int groups;
    const char* fault;
};
constexpr GoalFile kAchievementFile{kAchievementResource, "level", kAchievementGroupCount, "failed load achievement: "};
constexpr GoalFile kDailyMissionFile{kDailyMissionResource, "id", kDailyMissionGroupCount, ""};

std::string group_place(const GoalFile& file, int group) {
    return std::string(file.fault) + file.resource + ": group " + std::to_string(group);
}

// Walks the groups of a file, calling add(group number, group element) for each in the order 1, 2, ... The groups
// before a fault stay.
template <class Add>
void each_group(const GoalFile& file, Add add) {
    auto doc = load_xml(file.resource);
    if (!doc) return;
    int expected = 1;
    for (pugi::xml_node group : doc->document_element().children()) {
        if (group.type() != pugi::node_element) continue;
        const auto n = number(group, file.id);
        // Callers append each group, so its number must equal its position: for groups 1, 2, 4 the
        // walk logs group 3 and stops with two passed on.
        if (!n || *n != expected) {
            log::error("{}: {} must be {}", group_place(file, expected), file.id, expected);
            return;
        }
        // The callback has logged its own fault through read_goal, so the group count below is not
        // logged as well.
        if (!add(expected, group)) return;
        ++expected;
    }
    // expected is one past the last group read: 12 groups of 13 leave it at 13, which still logs.
    // Groups beyond the expected number are passed on without a line.
    if (expected <= file.groups)
        log::error("{}{}: has {} groups of {}", file.fault, file.resource, expected - 1, file.groups);
}

size_t count_children(const pugi::xml_node& node) {
    size_t count = 0;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) ++count;
    return count;
}
}  // namespace

std::vector<std::vector<Achievement>> read_achievements() {
    std::vector<std::vector<Achievement>> table;
    each_group(kAchievementFile, [&](int group, const pugi::xml_node& node) {
        const auto size = count_children(node);
        // Sized up front because entries are placed by their own number and may stand in any order
        // in the file.
        std::vector<Achievement> levels(size);
        const std::string where = group_place(kAchievementFile, group);
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const auto goal = read_goal(child, "level", static_cast<int>(size), where);
            // The group is appended only after all its levels are read, so a fault drops it whole.
            if (!goal) return false;
            // A goal without keys is kept with empty texts, since progress and reward do not
            // depend on them.
            const auto keys = achievement_keys(group, goal->number);
            levels[static_cast<size_t>(goal->number - 1)] = {
                .GroupId = group - 1,
                .LevelId = goal->number - 1,
                .Detail = text_of(keys ? keys->detail : std::optional<Key>{}),
                .Title = text_of(keys ? keys->title : std::optional<Key>{}),
                .Reward = goal->reward,
                .Target = goal->target};
        }
        table.push_back(std::move(levels));
        return true;
    });
    return table;
}

std::vector<std::vector<DailyMission>> read_daily_missions() {
    std::vector<std::vector<DailyMission>> table;
    each_group(kDailyMissionFile, [&](int group, const pugi::xml_node& node) {
        const auto size = count_children(node);
        std::vector<DailyMission> variants(size);
        const std::string where = group_place(kDailyMissionFile, group);
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            const auto goal = read_goal(child, "id", static_cast<int>(size), where);
            if (!goal) return false;
            // The title lookup takes the 1-based variant, while Id and the array position are one
            // less.
            variants[static_cast<size_t>(goal->number - 1)] = {.GroupId = group - 1,
                                                               .Id = goal->number - 1,
                                                               .Title = text_of(daily_mission_key(group, goal->number)),
                                                               .Target = goal->target,
                                                               .Reward = goal->reward};
        }
        table.push_back(std::move(variants));
        return true;
    });
    return table;
}

// The result can lie past the array, so callers must check the upper bound themselves.
int achievement_index(int savedLevel, int levels) {
    if (levels <= 0) return -1;
    return savedLevel < 1 ? 0 : savedLevel - 1;
}

// Variants are saved from 0 and levels from 1: with 5 entries, a saved 2 stays index 2 here but
// becomes 1 above. A saved variant of 5 falls back to 0.
int variant_index(int savedVariant, int variants) {
    if (variants <= 0) return -1;
    return savedVariant < 0 || savedVariant >= variants ? 0 : savedVariant;
}

}  // namespace gb
