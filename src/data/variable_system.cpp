/*
 * Exposes player state as getter and setter overloads over the preferences, with no cached copy in
 * the members defined here. A write is therefore visible to the next read, but no setter here
 * calls Prefs::flush. On/off values count as on only above 0, and the default for a missing key
 * differs from member to member.
 */
#include "data/variable_system.h"

#include "data/download/game_managers.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"

// TODO: player-state fills this in; until then each member reads and writes its saved key directly.

namespace gb {

namespace {
// Any number above 0 is on, so both 0 and -1 can stand for off.
bool flag(std::string_view key, int fallback = 0) {
    return Prefs::get_int(key, fallback) > 0;
}
}  // namespace

int VariableSystem::LevelMax() {
    return Prefs::get_int("levelMax", 1);
}
void VariableSystem::LevelMax(int value) {
    Prefs::set_int("levelMax", value);
}
int VariableSystem::Heart() {
    return Prefs::get_int("heart");
}
void VariableSystem::Heart(int value) {
    Prefs::set_int("heart", value);
}
int VariableSystem::Coins() {
    return Prefs::get_int("coin");
}
void VariableSystem::Coins(int value) {
    Prefs::set_int("coin", value);
}
// Adds without a limit at either end; a negative value takes coins away.
void VariableSystem::AddCoin(int value) {
    Coins(Coins() + value);
}
LocalTime VariableSystem::GetNow() {
    return Prefs::get_int("keyUseCheatTime", 1) > 0 ? Clock::trusted_local_now() : Clock::device_local_now();
}
std::chrono::weekday VariableSystem::GetDayOfWeek() {
    // Flooring drops the time of day, so 23:59 still belongs to the same local day. It follows the
    // clock that GetNow selects.
    return std::chrono::weekday{std::chrono::floor<std::chrono::days>(GetNow())};
}

bool VariableSystem::IsLastWeekPush() {
    return flag("LastWeekPush");
}
void VariableSystem::IsLastWeekPush(bool value) {
    Prefs::set_int("LastWeekPush", value ? 1 : 0);
}
int VariableSystem::LoginSecondTimes() {
    return Prefs::get_int("LoginSecondTimes");
}
void VariableSystem::LoginSecondTimes(int value) {
    Prefs::set_int("LoginSecondTimes", value);
}
int VariableSystem::HeroSkin() {
    return Prefs::get_int("HeroSkin");
}
void VariableSystem::HeroSkin(int value) {
    Prefs::set_int("HeroSkin", value);
}
bool VariableSystem::HeroNoelSkin() {
    return flag("HeroSkinNoel");
}
void VariableSystem::HeroNoelSkin(bool value) {
    Prefs::set_int("HeroSkinNoel", value ? 1 : 0);
}
bool VariableSystem::IsPVP() {
    return flag("PersonVersusPerson");
}
void VariableSystem::IsPVP(bool value) {
    Prefs::set_int("PersonVersusPerson", value ? 1 : 0);
}
std::vector<bool> VariableSystem::ListPVPDone() {
    const auto game = GameManagers::Instance();
    // The length comes from the game manager's list and not from the store, so without a manager
    // the result is empty.
    const size_t count = game ? game->lstPVP.size() : 0;
    std::vector<bool> done(count);
    for (size_t i = 0; i < count; ++i) done[i] = flag("PersonVersusPersonDone" + std::to_string(i));
    return done;
}
void VariableSystem::ListPVPDone(const std::vector<bool>& value) {
    // Writes one key per entry, for example "PersonVersusPersonDone0". Keys past the end of a
    // shorter list keep their old values.
    for (size_t i = 0; i < value.size(); ++i) Prefs::set_int("PersonVersusPersonDone" + std::to_string(i), value[i]);
}
bool VariableSystem::IsSubcriptionRemoveAds() {
    // A missing key and a stored "off" are both -1 here, unlike the other flags, which use 0.
    return flag("SubcriptionRemoveAds", -1);
}
void VariableSystem::IsSubcriptionRemoveAds(bool value) {
    Prefs::set_int("SubcriptionRemoveAds", value ? 1 : -1);
}
int VariableSystem::DailyChallenge() {
    // The default -2 lies outside the -1 and 0 that other keys use for missing, so callers have to
    // expect it.
    return Prefs::get_int("DailyChallenge", -2);
}
void VariableSystem::DailyChallenge(int value) {
    Prefs::set_int("DailyChallenge", value);
}
int VariableSystem::DailyChallengeLevel() {
    return Prefs::get_int("DailyChallengeLevel", -1);
}
void VariableSystem::DailyChallengeLevel(int value) {
    Prefs::set_int("DailyChallengeLevel", value);
}
bool VariableSystem::DailyChallengeReplay() {
    return flag("DailyChallengeX3");
}
void VariableSystem::DailyChallengeReplay(bool value) {
    Prefs::set_int("DailyChallengeX3", value ? 1 : 0);
}
DailyChallengeRewardType VariableSystem::DailyChallengeRandom() {
    const int saved = Prefs::get_int("DailyChallengeRandom", -1);
    // The range check precedes the cast, so a missing key (-1) or a stray 12 becomes None instead
    // of an enum value with no name.
    return saved >= 0 && saved <= 8 ? static_cast<DailyChallengeRewardType>(saved) : DailyChallengeRewardType::None;
}
void VariableSystem::DailyChallengeRandom(DailyChallengeRewardType value) {
    const int kind = static_cast<int>(value);
    // None is 9 in the enum but is saved as -1, which the getter turns back into None;
    // LocksubHolo, 8, is the last kind saved as its own number.
    Prefs::set_int("DailyChallengeRandom", kind >= 0 && kind <= 8 ? kind : -1);
}

}  // namespace gb
