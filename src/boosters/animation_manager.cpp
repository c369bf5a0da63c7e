/*
 * Decides what a booster tap does and carries it out. A bar tap enters at ActiveItem, which deals
 * with island mini games and tutorial steps first, then drops taps the level cannot take and sends
 * the rest through a dispatcher to the normal or the daily variant. The variant tests stock and
 * repeated use, and the booster is applied by InitScript::SpendBoost, reached through spend(). The
 * steps share GamePlay's isUsing flags, flagActive, m_spending and the game status, so the order
 * in which these are set matters. Separate timers end Poseidon's hold and its tap lock.
 */
#include "boosters/animation_manager.h"

#include <algorithm>

#include "boosters/boost_shop.h"
#include "boosters/bottombar.h"
#include "boosters/tutorial_manager.h"
#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "daily/form_mission.h"
#include "data/init_script.h"
#include "data/variable_system.h"
#include "island/ui_your_island_in_game.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/core/bus.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr int kRainbowTutorialLevel = 12;
constexpr int kTelescopeTutorialLevel = 13;
constexpr int kSuperSwapTutorialLevel = 14;
constexpr int kPoseidonTutorialLevel = 22;
constexpr int kPoseidonAchievement = 13;

GamePlay* play() {
    return GamePlay::Instance.get();
}
mainscript* level() {
    return mainscript::Instance.get();
}
// Without a GamePlay this reports Playing, so the state guards below let the call through.
GameState state() {
    return play() ? play()->GameStatus() : GameState::Playing;
}
DailyChallengeMain* daily() {
    return DailyChallengeMain::Instance.get();
}
TutorialManager* tutorial() {
    return play() ? play()->tutorialManager.get() : nullptr;
}
bool tutorial_running() {
    return tutorial() && tutorial()->isHaveTutorial;
}
void next_tutorial_step() {
    if (auto* t = tutorial()) t->ShowTutorial();
}

// Null if any link is missing: no level, no catapult box, no Grid on it, or an empty slot.
Object* loaded_bubble() {
    auto* main = level();
    if (!main || !main->boxCatapult) return nullptr;
    auto* slot = main->boxCatapult->get<Grid>();
    return slot ? slot->busy.get() : nullptr;
}
// An empty slot gives an empty string, which matches neither "Rainbow" nor "dragon" and is not in
// items_free.
std::string loaded_tag() {
    const Object* bubble = loaded_bubble();
    return bubble ? bubble->tag() : std::string();
}
// A rainbow or Poseidon put on the loaded bubble from the player's stock, which the bar may take back; one made
// otherwise (four partner items, the queue's free rainbow) is the player's shot and stays.
bool loaded_from_stock() {
    const Object* bubble = loaded_bubble();
    const ball* loaded = bubble ? bubble->get<ball>() : nullptr;
    return loaded && loaded->loadedFromStock;
}
bool carries_partner_item() {
    const std::string tag = loaded_tag();
    return std::ranges::find(AnimationManager::items_free, tag) != AnimationManager::items_free.end();
}

// Applies a booster to the level and takes it from the stock; only while Playing.
void spend(BoostType type) {
    // The state test makes this a silent no-op outside Playing, so a caller that changes the
    // status must spend first.
    if (state() != GameState::Playing || !InitScript::Instance) return;
    InitScript::Instance->SpendBoost(type);
}
void count_use() {
    FormMission::AddAchievement(1, 1);
    FormMission::AddMissionDaily(3, 1);
}
void click_sound() {
    if (!VariableSystem::isSound || !SoundBase::Instance) return;
    SoundBase::Instance->PlaySound(SoundBase::Instance->click_ok);
}
int replay_stock(BoostType type) {
    return daily() ? daily()->GetNumberBooster(type) : 0;
}
// The member pointer picks the counter to read, as in player_stock(&InitScript::dragon). With no
// InitScript the stock counts as 0, which sends normal-level taps to the shop.
int player_stock(int InitScript::*field) {
    const InitScript* script = InitScript::Instance.get();
    return script ? script->*field : 0;
}
}  // namespace

// ---- The gate ----

