/*
 * Runs the joined race's board from opening to pay-out. Init loads the race and starts the
 * countdown, then a short routine decides whether the race is over, refreshes the ranking and
 * fills the player's panel. The place and the board lines live in VariableSystem; UpdateRank
 * rewrites them when needed and reads them back before rows are spawned one at a time. The flags
 * isLoading, m_waiting and isOpened together decide whether a button press counts. GetReward pays
 * by final place and clears the saved race number.
 */
#include "social/race/ui_race_tournament.h"

#include <algorithm>

#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shop/ui_left_map.h"
#include "social/duel/duel_slots.h"
#include "social/felbo.h"
#include "social/race/race_ranking.h"
#include "social/race/top_race_tournament.h"
#include "social/race/ui_race_tournament_on_map.h"
#include "ui/rewards/result_pop.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
size_t panel_index(int place) {
    // Places 1 to 3 map to indexes 0 to 2, and 4 or worse shares index 3; place 0 is treated as 1.
    return static_cast<size_t>(std::clamp(place, 1, 4) - 1);
}
}  // namespace

void UIRaceTournament::Open() {
    isOpened = true;
    object().set_active(true);
    if (popup) popup->restart("On");
}

void UIRaceTournament::Close() {
    // Rows still being shown stop with the board, so the next opening starts clean.
    stop_all_routines();
    // A stopped spawn routine can't clear this flag itself, and while it stays set UpdateRank
    // returns at once and the buttons ignore presses.
    isLoading = false;
    m_waiting = false;
    isOpened = false;
    object().set_active(false);
}

void UIRaceTournament::Init(int timeRaceTournament, int target) {
    raceTournamentID = VariableSystem::RaceTournament();
    levelUser = VariableSystem::LevelMax();
    targetLevel = target;
    // Held in hours: GetRankUser and GetReward both convert it to seconds as such.
    initTimeCountDown = static_cast<float>(timeRaceTournament);
    auto managers = GameManagers::Instance();
    if (raceTournamentID <= 0 || !managers) return;
    lstRankRaceTournamentBase = managers->lstRankRaceTournamentBase;
    raceTournament = managers->GetRaceTournament(raceTournamentID);
    // The race is assumed to be running here; SetDone swaps the two buttons later if it has ended.
    if (btnPlay) btnPlay->set_active(true);
    if (btnReward) btnReward->set_active(false);
    // A copy of the saved flag, set on joining, which makes UpdateRank draw a new board instead of
    // reshuffling the old one.
    firstRaceTournament = VariableSystem::FirstRaceTournament();
    Open();
    if (countDown) {
        countDown->SetKeyName(0, VariableSystem::KeyTimeRaceTournament());
        countDown->SetInitTime(0, initTimeCountDown, Times::None);
        countDown->Init(true);
    }
    // Presses are ignored until IEShowAfterRead lowers this, so no reward can be claimed before
    // the race's state is known.
    m_waiting = true;
    start_routine(IEShowAfterRead());
}

Routine UIRaceTournament::IEShowAfterRead() {
    co_await seconds(kReadDelay);
    m_waiting = false;
    // Either reaching the target level or the saved end mark finishes the race, so a player can
    // finish before the time runs out.
    if (levelUser >= targetLevel || VariableSystem::IsDoneRaceTournament()) SetDone();
    if (txtLevelTarget) txtLevelTarget->set_text(std::to_string(targetLevel));
    // Must run before SetUserAvatar, which draws the panel from the currentRankUser that is set
    // here.
    UpdateRank();
    SetUserAvatar();
}

void UIRaceTournament::_DoneCountDown() {
    SetDone();
}

void UIRaceTournament::SetDone() {
    // The mark is saved, so reopening the board still finds the race over, and _CloseClick knows
    // that it has to pay.
    VariableSystem::IsDoneRaceTournament(true);
    if (countDown) countDown->SetDone(0);
    if (btnPlay) btnPlay->set_active(false);
    if (btnReward) btnReward->set_active(true);
}

const RankRaceTournamentBase& UIRaceTournament::rank_base() const {
    // A static default gives the returned reference something that outlives the call when the list
    // is empty.
    static const RankRaceTournamentBase none;
    if (lstRankRaceTournamentBase.empty()) return none;
    // Race numbers count from 1. Number 3 in a list of two gives index 2, which is clamped to 1.
    const int index = std::clamp(raceTournamentID - 1, 0, static_cast<int>(lstRankRaceTournamentBase.size()) - 1);
    return lstRankRaceTournamentBase[static_cast<size_t>(index)];
}

