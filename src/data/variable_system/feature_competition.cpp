/*
 * Stores the race table, the duel results and the state of the daily challenge in the preferences.
 * A race table is split into three parallel lists, joined again by index when read. Duel flags
 * have one key per entry, and the daily challenge compares a saved day number with the game clock.
 */
#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"

namespace gb {

// Returns the preference key itself, not the time saved under it.
std::string_view VariableSystem::KeyTimeRaceTournament() {
    return KeyData::keyTimeRaceTournament;
}

std::vector<std::string> VariableSystem::ArrayNameRaceTournament() {
    return saved::GetTextList(KeyData::keyArrayNameRaceTournament);
}
void VariableSystem::ArrayNameRaceTournament(const std::vector<std::string>& value) {
    saved::SetTextList(KeyData::keyArrayNameRaceTournament, value);
}
std::vector<int> VariableSystem::ArrayLevelRaceTournament() {
    return saved::GetIntList(KeyData::keyArrayLevelRaceTournament);
}
void VariableSystem::ArrayLevelRaceTournament(const std::vector<int>& value) {
    saved::SetIntList(KeyData::keyArrayLevelRaceTournament, value);
}
std::vector<int> VariableSystem::ArrayAvatarRaceTournament() {
    return saved::GetIntList(KeyData::keyArrayAvatarRaceTournament);
}
void VariableSystem::ArrayAvatarRaceTournament(const std::vector<int>& value) {
    saved::SetIntList(KeyData::keyArrayAvatarRaceTournament, value);
}

// The list of levels sets the number of lines. With levels 4, 7, 9 and two names, the third line
// has an empty name and level 9; names beyond the last level are ignored.
std::vector<Rank> VariableSystem::RankRaceTournament() {
    const auto names = ArrayNameRaceTournament();
    const auto levels = ArrayLevelRaceTournament();
    const auto avatars = ArrayAvatarRaceTournament();
    std::vector<Rank> lines;
    for (size_t i = 0; i < levels.size(); ++i)
        lines.emplace_back(i < names.size() ? names[i] : "", levels[i], i < avatars.size() ? avatars[i] : 0);
    return lines;
}

void VariableSystem::RankRaceTournament(const std::vector<Rank>& value) {
    std::vector<std::string> names;
    std::vector<int> levels, avatars;
    for (const auto& line : value) {
        names.push_back(line.Name);
        levels.push_back(line.Level);
        avatars.push_back(line.avatarId);
    }
    ArrayNameRaceTournament(names);
    ArrayLevelRaceTournament(levels);
    ArrayAvatarRaceTournament(avatars);
}

// The length comes from the duel table, not from what was saved, so entries added to the table
// read as not done. Without a GameManagers instance the list is empty.
std::vector<bool> VariableSystem::ListPVPDone() {
    const auto* manager = GameManagers::instance.get();
    const size_t count = manager ? manager->lstPVP.size() : 0;
    std::vector<bool> done;
    for (size_t i = 0; i < count; ++i)
        done.push_back(Prefs::get_int(std::string(KeyData::keyPVPDone) + std::to_string(i)) > 0);
    return done;
}

void VariableSystem::ListPVPDone(const std::vector<bool>& value) {
    // Writes just the entries passed in; flags at higher indexes keep their saved values.
    for (size_t i = 0; i < value.size(); ++i)
        Prefs::set_int(std::string(KeyData::keyPVPDone) + std::to_string(i), value[i] ? 1 : 0);
}

bool VariableSystem::DailyChallengeCheckNewDay() {
    // Days of the year start at 1, so the default of -1 makes the first run count as a new day.
    // Reading saves nothing: the answer stays true until the setter is called with true.
    return Prefs::get_int(KeyData::keyDailyChallengeDayOfYear, -1) != DayOfYear();
}

void VariableSystem::DailyChallengeCheckNewDay(bool value) {
    if (value) Prefs::set_int(KeyData::keyDailyChallengeDayOfYear, DayOfYear());
}

DailyChallengeRewardType VariableSystem::DailyChallengeRandom() {
    const int value = Prefs::get_int(KeyData::keyDailyChallengeRandom, -1);
    // The saved number is the enum's own value, so renumbering the rewards would change what
    // existing saves mean. A missing key gives -1, which fails the range check and becomes None.
    const bool known = value >= 0 && value <= static_cast<int>(DailyChallengeRewardType::LocksubHolo);
    return known ? static_cast<DailyChallengeRewardType>(value) : DailyChallengeRewardType::None;
}

void VariableSystem::DailyChallengeRandom(DailyChallengeRewardType value) {
    const int number = static_cast<int>(value);
    const bool known = number >= 0 && number <= static_cast<int>(DailyChallengeRewardType::LocksubHolo);
    Prefs::set_int(KeyData::keyDailyChallengeRandom, known ? number : -1);
}

}  // namespace gb