void AnimationManager::ActiveItem(int id, BoostType type) {
    auto* game = play();
    // Mini games leave before the tutorial, state and stock tests and go by type, not id. OffHand
    // runs even when the tap itself changes nothing.
    if (game && game->isMiniGameYourIsland) {
        ActiveItemMiniGameYourIsland(type);
        if (game->uiYourIsland) game->uiYourIsland->OffHand();
        return;
    }
    const int n = VariableSystem::levelCurrent;
    const bool tutorialLevel = n == kRainbowTutorialLevel || n == kTelescopeTutorialLevel ||
                               n == kSuperSwapTutorialLevel || n == kPoseidonTutorialLevel;
    // On levels other than the four named ones, a running tutorial swallows bar taps.
    if (tutorial_running() && !tutorialLevel) return;
    // On this level the rainbow tap can only advance the tutorial. It returns either way, so once
    // the tutorial is over the tap neither spends nor opens the shop.
    if (n == kRainbowTutorialLevel && id == -1) {
        if (tutorial_running()) next_tutorial_step();
        return;
    }
    // The tutorial's telescope comes straight from the level script. It bypasses
    // OncePerLevelNormal, so no stock is tested here and isUsingMoreWay stays as it was.
    if (n == kTelescopeTutorialLevel && id == 2) {
        if (tutorial_running()) {
            next_tutorial_step();
            if (level()) level()->showmoreway();
        }
        return;
    }
    if (n == kSuperSwapTutorialLevel && id == 5) {
        if (tutorial_running()) {
            next_tutorial_step();
            if (auto* main = level()) {
                main->showThreeball();
                main->boosterBreak = true;
            }
        }
        return;
    }
    // Poseidon's id 1 is let through, because DragonNormal has its own branch for this level.
    if (n == kPoseidonTutorialLevel && (id == -1 || id == 2 || id == 5)) return;
    // This also stops the other boosters during Poseidon's hold, when the status is WaitForItem.
    if (state() != GameState::Playing) return;
    const auto* main = level();
    if (main && main->PreGameOver) return;
    // The boosters need a bubble in the slot, and a partner item already loaded there must not be
    // replaced.
    if (!loaded_bubble() || carries_partner_item()) return;
    if (main && !main->nextShoot) return;
    // Past this line a non-null daily() means a replay, which is what the dispatchers rely on when
    // they choose the daily variant.
    if (daily() && !daily()->isReplayGame) return;
    // These ids come from GetIdBoosterClick. Its 0 (TenBallsBoost) and -2 (unknown type) reach the
    // default and do nothing.
    switch (id) {
        case -1: RainBow(); break;
        case 1: Dragon(); break;
        case 2: MoreWay(); break;
        case 3: LockDevil(); break;
        case 4: LockDead(); break;
        case 5: ThreeBall(); break;
        case 6: LockHolo(); break;
        default: break;
    }
    RefreshBar();
}

// ---- Dispatchers ----

void AnimationManager::RainBow() {
    // The dispatchers choose by the mere presence of a daily challenge; whether it is a replay was
    // settled in ActiveItem.
    daily() ? RainbowDailyChallenge() : RainbowNormal();
}
void AnimationManager::Dragon() {
    daily() ? DragonDailyChallenge() : DragonNormal();
}
void AnimationManager::MoreWay() {
    daily() ? ShowMoreWayDailyChallenge() : ShowMoreWayNormal();
}
void AnimationManager::LockDevil() {
    daily() ? LockDevilDailyChallenge() : LockDevilNormal();
}
void AnimationManager::LockDead() {
    daily() ? LockDeadDailyChallenge() : LockDeadNormal();
}
void AnimationManager::ThreeBall() {
    daily() ? ThreeBallShowDailyChallenge() : ThreeBallShowNormal();
}
void AnimationManager::LockHolo() {
    daily() ? LockSubHoloDailyChallenge() : LockSubHoloNormal();
}

// ---- Normal levels ----

void AnimationManager::OncePerLevelNormal(BoostType type, bool& used, int stock, void (AnimationManager::*step)()) {
    // The used test comes before the stock test, so a repeated tap is ignored instead of opening
    // the shop. With stock 0 the flag stays unset, and a tap after buying one still works. The
    // flag is a reference to GamePlay's field, so it outlasts this call.
    if (used) return;
    if (stock <= 0) return OpenShop(type);
    used = true;
    (this->*step)();
    count_use();
}

// A step passed to the OncePerLevel helpers takes no arguments, so the type travels in m_spending,
// which the caller must set beforehand.
void AnimationManager::SpendPlain() {
    spend(m_spending);
}

