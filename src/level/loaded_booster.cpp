// Questions about the loaded shooter bubble, and cancelling a loaded rainbow or Poseidon bubble. A cancelled one
// goes back to the stock it came from: the saved stock, or a daily challenge's replay stock; one that the level
// gave (a mini game's, a tutorial level's, or four partner items') is cancelled without a refund.
#include <exception>
#include <string_view>

#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "data/boost_type.h"
#include "data/init_script.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr int kRainbowTutorialLevel = 12;

ball* loaded_of(const mainscript& level) {
    const Grid* slot = level.boxCatapult ? level.boxCatapult->get<Grid>() : nullptr;
    return slot && slot->busy ? slot->busy->get<ball>() : nullptr;
}

void refund(BoostType type) {
    if (auto* stock = InitScript::Instance.get()) {
        stock->AddBoost(type, 1);
        return;
    }
    const auto key = BoostTypeName(type);
    Prefs::set_int(key, Prefs::get_int(key) + 1);
    Prefs::flush();
}

void refund_replay(BoostType type) {
    if (DailyChallengeMain::Instance) DailyChallengeMain::Instance->AddBooster(type, 1);
    if (InitScript::Instance) InitScript::Instance->ReloadBoosts();
}
}  // namespace

bool mainscript::CheckBoosterBall() {
    const ball* loaded = loaded_of(*this);
    if (!loaded) return false;
    const auto& items = loaded->arrayBoost;
    const bool carries = items[0] || items[1] || items[2] || items[3];
    log::debug("CheckBoosterBall: {}", carries);
    return carries;
}

bool mainscript::CheckBoosterBallCombine(int id) {
    const ball* loaded = loaded_of(*this);
    if (!loaded) return false;
    const std::string& tag = loaded->object().tag();
    bool combined = false;
    for (const std::string& listed : itemsCombined) combined = combined || listed == tag;
    if (!combined) return false;
    log::debug("tag: {}---id: {}", tag, id);
    const auto has = [&tag](char item) { return tag.find(item) != std::string::npos; };
    const auto item = static_cast<BoostType>(id);
    if ((has('r') && item == BoostType::RedBallBoost) || (has('g') && item == BoostType::GreenBallBoost) ||
        (has('b') && item == BoostType::BlueBallBoost))
        return true;
    return has('y') && item == BoostType::YellowBallBoost;
}

// Decided when the bubble was loaded (ball::SetBoost): the bar's boosters go on the loaded bubble from a stock; the
// free ones of the queue, a mini game, the Poseidon tutorial and four partner items come from none.
bool mainscript::LoadedFromStock(const ball& loaded) const {
    return loaded.loadedFromStock;
}

void mainscript::RestoreLoadedColor(std::string_view reason) {
    ball* loaded = loaded_of(*this);
    if (!loaded) return;
    // A plain bubble again: nothing on it is owed back to a stock any more.
    loaded->loadedFromStock = false;
    try {
        loaded->InitBall(LastColor, reason);
    } catch (const std::exception& error) {
        log::warn("The loaded bubble keeps its kind: {}", error.what());
    }
}

bool mainscript::CheckRainbow() {
    return DailyChallengeMain::Instance ? CheckRainbowDailyChallenge() : CheckRainbowNormal();
}

bool mainscript::CheckDragon() {
    return DailyChallengeMain::Instance ? CheckDragonDailyChallenge() : CheckDragonNormal();
}

bool mainscript::CheckRainbowNormal() {
    ball* loaded = loaded_of(*this);
    if (!loaded) return true;
    if (!loaded->object().compare_tag("Rainbow")) return false;
    if (VariableSystem::levelCurrent == kRainbowTutorialLevel) return false;
    if (LoadedFromStock(*loaded))
        refund(BoostType::RainBow);
    else if (InitScript::Instance)
        InitScript::Instance->ReloadBoosts();
    RestoreLoadedColor("Check rainbow normal");
    return true;
}

bool mainscript::CheckRainbowDailyChallenge() {
    ball* loaded = loaded_of(*this);
    if (!loaded) return true;
    if (!loaded->object().compare_tag("Rainbow")) return false;
    if (LoadedFromStock(*loaded))
        refund_replay(BoostType::RainBow);
    else if (InitScript::Instance)
        InitScript::Instance->ReloadBoosts();
    RestoreLoadedColor("Check rainbow daily challenge");
    return true;
}

bool mainscript::CheckDragonNormal() {
    ball* loaded = loaded_of(*this);
    if (!loaded || !loaded->object().compare_tag("dragon")) return false;
    const bool fromStock = LoadedFromStock(*loaded);
    isUsingDragonball = false;
    if (fromStock)
        refund(BoostType::Dragon);
    else if (InitScript::Instance)
        InitScript::Instance->ReloadBoosts();
    RestoreLoadedColor("Check dragon normal");
    Notifications::post("Stop_dragon");
    return true;
}

bool mainscript::CheckDragonDailyChallenge() {
    ball* loaded = loaded_of(*this);
    if (!loaded || !loaded->object().compare_tag("dragon")) return false;
    const bool fromStock = LoadedFromStock(*loaded);
    isUsingDragonball = false;
    if (fromStock)
        refund_replay(BoostType::Dragon);
    else if (InitScript::Instance)
        InitScript::Instance->ReloadBoosts();
    RestoreLoadedColor("Check dragon daily challenge");
    Notifications::post("Stop_dragon");
    return true;
}

}  // namespace gb