int UIRaceTournament::GetRankUser(int level) const {
    const double total = GameManagers::TimeConvertToSeconds(initTimeCountDown, Times::Hours);
    // Without a countdown the whole time counts as remaining, so elapsed is 0. For a 24-hour race,
    // total is 86400, and 21600 seconds remaining means 64800 elapsed.
    const double remaining = countDown ? countDown->GetCurrentTotalSeconds(0) : total;
    // The saved place feeds the draw used at low levels, so two calls with the same level can
    // return different places.
    return RankUser(rank_base(), level, VariableSystem::UserRankRaceTournament(), total, total - remaining);
}

// The names, levels and avatars are separate saved lists that form one board, so all three must
// hold 20 entries. The place is checked as well because ReRank uses it to find the player's old
// line.
bool UIRaceTournament::saved_board_usable() const {
    const size_t lines = kRaceLines;
    const int place = VariableSystem::UserRankRaceTournament();
    return VariableSystem::ArrayNameRaceTournament().size() == lines &&
           VariableSystem::ArrayLevelRaceTournament().size() == lines &&
           VariableSystem::ArrayAvatarRaceTournament().size() == lines && place >= 1 && place <= kRaceLines;
}

void UIRaceTournament::release_rows() {
    // Rows go back to the pool for reuse; a reference whose row is already gone is skipped.
    for (const auto& row : lstRaceTournamentSpawned)
        if (row) Pool::despawn(row->object());
    lstRaceTournamentSpawned.clear();
}

void UIRaceTournament::UpdateRank() {
    // A spawn still under way owns the row list, so a second refresh is dropped rather than mixed
    // with it.
    if (isLoading) return;
    isLoading = true;
    currentRanks.clear();
    release_rows();
    gridView.ResetSizeDelta();
    // A board that was never saved whole, or lost its place, starts afresh rather than read past its ends.
    if (firstRaceTournament || !saved_board_usable()) {
        VariableSystem::FirstRaceTournament(false);
        // The member is cleared along with the saved flag, so another refresh in this session
        // doesn't draw a new board again.
        firstRaceTournament = false;
        InitFirstRankRaceTournament();
    } else if (levelUser != raceTournament.beginLevel) {
        // Reached only once the player has left the begin level; until then the saved board is
        // shown unchanged.
        InitRankRaceTournamentBase();
    }
    // Read after the branches above, as either of them may have replaced both the place and the
    // lines.
    currentRankUser = VariableSystem::UserRankRaceTournament();
    currentRanks = VariableSystem::RankRaceTournament();
    gridView.SetSizeDelta(static_cast<int>(currentRanks.size()));
    if (currentRanks.empty() || !content) {
        // No spawn routine will run to clear the flag, and the buttons would otherwise stay dead.
        isLoading = false;
        return;
    }
    start_routine(IESpawnRows());
}

void UIRaceTournament::InitFirstRankRaceTournament() {
    int place = 0;
    // FirstRanking also fills place, so the board must be drawn before the place is saved below.
    VariableSystem::RankRaceTournament(
        FirstRanking(raceTournament.beginLevel, Felbo::UserName, static_cast<int>(avatarsBots.size()), place));
    VariableSystem::UserRankRaceTournament(place);
}

void UIRaceTournament::InitRankRaceTournamentBase() {
    // The old place is taken before it is overwritten, because ReRank needs it to remove the
    // player's old line. Moving from 12 to 8 drops index 11 and inserts the new line at index 7.
    const int saved = VariableSystem::UserRankRaceTournament();
    const int place = GetRankUser(levelUser);
    VariableSystem::UserRankRaceTournament(place);
    VariableSystem::RankRaceTournament(ReRank(VariableSystem::RankRaceTournament(), saved, place,
                                              PlayerLine(Felbo::UserName, levelUser), raceTournament.beginLevel,
                                              targetLevel));
}

Routine UIRaceTournament::IESpawnRows() {
    co_await seconds(delayFriendSpawn);
    // A local copy keeps the loop's lines stable across the waits, even if currentRanks is changed
    // meanwhile.
    const std::vector<Rank> lines = currentRanks;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Checked anew for each row, since loading may be cancelled or the parent destroyed during
        // a wait.
        if (!isLoading || !content) co_return;
        const int place = static_cast<int>(i) + 1;
        const bool user = place == currentRankUser;
        const int avatar = lines[i].avatarId;
        // An avatar number outside the list yields no face instead of reading past its end.
        SpriteRef face = user ? sprAvatarUserDefault
                              : (avatar >= 0 && avatar < static_cast<int>(avatarsBots.size())
                                     ? avatarsBots[static_cast<size_t>(avatar)]
                                     : nullptr);
        Object& row = Pool::spawn(friendBase, content.get());
        if (auto* rect = row.get<RectTransform>()) rect->set_anchored_position({0, 0});
        if (auto* top = row.get<TopRaceTournament>()) {
            top->Init(RaceTournamentBase(face, lines[i].Name, place, lines[i].Level, user));
            lstRaceTournamentSpawned.emplace_back(*top);
        }
        // Spreads the rows out: with the default timings, 20 rows and the first delay take about
        // 2.2 seconds, during which the buttons are inactive.
        co_await seconds(friendSpawnRate);
    }
    isLoading = false;
}

