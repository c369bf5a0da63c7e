/*
 * Fills the pre-level popup for a level and turns Play into a level load. Both LoadDataLevel forms
 * go through fill, which clears earlier choices, reads the level's booster codes, sets up the
 * widgets from them and opens the popup last. MapController::instance decides which scene hosts
 * the popup: with it the map loads the level, without it GamePlay loads a scene. isStarting is
 * raised by an accepted Play and lowered by the next Open, and in between neither Play nor
 * ShowNewStocks acts.
 */
#include "map/level_screens/form_popup_play.h"

#include <algorithm>

#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "island/ui_your_island.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "map/level_screens/booster.h"
#include "map/level_screens/item_friend_bot.h"
#include "map/level_screens/item_friend_in_popup_play.h"
#include "map/map_controller.h"
#include "map/map_level_data.h"
#include "net/remote_config_manager.h"
#include "platform/core/object.h"
#include "platform/system/random.h"
#include "platform/ui/text.h"
#include "scenes/level_scene.h"
#include "shop/form_popup_buy_lives.h"
#include "shop/popup_buy_lives_done.h"
#include "social/duel/ui_player_versus_player.h"
#include "social/felbo.h"
#include "social/race/ui_request_race_tournament.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kMapScene = "MapNew";

bool island_tutorial_open() {
    const auto& map = MapController::instance;
    return map && map->uiYourIsland && map->uiYourIsland->uiTutorialYourIsland &&
           map->uiYourIsland->uiTutorialYourIsland->isOpened;
}

// On the map the level's file is loaded into mapLevelData first and its codes are copied out; with
// no mapLevelData the list is empty. Off the map the codes are those LevelData holds at that
// moment, and the argument is not consulted.
std::vector<int> booster_codes(int level) {
    if (const auto& map = MapController::instance) {
        if (!map->mapLevelData) return {};
        map->mapLevelData->LoadDataFromXML(level);
        return {map->mapLevelData->Boosters.begin(), map->mapLevelData->Boosters.end()};
    }
    return {LevelData::Boost.begin(), LevelData::Boost.end()};
}

// Levels count from 1 and the cache from 0, so level 3 reads index 2. Level 0, a negative level or
// one past the end of the cache gives 0 stars.
int saved_stars(int level) {
    const auto index = static_cast<size_t>(level - 1);
    return level >= 1 && index < DataCache::dataLevelCache.size() ? DataCache::dataLevelCache[index].Star : 0;
}
}  // namespace

void FormPopupPlay::show_level(int level) const {
    if (!txtLevel) return;
    // A label that shows a text id (the view's "Level") keeps it in front of the number.
    if (auto* localized = txtLevel->object().get<LocalizedText>()) {
        // The suffix is set before SetLanguage is called with the unchanged key. For level 12 it
        // is " 12", with the space that parts it from the word.
        localized->isEndAddString = true;
        localized->keyEndString = " " + std::to_string(level);
        localized->SetLanguage(localized->key);
        return;
    }
    txtLevel->set_text(std::to_string(level));
}

// The choices live in two places, the free flags in VariableSystem and the use flags behind
// Booster, and both must go together. An accepted start does not call this, because the level
// still has to read them.
void FormPopupPlay::ClearStartBoosters() {
    VariableSystem::ResetUseBoosterFree();
    Booster::ResetUseBooster();
}

// Returns a reference so that callers can assign through it. The static fallback serves a scene
// with neither host and is reset on each such call, so a value written there is not seen by the
// next reader.
BoostType& FormPopupPlay::PendingFreeBooster() const {
    static BoostType none = BoostType::None;
    if (MapController::instance) return MapController::instance->BoosterFree;
    if (GamePlay::Instance) return GamePlay::Instance->BoosterFree;
    none = BoostType::None;
    return none;
}

void FormPopupPlay::Open() {
    FormBase::Open();
    isStarting = false;
    for (const auto& row : lstItemFriends)
        if (row) row->ResetStates();
    PopupVideoRewardInit();
}

void FormPopupPlay::Close() {
    FormBase::Close();
}

void FormPopupPlay::LoadDataLevel(int level) {
    VariableSystem::levelCurrent = level;
    // The offers give way only when the map has them: without one, the level must still be playable.
    if (const auto& map = MapController::instance) {
        // The race offer is tried before the duel, and the first that applies ends the call with
        // the popup unfilled. levelCurrent is already set by then, so it names the tapped level
        // either way.
        if (map->UIRequestRaceTournament && VariableSystem::RaceTournament() < 1 &&
            map->CheckBeginLevelRaceTournament()) {
            map->UIRequestRaceTournament->Init();
            return;
        }
        const auto* manager = GameManagers::instance.get();
        if (map->UIPVP && manager && manager->CheckOpenPVPOnMap()) {
            map->UIPVP->Init();
            return;
        }
    }
    // A locked level or an open island tutorial ends here, so reading ahead and the gift label
    // happen only for a popup that really opened.
    if (!fill(level, true)) return;
    read_level_ahead(level);
    if (txtGoldGift)
        txtGoldGift->set_text("+" + std::to_string(RemoteConfigManager::Config().CoinVideoRewardUIPlayLevel));
}

void FormPopupPlay::LoadDataLevel() {
    fill(VariableSystem::levelCurrent, false);
}

FormPopupPlay* FormPopupPlay::OfScene() {
    if (MapController::instance) return MapController::instance->formPopupPlay.get();
    if (GamePlay::Instance) return GamePlay::Instance->formPopupPlay.get();
    return nullptr;
}

