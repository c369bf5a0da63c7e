/*
 * Draws a small set of daily tasks, keeps the drawn ids in Prefs and builds the task list from the
 * resource's JSON. DailyrewardData reads the text in start and hands it to LoadDailyRewardsData,
 * which draws only while randomMission is 0 and otherwise reuses the saved ids. The reveal and
 * claim flags are saved apart from the list and are laid over the resource's own values on each
 * load. ResetKey clears the flags and allows a new draw.
 */
#include "daily/legacy/dailyreward_data.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "platform/content/json_load.h"
#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/culture.h"
#include "platform/system/random.h"

namespace gb {

namespace {
// The four pools share no id and together cover 0 to 22. An id in two pools could be drawn twice
// and would then be listed twice.
constexpr std::array kEasy = {0, 2, 8, 9, 10, 11, 16, 19, 21};
constexpr std::array kHard = {1, 12, 13, 14, 15, 20, 22};
constexpr std::array kShare = {3, 4, 5, 6, 7};
constexpr std::array kOnline = {17, 18};
constexpr int kEasyDrawn = 4;
constexpr const char* kResetKeys[] = {"ShowPopupMission_BubblePop",
                                      "ShowPopupMission_Savebaby",
                                      "ShowPopupMission_Winlv",
                                      "ShowPopupMission_Yellow20",
                                      "ShowPopupMission_Yellow10",
                                      "ShowPopupMission_Blue20",
                                      "ShowPopupMission_Blue10",
                                      "ShowPopupMission_Green20",
                                      "ShowPopupMission_Green10",
                                      "ShowPopupMission_Red20",
                                      "ShowPopupMission_Red10",
                                      "ShowPopupMission_Share",
                                      "ShowPopupMission_Booster",
                                      "ShowPopupMission_WinConsecutive",
                                      "ShowPopupMission_Spin",
                                      "CountGifted_Mission",
                                      "GiftedAll2",
                                      "GiftedAll5",
                                      "GiftedAll7"};

template <size_t N>
int pick(const std::array<int, N>& pool) {
    // Needs Random::range to leave out its upper bound, as N is one past the last element.
    return pool[static_cast<size_t>(Random::range(0, static_cast<int>(N)))];
}

// Numbers are read from their text; what does not read is 0.
int number(const nlohmann::json& task, const char* member) {
    // The lookup below is on a const object, where operator[] must not be given a missing member,
    // so contains comes first.
    if (!task.contains(member)) return 0;
    const auto& value = task[member];
    // A whole number is taken as it is and the text "12" gives 12; a fraction such as 1.5 is
    // neither and gives 0.
    if (value.is_number_integer()) return value.get<int>();
    return value.is_string() ? culture::parse_int(value.get<std::string>()).value_or(0) : 0;
}

nlohmann::json tasks_of(const std::string& json) {
    auto parsed = parse_json(json, DailyrewardFactory::kResource);
    // is_object has to come before the lookup, which throws on other kinds such as an array. A
    // missing member is added as null by operator[], fails is_array and so gives an empty list.
    if (!parsed || !parsed->is_object() || !(*parsed)["dailyreward"].is_array()) return nlohmann::json::array();
    return (*parsed)["dailyreward"];
}

std::string easy_key(int i) {
    return "idMissionEasy_id_" + std::to_string(i);
}
}  // namespace

void DailyReward::SetReveal(int value) {
    IsReveal = value;
    Prefs::set_int("dailyreward_IsReveal" + std::to_string(Id), value);
}

void DailyReward::SetClaim(int value) {
    IsClaim = value;
    Prefs::set_int("dailyreward_IsClaim" + std::to_string(Id), value);
}

std::vector<DailyReward> DailyrewardFactory::LoadDailyRewardsData(const std::string& json) {
    if (Prefs::get_int("randomMission") == 0) {
        Prefs::set_int("idMissionShare_", pick(kShare));
        Prefs::set_int("idMissionHard_", pick(kHard));
        Prefs::set_int("idMissionOnline_", pick(kOnline));
        // Shuffles only the first four places of a copy. Step i swaps in an element from place i
        // or later, so an id already drawn cannot come up again: if step 0 swaps places 0 and 3,
        // id 9 is drawn and id 0 moves to place 3, still open to later steps.
        auto easy = kEasy;
        for (int i = 0; i < kEasyDrawn; ++i) {
            std::swap(easy[static_cast<size_t>(i)],
                      easy[static_cast<size_t>(Random::range(i, static_cast<int>(easy.size())))]);
            Prefs::set_int(easy_key(i), easy[static_cast<size_t>(i)]);
        }
        // Raised after the ids are saved; from here on each load gives the same tasks until
        // ResetKey puts it back to 0.
        Prefs::set_int("randomMission", 1);
    }
    std::vector<int> easy;
    easy.reserve(kEasyDrawn);
    for (int i = 0; i < kEasyDrawn; ++i) easy.push_back(Prefs::get_int(easy_key(i)));
    const int drawn[] = {Prefs::get_int("idMissionShare_"), Prefs::get_int("idMissionHard_"),
                         Prefs::get_int("idMissionOnline_")};
    std::vector<DailyReward> list;
    const auto tasks = tasks_of(json);
    for (size_t k = 0; k < tasks.size(); ++k) {
        const auto& t = tasks[k];
        // The flags are read by position but saved by Id, so the resource has to list its tasks in
        // id order, starting from 0.
        const std::string index = std::to_string(k);
        DailyReward task{.Id = number(t, "id"),
                         .IsReveal = Prefs::get_int("dailyreward_IsReveal" + index, number(t, "isRevealed")),
                         .IsClaim = Prefs::get_int("dailyreward_IsClaim" + index, number(t, "isClaimed")),
                         .StrInfor = t.value("strInfor", std::string()),
                         .GiftReward = number(t, "giftreward"),
                         .ValueMax = number(t, "value"),
                         .Type = number(t, "type")};
        // The result follows the order of the resource, not of the draw, and a drawn id that the
        // resource lacks is left out.
        if (std::find(easy.begin(), easy.end(), task.Id) != easy.end()) list.push_back(task);
        for (int id : drawn)
            if (id == task.Id) list.push_back(task);
    }
    return list;
}

void DailyrewardFactory::SaveReveal(size_t index, std::vector<DailyReward>& list) {
    // An index past the end is ignored, and a task already revealed is not written again.
    if (index < list.size() && list[index].IsReveal != 1) list[index].SetReveal(1);
}

void DailyrewardFactory::SaveClaim(size_t index, std::vector<DailyReward>& list) {
    if (index < list.size()) list[index].SetClaim(1);
}

void DailyrewardFactory::SaveClaimClient(DailyReward& task) {
    task.SetClaim(1);
}

void DailyrewardFactory::ResetKey(const std::string& json) {
    Prefs::set_int("randomMission", 0);
    Prefs::set_float("timeCountMission", 0);
    for (const char* key : kResetKeys) Prefs::set_int(key, 0);
    const auto tasks = tasks_of(json);
    for (size_t k = 0; k < tasks.size(); ++k) {
        // Erased rather than set to 0, so that the next load falls back on the resource's
        // isRevealed and isClaimed.
        Prefs::erase("dailyreward_IsReveal" + std::to_string(k));
        Prefs::erase("dailyreward_IsClaim" + std::to_string(k));
    }
}

void DailyrewardData::awake() {
    instance = Ref<DailyrewardData>(*this);
}

void DailyrewardData::on_destroy() {
    if (instance.get() == this) instance = {};
}

void DailyrewardData::start() {
    // Without the resource jsonString keeps what it held; a resource that gives no text makes it
    // empty.
    if (Resources::find(DailyrewardFactory::kResource))
        jsonString = Resources::text(DailyrewardFactory::kResource).value_or("");
    lst = DailyrewardFactory::LoadDailyRewardsData(jsonString);
}

void DailyrewardData::ResetDailyKey() {
    if (Resources::find(DailyrewardFactory::kResource))
        jsonString = Resources::text(DailyrewardFactory::kResource).value_or("");
    // Only the saved state is reset: lst keeps the old tasks until LoadDailyRewardsData is called
    // again.
    DailyrewardFactory::ResetKey(jsonString);
}

}  // namespace gb