void AnimationManager::ShowMoreWayNormal() {
    if (auto* game = play())
        OncePerLevelNormal(BoostType::ShowMoreWay, game->isUsingMoreWay, player_stock(&InitScript::ShowMoreWay),
                           &AnimationManager::ShowMoreWay);
}
void AnimationManager::ThreeBallShowNormal() {
    if (auto* game = play())
        OncePerLevelNormal(BoostType::ThreeBallShow, game->isUsingThreeBall, player_stock(&InitScript::ShowThreeBall),
                           &AnimationManager::ThreeBallsBoost);
}
void AnimationManager::LockDevilNormal() {
    // Must be set before OncePerLevelNormal runs, or SpendPlain would spend the type left by an
    // earlier lock booster.
    m_spending = BoostType::LockDevil;
    if (auto* game = play())
        OncePerLevelNormal(BoostType::LockDevil, game->isUsingLockDevil, player_stock(&InitScript::LockDevil),
                           &AnimationManager::SpendPlain);
}
void AnimationManager::LockDeadNormal() {
    m_spending = BoostType::LockDead;
    if (auto* game = play())
        OncePerLevelNormal(BoostType::LockDead, game->isUsingLockDead, player_stock(&InitScript::LockDead),
                           &AnimationManager::SpendPlain);
}
void AnimationManager::LockSubHoloNormal() {
    m_spending = BoostType::LocksubHolo;
    if (auto* game = play())
        OncePerLevelNormal(BoostType::LocksubHolo, game->isUsingLockSubHolo, player_stock(&InitScript::LocksubHolo),
                           &AnimationManager::SpendPlain);
}

void AnimationManager::RainbowNormal() {
    // A second tap takes the rainbow off the bubble.
    if (loaded_tag() == "Rainbow") {
        // Only a stock rainbow is refunded. For any other the tap is ignored, and no second
        // rainbow is spent on top of it.
        if (loaded_from_stock()) GiveBack(BoostType::RainBow);
        return;
    }
    // Stock is tested before CheckBoosterBall, so a player with none gets the shop whatever that
    // check would say.
    if (player_stock(&InitScript::rainbow) <= 0) return OpenShop(BoostType::RainBow);
    if (level() && level()->CheckBoosterBall()) return;
    Notifications::post("stopAll");
    spend(BoostType::RainBow);
    count_use();
}

void AnimationManager::DragonNormal() {
    // This level skips the tap lock and the stock test. While the tutorial runs, the tap advances
    // it and opens the shop, whose free button shows only if the tutorial is still running at that
    // moment. Afterwards a tap arms Poseidon directly.
    if (VariableSystem::levelCurrent == kPoseidonTutorialLevel) {
        if (tutorial_running()) {
            next_tutorial_step();
            OpenShop(BoostType::Dragon);
        } else if (loaded_tag() != "dragon") {
            ActiveDragon();
        }
        return;
    }
    // Armed before the outcome is known, so taking Poseidon back or opening the shop also holds
    // off the next tap.
    if (flagActive) return;
    ArmDragonFlag();
    if (loaded_tag() == "dragon") {
        if (!loaded_from_stock()) return;
        // Undoes the mark that ActiveDragon set; GiveBack then restores the bubble and the saved
        // count.
        if (level()) level()->isUsingDragonball = false;
        GiveBack(BoostType::Dragon);
        Notifications::post("Stop_dragon");
        return;
    }
    if (player_stock(&InitScript::dragon) > 0) {
        ActiveDragon();
        FormMission::AddAchievement(kPoseidonAchievement, 1);
        count_use();
        return;
    }
    if (state() != GameState::WaitForItem) OpenShop(BoostType::Dragon);
}

// ---- Replayed daily challenges: the replay's own stock, no shop, nothing counted ----

void AnimationManager::OncePerLevelDaily(BoostType type, bool& used, void (AnimationManager::*step)()) {
    // An empty stock and a repeated tap are both ignored without a message. Passing this test also
    // proves daily() is not null, since replay_stock gives 0 without it, so the call below can
    // dereference it.
    if (replay_stock(type) <= 0 || used) return;
    used = true;
    (this->*step)();
    daily()->SpendBooster(type, 1);
}

