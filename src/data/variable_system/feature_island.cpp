/*
 * Keeps the island storages and the daily turns of the four playground games in the preferences,
 * and names the island's analytics events. Storages only grow through the methods here. Turns are
 * saved as pairs of used and allowed: InitTurn sets the allowance and may create a pair, while
 * ResetTurn starts a new day for pairs that already exist.
 */
#include <array>
#include <cstdlib>

#include "data/key_data.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
void add_absolute(std::string_view key, int value) {
    // The sign is dropped, so a stock of 10 becomes 13 for both 3 and -3. Taking from a storage
    // needs its plain setter instead.
    Prefs::set_int(key, Prefs::get_int(key) + std::abs(value));
}

glm::vec2 turns(std::string_view key) {
    return saved::HasPair(key) ? saved::GetPair(key) : glm::vec2{0, 0};
}

// The four playground games in the order their limits are passed.
constexpr std::array<std::string_view, 4> kTurnKeys = {KeyData::keyGodseaTurn, KeyData::keyRainbowTurn,
                                                       KeyData::keySuperSwapTurn, KeyData::keyTelescopeTurn};
}  // namespace

void VariableSystem::AddTelescopeLighthouse(int value) {
    add_absolute(KeyData::keyTelescopeLightHouse, value);
}
void VariableSystem::AddGoldLighthouse(int value) {
    add_absolute(KeyData::keyGoldLightHouse, value);
}
void VariableSystem::AddSuperSwapForest(int value) {
    add_absolute(KeyData::keySuperSwapForest, value);
}
void VariableSystem::AddGoldForest(int value) {
    add_absolute(KeyData::keyGoldForest, value);
}
// Only fills the castle's storage; it does not start or extend unlimited lives.
void VariableSystem::AddUnlimitedTimeCastle(int value) {
    add_absolute(KeyData::keyUnlimitedTimeCastle, value);
}
void VariableSystem::AddGoldCastle(int value) {
    add_absolute(KeyData::keyGoldCastle, value);
}
void VariableSystem::AddGoldmine(int value) {
    add_absolute(KeyData::keyGoldGoldmine, value);
}

glm::vec2 VariableSystem::GodseaTurnYourIsland() {
    return turns(KeyData::keyGodseaTurn);
}
void VariableSystem::GodseaTurnYourIsland(glm::vec2 value) {
    saved::SetPair(KeyData::keyGodseaTurn, value);
}
glm::vec2 VariableSystem::RainbowTurnYourIsland() {
    return turns(KeyData::keyRainbowTurn);
}
void VariableSystem::RainbowTurnYourIsland(glm::vec2 value) {
    saved::SetPair(KeyData::keyRainbowTurn, value);
}
glm::vec2 VariableSystem::SuperSwapTurnYourIsland() {
    return turns(KeyData::keySuperSwapTurn);
}
void VariableSystem::SuperSwapTurnYourIsland(glm::vec2 value) {
    saved::SetPair(KeyData::keySuperSwapTurn, value);
}
glm::vec2 VariableSystem::TelescopeTurnYourIsland() {
    return turns(KeyData::keyTelescopeTurn);
}
void VariableSystem::TelescopeTurnYourIsland(glm::vec2 value) {
    saved::SetPair(KeyData::keyTelescopeTurn, value);
}

// A stored pair (2, 3) with a limit of 5 becomes (2, 5), and a missing pair becomes (0, 5). A
// limit of 0 or less leaves the key untouched.
void VariableSystem::InitTurn(int _godseaLimited, int _rainbowLimited, int _superSwapLimited, int _telescopeLimited) {
    const std::array<int, 4> limits = {_godseaLimited, _rainbowLimited, _superSwapLimited, _telescopeLimited};
    for (size_t i = 0; i < kTurnKeys.size(); ++i)
        if (limits[i] > 0) saved::SetPair(kTurnKeys[i], {turns(kTurnKeys[i]).x, static_cast<float>(limits[i])});
}

// Does not check the date, so the caller decides when a new day has begun.
void VariableSystem::ResetTurn(int _godsea, int _rainbow, int _superSwap, int _telescope) {
    const std::array<int, 4> limits = {_godsea, _rainbow, _superSwap, _telescope};
    for (size_t i = 0; i < kTurnKeys.size(); ++i) {
        if (!saved::HasPair(kTurnKeys[i])) continue;
        // Unlike in InitTurn, 0 is a real limit here. From (2, 5), a limit of -1 gives (0, 5),
        // while 0 gives (0, 0) and leaves no turns.
        const float limit = limits[i] < 0 ? saved::GetPair(kTurnKeys[i]).y : static_cast<float>(limits[i]);
        saved::SetPair(kTurnKeys[i], {0, limit});
    }
}

void VariableSystem::YourIslandFireBaseLogEventGoMap() {
    LogEventString("enter_yourisland");
}
void VariableSystem::YourIslandFireBaseLogEventUpgrade() {
    LogEventString("upgrade_abuilding");
}
void VariableSystem::YourIslandFireBaseLogEventPlayMiniGame() {
    LogEventString("play_minigame");
}
void VariableSystem::YourIslandFireBaseLogEventHarvest() {
    LogEventString("harvest");
}

}  // namespace gb