void FormPopupPlay::ShowNewStocks() {
    FormPopupPlay* popup = OfScene();
    if (popup && popup->isOpened && !popup->isClosing && !popup->isStarting) popup->LoadDataLevel();
}

bool FormPopupPlay::fill(int level, bool fromMap) {
    // Has to come before ActiveBoosterFree, which can switch an earned free booster back on;
    // clearing afterwards would wipe that choice.
    ClearStartBoosters();
    for (const auto& star : lstStar)
        if (star) star->set_active(false);
    // With LevelMax at 10, level 10 passes and level 11 returns false, with the stars hidden and
    // the popup not opened.
    if (VariableSystem::LevelMax() < level) return false;

    PlaySound(clipBtnClick);
    show_level(level);
    lstBooster = booster_codes(level);
    boosters = VariableSystem::GetBoostType(lstBooster);
    ActiveBooster(boosters);
    // Two saved stars light indices 0 and 1 and leave index 2 dark.
    const int lit = saved_stars(level);
    for (int i = 0; i < static_cast<int>(lstStar.size()); ++i)
        if (lstStar[static_cast<size_t>(i)]) lstStar[static_cast<size_t>(i)]->set_active(i < lit);
    // A code of -1 does not count as a booster. Codes of -1, -1, 3, -1 set the flag; four times -1
    // leaves it false.
    VariableSystem::isHaveBottomItem = false;
    for (int code : lstBooster)
        if (code != -1) VariableSystem::isHaveBottomItem = true;

    // Follows ActiveBooster on purpose: SelectFreeBooster gives the earned booster's widget a
    // count of one, which ActiveBooster would overwrite with the real stock.
    ActiveBoosterFree(level);
    if (txtBoosterTitle) {
        // Level 14 still gets the unlock text, level 15 the start text. A label without a
        // LocalizedText goes through localize first.
        const Key title = level < kBoosterTitleLevel ? Key::BoostersUnlockAtLevel15 : Key::StartLevelWithBooster;
        auto* localized = txtBoosterTitle->object().get<LocalizedText>();
        if (!localized) localized = &localize(*txtBoosterTitle, title);
        localized->isUpper = true;
        localized->key = title;
        localized->SetLanguage(title);
    }
    if (fromMap && island_tutorial_open()) return false;
    Open();
    return true;
}

void FormPopupPlay::leave_level_to(const char* scene) {
    VariableSystem::isWinningMatch = false;
    if (GamePlay::Instance) GamePlay::Instance->LoadScene(scene);
}

void FormPopupPlay::OnClickPlay() {
    // Play stays on the screen while the popup closes and the level loads: a second tap must not spend a second life
    // or start a second load.
    if (isStarting) return;
    PlaySound(clipBtnClick);
    if (!VariableSystem::IsPVP())
        if (auto* manager = GameManagers::instance.get()) manager->SetPVPStatus(VariableSystem::levelCurrent, true);
    const auto& map = MapController::instance;
    // Unlimited time skips both the heart check and the spending, but isStarting is still raised
    // so that a second tap cannot load again.
    if (VariableSystem::isLimitedTime) {
        isStarting = true;
        if (map)
            map->LoadAsyncGamePlay(1);
        else
            leave_level_to(kLevelScene);
        return;
    }
    if (VariableSystem::GetHeart() < 1) {
        // The level is not started: nothing chosen here may reach a later one.
        ClearStartBoosters();
        if (map) {
            if (map->formPopupBuyLives) map->formPopupBuyLives->Open();
            if (map->popupBuyLivesDone) map->popupBuyLivesDone->isOpenedPopupGameplay = true;
        } else {
            leave_level_to(kMapScene);
        }
        Close();
        return;
    }
    // Raised before the heart is spent and the load begins, so anything that asks during those
    // calls already sees a starting level.
    isStarting = true;
    VariableSystem::SpendHeart(1);
    if (map)
        map->LoadAsyncGamePlay(1);
    else
        leave_level_to(kLevelScene);
    Close();
}

void FormPopupPlay::OnClickClose() {
    ClearStartBoosters();
    // Closing gives up a free booster earned by video. Left pending, it would make the next
    // filling select it again instead of making a new offer.
    PendingFreeBooster() = BoostType::None;
    if (!MapController::instance) leave_level_to(kMapScene);
    Close();
}

// An unreadable level file gives an empty list and leaves the rows untouched. Otherwise a score is
// added even for a null row, so positions in the result match positions in lstItemFriendBoot.
std::vector<int> FormPopupPlay::GetListScoreBot() {
    std::vector<int> scores;
    if (!LevelData::LoadDataFromXML(VariableSystem::levelCurrent)) return scores;
    // The max keeps the range from running backwards: with a one-star score of 1000 and a
    // three-star score of 800, low and high are both 1000.
    const int low = LevelData::star1(), high = std::max(LevelData::star1(), LevelData::star3());
    for (const auto& row : lstItemFriendBoot) {
        const int score = Random::cosmetic().range(low, high + 1);
        scores.push_back(score);
        if (!row) continue;
        row->scoreBot = score;
        if (row->txtScore) row->txtScore->set_text(std::to_string(score));
    }
    return scores;
}

void FormPopupPlay::LoginFb() {
    PlaySound(clipBtnClick);
    Felbo::FBLogin();
}

}  // namespace gb