void AnimationManager::ShowMoreWayDailyChallenge() {
    if (auto* game = play())
        OncePerLevelDaily(BoostType::ShowMoreWay, game->isUsingMoreWay, &AnimationManager::ShowMoreWay);
}
void AnimationManager::ThreeBallShowDailyChallenge() {
    if (auto* game = play())
        OncePerLevelDaily(BoostType::ThreeBallShow, game->isUsingThreeBall, &AnimationManager::ThreeBallsBoost);
}
void AnimationManager::LockDevilDailyChallenge() {
    // As in the normal variants, SpendPlain reads this, so it has to come before the helper call.
    m_spending = BoostType::LockDevil;
    if (auto* game = play())
        OncePerLevelDaily(BoostType::LockDevil, game->isUsingLockDevil, &AnimationManager::SpendPlain);
}
void AnimationManager::LockDeadDailyChallenge() {
    m_spending = BoostType::LockDead;
    if (auto* game = play())
        OncePerLevelDaily(BoostType::LockDead, game->isUsingLockDead, &AnimationManager::SpendPlain);
}
void AnimationManager::LockSubHoloDailyChallenge() {
    m_spending = BoostType::LocksubHolo;
    if (auto* game = play())
        OncePerLevelDaily(BoostType::LocksubHolo, game->isUsingLockSubHolo, &AnimationManager::SpendPlain);
}

// A tap that leaves the loaded bubble as it is spends and refunds nothing; one that replaces the other booster
// spends one and gives the replaced one back once, to the replay's stock only (the spend leaves the saved stock).
void AnimationManager::RainbowDailyChallenge() {
    // The tag is copied before the spend, because it decides the refund and the bubble is about to
    // change.
    const std::string tag = loaded_tag();
    if (tag == "Rainbow") return;
    if (replay_stock(BoostType::RainBow) <= 0 || (level() && level()->CheckBoosterBall())) return;
    // With Poseidon loaded and a replay stock of 2 rainbows and 0 Poseidons, the swap ends at 1
    // and 1. Clearing flagActive lets Poseidon be tapped again without waiting for its timer.
    if (tag == "dragon") {
        flagActive = false;
        daily()->AddBooster(BoostType::Dragon, 1);
    }
    Notifications::post("stopAll");
    spend(BoostType::RainBow);
    daily()->SpendBooster(BoostType::RainBow, 1);
    // Comes after SpendBooster so that the badges show the reduced count.
    RefreshBar();
}

void AnimationManager::DragonDailyChallenge() {
    const std::string tag = loaded_tag();
    if (tag == "dragon" || flagActive) return;
    // The tap lock is armed even when the stock turns out empty, so such taps are held off too.
    const int n = replay_stock(BoostType::Dragon);
    ArmDragonFlag();
    if (n < 1) return;
    if (tag == "Rainbow") daily()->AddBooster(BoostType::RainBow, 1);
    ActiveDragon();
    daily()->SpendBooster(BoostType::Dragon, 1);
    RefreshBar();
}

// ---- Island mini games: unlimited, no stock test ----

void AnimationManager::ActiveItemMiniGameYourIsland(BoostType type) {
    // Mini games know three boosters; a tap on another type is ignored.
    switch (type) {
        case BoostType::ThreeBallShow: return SuperSwapMiniGameYourIsland();
        case BoostType::ShowMoreWay: return TelescopeMiniGameYourIsland();
        case BoostType::Dragon: return GodSeaMiniGameYourIsland();
        default: return;
    }
}

void AnimationManager::GodSeaMiniGameYourIsland() {
    // Just after a shot, or with no moves left, the slot is empty: there is no bubble to read or change.
    if (!loaded_bubble()) return;
    if (loaded_tag() != "dragon") ActiveDragon();
}

void AnimationManager::TelescopeMiniGameYourIsland() {
    auto* game = play();
    // Unlimited means no stock test, but the telescope and the super swap still work once per
    // level through the same flags as in normal levels. Poseidon can be used again whenever it is
    // not loaded.
    if (!game || game->isUsingMoreWay) return;
    game->isUsingMoreWay = true;
    ShowMoreWay();
}

void AnimationManager::SuperSwapMiniGameYourIsland() {
    auto* game = play();
    if (!game || game->isUsingThreeBall) return;
    game->isUsingThreeBall = true;
    ThreeBallsBoost();
}

// ---- Shared steps ----