void UIRaceTournament::SetUserAvatar() {
    const int place = currentRankUser;
    const size_t index = panel_index(place);
    for (const auto& frame : BGAvatarUser)
        if (frame) frame->sprite = index < sprBGAvatarsUser.size() ? sprBGAvatarsUser[index] : nullptr;
    if (avatarUser) {
        // The default face is set first, so the panel has one before any profile picture is shown.
        avatarUser->sprite = sprAvatarUserDefault;
        ShowProfilePicture(avatarUser.get(), nullptr, VariableSystem::UserId());
        avatarUser->object().set_active(true);
    }
    if (BGRank && index < sprBGTopsUser.size()) BGRank->sprite = sprBGTopsUser[index];
    if (txtRankPlage) txtRankPlage->set_text(PlaceSuffix(place));
    if (txtRank) txtRank->set_text(std::to_string(place));
    if (txtRankNotify) txtRankNotify->set_text(std::to_string(place) + PlaceSuffix(place));
}

void UIRaceTournament::_PlayClick() {
    if (!buttons_live()) return;
    PlaySound(clipBtnClick);
    leave();
    if (const auto& map = MapController::instance; map && map->formPopupPlay)
        map->formPopupPlay->LoadDataLevel(VariableSystem::levelCurrent);
}

void UIRaceTournament::_GetRewardClick() {
    if (!buttons_live()) return;
    PlaySound(clipBtnClick);
    GetReward();
    leave();
}

void UIRaceTournament::_CloseClick() {
    if (!buttons_live()) return;
    PlaySound(clipBtnClick);
    // Closing a finished race claims its reward just like the reward button; closing a running one
    // pays nothing and leaves it joined.
    if (VariableSystem::IsDoneRaceTournament()) GetReward();
    leave();
}

void UIRaceTournament::leave() {
    // Close lowers this flag again, either at the end of the "Off" motion or directly when there
    // is no tween set.
    m_waiting = true;  // no second answer while the board leaves
    if (popup)
        popup->restart("Off");
    else
        Close();
}

void UIRaceTournament::GetReward() {
    // A race is paid once: the claim ends it.
    if (VariableSystem::RaceTournament() <= 0) return;
    const double total = GameManagers::TimeConvertToSeconds(initTimeCountDown, Times::Hours);
    const double remaining = countDown ? countDown->GetCurrentTotalSeconds(0) : total;
    // The record is indexed from 0, so race number 1 goes to index 0, together with the time used
    // and the place shown on the board.
    DataCache::UpdateRacerDataIndex(raceTournamentID - 1, GameManagers::GetTimeToString(total - remaining),
                                    currentRankUser, 1);
    const auto& map = MapController::instance;
    if (map && map->UILeft && map->UILeft->UIRaceTournamentOnMap) map->UILeft->UIRaceTournamentOnMap->Close();
    const int place = GetRankUser(levelUser);
    auto managers = GameManagers::Instance();
    const RaceTournamentReward reward =
        managers ? managers->GetRaceTournamentReward(raceTournament.type) : RaceTournamentReward{};
    // Places 4 to 20 share the normal reward list.
    const auto& list = place == 1   ? reward.lstRank1Reward
                       : place == 2 ? reward.lstRank2Reward
                       : place == 3 ? reward.lstRank3Reward
                                    : reward.lstRankNormal;
    if (!list.empty()) {
        // A new list is made instead of clearing the old one, so anything still sharing the
        // earlier result keeps its lines.
        lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();
        for (const auto& item : list) {
            // Unlimited play is credited as time through its own call; other kinds are added as
            // boosts.
            if (item.Type == BoostType::UnLimitTimePlay)
                VariableSystem::AddUnlimitedTime(item.Number);
            else
                VariableSystem::AddBoost(item.Type, item.Number);
            lstItemRewardResult->emplace_back(
                item.Type, item.Type == BoostType::RemoveAds ? "BONUS" : std::to_string(item.Number));
        }
        if (map && map->resultPopup) map->resultPopup->Init(&object(), true, lstItemRewardResult, false);
    }
    if (map) map->CheckUnlimitTime();
    // Clearing the saved number makes a repeated claim stop at the check at the top.
    VariableSystem::RaceTournament(0);
}

}  // namespace gb
