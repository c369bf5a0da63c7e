/*
 * Saves which pack is on offer, reports which ones are bought, and picks the next ordinary one.
 * Each call works straight on Prefs with no copy in memory, so a write is seen by the next read.
 * The purchase numbers come from the plain accessors IslandPack, SeaPack, OceanPack and
 * SpecialPack, where anything above 0 means bought. RandomThreePack combines those numbers with
 * PackCurrent, so both must be up to date before it is called.
 */
#include <vector>

#include "data/key_data.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"
#include "ui/tools/random_list.h"

namespace gb {

namespace {
bool is_offer(int value) {
    return value >= static_cast<int>(PACK::Island) && value <= static_cast<int>(PACK::Super);
}
}  // namespace

PACK VariableSystem::PackCurrent() {
    const int value = Prefs::get_int(KeyData::keyPackCurrent);
    // The range check comes before the cast, so a stored number outside Island to Super becomes
    // None rather than an invalid enum value.
    return is_offer(value) ? static_cast<PACK>(value) : PACK::None;
}

void VariableSystem::PackCurrent(PACK value) {
    const int number = static_cast<int>(value);
    Prefs::set_int(KeyData::keyPackCurrent, is_offer(number) ? number : 0);
}

glm::vec2 VariableSystem::SuperPack() {
    return saved::GetPair(KeyData::keySuperPack);
}

void VariableSystem::SuperPack(glm::vec2 value) {
    saved::SetPair(KeyData::keySuperPack, value);
}

bool VariableSystem::CheckPackBought(PACK _pack) {
    switch (_pack) {
        case PACK::Island: return IslandPack() > 0;
        case PACK::Sea: return SeaPack() > 0;
        case PACK::Ocean: return OceanPack() > 0;
        case PACK::RainbowSpecial:
        case PACK::DragonSpecial:
        case PACK::ShowMoreWaySpecial:
        // The four specials share one number, so buying one marks all four as bought.
        case PACK::ThreeBallShowSpecial: return SpecialPack() > 0;
        default: return false;
    }
}

PACK VariableSystem::RandomNormalPack() {
    return RandomThreePack();
}

PACK VariableSystem::RandomThreePack() {
    std::vector<PACK> candidates;
    if (IslandPack() <= 0) candidates.push_back(PACK::Island);
    if (SeaPack() <= 0) candidates.push_back(PACK::Sea);
    if (OceanPack() <= 0) candidates.push_back(PACK::Ocean);
    if (candidates.empty()) return PACK::None;
    if (candidates.size() == 1) return candidates.front();
    // At least two different packs are left here, so erasing the current one cannot empty the
    // list. With Sea and Ocean unbought and Sea current, only Ocean remains.
    std::erase(candidates, PackCurrent());
    return RandomList::RandomElement(candidates);
}

std::optional<std::string_view> VariableSystem::GetKeyCountDownTimePack(PACK _type) {
    const int number = static_cast<int>(_type);
    if (number >= 1 && number <= 4) return KeyData::keyCountDownTimePack;
    if (number >= 5 && number <= 8) return KeyData::keyCountDownTimePackSpecial;
    return std::nullopt;
}

bool VariableSystem::CheckANewDayPack() {
    return DayOfYear() != DayOfYearPack();
}

void VariableSystem::SetCountLevelLose(int _level, int _value) {
    Prefs::set_int(std::string(KeyData::keyCountLevelLose) + std::to_string(_level), _value);
}
int VariableSystem::GetCountLevelLose(int _level) {
    return Prefs::get_int(std::string(KeyData::keyCountLevelLose) + std::to_string(_level));
}
void VariableSystem::SetCountWatchVideoFreeBooster(int _level, int _value) {
    Prefs::set_int(std::string(KeyData::keyCountWatchVideoFreeBooster) + std::to_string(_level), _value);
}
int VariableSystem::GetCountWatchVideoFreeBooster(int _level) {
    return Prefs::get_int(std::string(KeyData::keyCountWatchVideoFreeBooster) + std::to_string(_level));
}
// The stored number is inverted: true saves 0 and false saves 1. The check accepts 0 or less, so a
// missing key, read as -1, also means show.
void VariableSystem::SetKeyShowVideoRewardUIPlayLevel(bool _value) {
    Prefs::set_int(KeyData::keyOpenWatchVideoRewardUIPlayLevel, _value ? 0 : 1);
}
bool VariableSystem::CheckShowVideoRewardUIPlayLevel() {
    return Prefs::get_int(KeyData::keyOpenWatchVideoRewardUIPlayLevel, -1) <= 0;
}

}  // namespace gb