void AnimationManager::ActiveDragon() {
    // The second test keeps a bubble that is already Poseidon from costing another one.
    if (state() != GameState::Playing || loaded_tag() == "dragon") return;
    spend(BoostType::Dragon);
    // Has to follow the spend: spend() acts only while Playing, so with WaitForItem set first
    // nothing would be applied.
    if (auto* game = play()) game->set_GameStatus(GameState::WaitForItem);
    if (level()) level()->isUsingDragonball = true;
    after(kDragonHoldSeconds, &AnimationManager::EnableDragon);
}

void AnimationManager::ShowMoreWay() {
    click_sound();
    spend(BoostType::ShowMoreWay);
}

void AnimationManager::ThreeBallsBoost() {
    spend(BoostType::ThreeBallShow);
    if (level()) level()->boosterBreak = true;
}

// Timer callback of ArmDragonFlag. It releases the tap lock alone; the game status is
// EnableDragon's business.
void AnimationManager::ClearFlag() {
    flagActive = false;
}

// Timer callback of ActiveDragon. If the level is won 3 seconds into the 5-second hold, the status
// is no longer WaitForItem when this fires, and nothing changes.
void AnimationManager::EnableDragon() {
    // Only Poseidon's own hold ends here: a level won, lost or paused meanwhile keeps its state.
    if (state() == GameState::WaitForItem)
        if (auto* game = play()) game->set_GameStatus(GameState::Playing);
}

void AnimationManager::ArmDragonFlag() {
    flagActive = true;
    // Read before the spend, so a player tapping with one left gets the long wait: 1 > 0 gives 5
    // seconds, while 0 gives 1 second.
    const bool holds = player_stock(&InitScript::dragon) > 0;
    after(holds ? kDragonRetapSeconds : kDragonRetapEmptySeconds, &AnimationManager::ClearFlag);
}

// Returns one booster to the saved stock and turns the loaded bubble back into a coloured one. The
// prefs are written before ReloadBoosts, so the reload comes after the new count is stored.
void AnimationManager::GiveBack(BoostType type) {
    const auto key = BoostTypeName(type);
    Prefs::set_int(key, Prefs::get_int(key) + 1);
    Prefs::flush();
    if (InitScript::Instance) InitScript::Instance->ReloadBoosts();
    if (Object* bubble = loaded_bubble())
        if (auto* plain = bubble->get<ball>(); plain && level()) {
            // Clearing the mark keeps the same bubble from being refunded twice, since
            // loaded_from_stock() is the condition for coming here.
            plain->loadedFromStock = false;
            plain->InitBall(level()->LastColor, "booster back");
        }
    // Run last, when the bubble has lost its booster, so that the bar's highlight follows the new
    // state.
    if (auto* bar = play() ? play()->bottombarScr.get() : nullptr) bar->MarkLoadedBubble(loaded_bubble());
}

void AnimationManager::OpenShop(BoostType type) {
    auto* shop = play() ? play()->formBoosterShop.get() : nullptr;
    if (!shop) return;
    // The number of a BoostType doubles as its shop index. It must be set before Open, which fills
    // the popup from it.
    shop->set_BoostType(static_cast<int>(type));
    shop->Open();
}

void AnimationManager::RefreshBar() {
    if (auto* bar = play() ? play()->bottombarScr.get() : nullptr) bar->SetTextBooster();
}

// Does not pass through ActiveItem, so it repeats the tutorial, state and PreGameOver guards. It
// needs no loaded bubble, and no per-level flag limits it.
void AnimationManager::TenBallsBoost() {
    if (tutorial_running() || state() != GameState::Playing) return;
    if (level() && level()->PreGameOver) return;
    click_sound();
    if (player_stock(&InitScript::TenBallsBoost) <= 0) return OpenShop(BoostType::TenBallsBoost);
    spend(BoostType::TenBallsBoost);
}

// ---- Controls that nothing binds now ----

void AnimationManager::ActiveRainbow() {
    // Neither this nor the three below test stock or count the use; the guards in spend() are all
    // that apply.
    spend(BoostType::RainBow);
}
void AnimationManager::funLockDevil() {
    spend(BoostType::LockDevil);
}
void AnimationManager::funLockDead() {
    spend(BoostType::LockDead);
}
void AnimationManager::funLocksubholo() {
    spend(BoostType::LocksubHolo);
}

}  // namespace gb
