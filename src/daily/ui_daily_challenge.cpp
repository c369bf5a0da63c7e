/*
 * Builds the challenge's offer from the day's data and carries the player's answer through to a
 * loaded level. Init copies the day's challenge, chooses the free or the replay panel, and fills
 * that panel's rows and booster icons. A free click goes straight to LoadLevel; a replay click
 * asks the store first, and PurchaseSuccessful then loads the level from the map or reloads the
 * challenge scene. Init sets isReplay and levelStory, which the later steps rely on, so it has to
 * run before the clicks.
 */
#include "daily/ui_daily_challenge.h"

#include <array>
#include <string>

#include "daily/daily_challenge_main.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/level_data.h"
#include "map/map_controller.h"
#include "platform/anim/tween_set.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "ui/kit/style.h"

namespace gb {

namespace {
constexpr float kSceneLoadDelay = 1;
constexpr std::string_view kMap = "MapNew";

// Both the panel and its motion are optional; without the named motion the panel just stays as it
// is.
void play_panel(const Ref<Object>& panel, std::string_view id) {
    if (!panel) return;
    if (auto* motion = panel->get<TweenSet>(); motion && motion->has(id)) motion->restart(id);
}

void show_only(std::vector<Ref<Image>>& icons, size_t chosen) {
    for (size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) icons[i]->object().set_active(i == chosen);
}
}  // namespace

// ---- Rows and icons ----

void ItemRewardDailyChallenge::Init(DailyChallengeRewardType type_, int number_) {
    type = type_;
    number = number_;
    object().set_active(true);
    const int kind = static_cast<int>(type);
    const bool booster = kind >= 1 && kind <= static_cast<int>(DailyChallengeRewardType::LocksubHolo);
    // The kind's own value serves as the icon index, so renumbering the enum would mean reordering
    // the icons too.
    show_only(lstIconReward, booster ? static_cast<size_t>(kind) : 0);
    if (txtNumber) txtNumber->set_text("+" + std::to_string(number));
}

void DailyChallengeBooster::Init(BoostType type_) {
    type = type_;
    Open();
    // The icons have an order of their own, so the type is looked up here and not cast to an
    // index: Dragon lights icon 2.
    static constexpr std::array<std::pair<BoostType, size_t>, 7> kPositions{{{BoostType::ShowMoreWay, 0},
                                                                             {BoostType::RainBow, 1},
                                                                             {BoostType::Dragon, 2},
                                                                             {BoostType::ThreeBallShow, 3},
                                                                             {BoostType::LockDevil, 4},
                                                                             {BoostType::LockDead, 5},
                                                                             {BoostType::LocksubHolo, 6}}};
    for (const auto& [booster, at] : kPositions)
        if (booster == type) show_only(lstBooster, at);
}

void DailyChallengeBooster::Close() {
    object().set_active(false);
}

void DailyChallengeBooster::Open() {
    object().set_active(true);
}

// ---- The offer ----

void UIDailyChallenge::Open() {
    FormBase::Open();
}

void UIDailyChallenge::Close() {
    FormBase::Close();
}

void UIDailyChallenge::Init() {
    auto managers = GameManagers::Instance();
    if (managers) {
        managers->ChangeDailyChallenge();
        managers->GetDailyChallenge();
        dailyChallenge = managers->dailyChallenge;
    }
    isReplay = VariableSystem::DailyChallengeReplay();
    levelStory = dailyChallenge.LevelStorySelected;
    log::info("=================> Level Story: {}", levelStory);
    if (isReplay) LevelData::LoadDataFromXML(levelStory);  // to learn its bar boosters
    Open();
    if (MapController::instance) MapController::instance->SetFakeLoadingActive(false);
    // Reads the bar slots of the level loaded above, and SetBooster below draws the list made
    // here, so these three steps must keep their order.
    if (isReplay) GetBoosters();
    OpenPopup();
    SetItem();
    if (isReplay) SetBooster();
}

void UIDailyChallenge::OpenPopup() {
    if (!popupFree || !popupReplay) return;
    // Both panels are switched each time, so a form reopened for a replay doesn't keep the free
    // panel on screen.
    popupReplay->set_active(isReplay);
    popupFree->set_active(!isReplay);
    play_panel(shown_panel(), "Open");
}

void UIDailyChallenge::ClosePopup() {
    play_panel(shown_panel(), "Close");
}

// Opening and closing both ask here, so isReplay must not change while a panel is shown, or the
// closing motion would play on the other one.
Ref<Object> UIDailyChallenge::shown_panel() const {
    return isReplay ? popupReplay : popupFree;
}

void UIDailyChallenge::SetItem() {
    isReplay ? SetItemReplay() : SetItemFreePlay();
}

namespace {
// Pairs rows and rewards by index: with four rows and two rewards, rows 0 and 1 are filled and
// rows 2 and 3 hidden. Rewards beyond the last row are not shown.
void fill_rows(std::vector<Ref<ItemRewardDailyChallenge>>& rows,
               const std::vector<DailyChallengeSimpleReward>& rewards) {
    if (rows.empty() || rewards.empty()) return;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        if (i < rewards.size())
            rows[i]->Init(rewards[i].Type, rewards[i].Number);  // the replay panel marks the x3 itself
        else
            rows[i]->object().set_active(false);
    }
}
}  // namespace

void UIDailyChallenge::SetItemFreePlay() {
    fill_rows(lstItemsReward, dailyChallenge.lstDailyChallengeRewardSelected);
}

void UIDailyChallenge::SetItemReplay() {
    fill_rows(lstItemsRewardX3, dailyChallenge.lstDailyChallengeRewardSelected);
}

// Slot values follow neither the icon positions nor the enum's names: 0 gives RainBow, 7 gives
// TenBallsBoost, and -1 or 8 gives None.
BoostType UIDailyChallenge::GetBoosterType(int id) const {
    static constexpr std::array<BoostType, 8> kBySlot{
        BoostType::RainBow,  BoostType::Dragon,        BoostType::ShowMoreWay, BoostType::LockDevil,
        BoostType::LockDead, BoostType::ThreeBallShow, BoostType::LocksubHolo, BoostType::TenBallsBoost};
    return id >= 0 && id < static_cast<int>(kBySlot.size()) ? kBySlot[static_cast<size_t>(id)] : BoostType::None;
}

void UIDailyChallenge::GetBoosters() {
    lstBooster.clear();
    // A negative value is an empty slot, so 2, -1, 5 gives ShowMoreWay and ThreeBallShow, with no
    // gap between them.
    for (int value : LevelData::Boost)
        if (value >= 0) lstBooster.push_back(GetBoosterType(value));
}

void UIDailyChallenge::SetBooster() {
    if (lstBooster.empty()) return;
    for (size_t i = 0; i < lstDailyChallengeBooster.size(); ++i) {
        if (!lstDailyChallengeBooster[i]) continue;
        if (i < lstBooster.size())
            lstDailyChallengeBooster[i]->Init(lstBooster[i]);
        else
            lstDailyChallengeBooster[i]->Close();
    }
}

void UIDailyChallenge::_PlayFreeClick() {
    PlaySound(clipOpen);
    LoadLevel();
}

void UIDailyChallenge::_ReplayClick() {
    PlaySound(clipOpen);
    // The loading cover goes up before the store is asked, and PurchaseSuccessful takes it down.
    // The challenge scene's cover comes first; the map's is used when there is no
    // DailyChallengeMain.
    if (DailyChallengeMain::Instance)
        DailyChallengeMain::Instance->SetActiveLoadingIAPActive(true);
    else if (MapController::instance)
        MapController::instance->SetIAPLoadingActive(true);
    if (HX_Interface::Current) HX_Interface::Current->PurchaseItem(kReplayItem);
}

void UIDailyChallenge::LoadBarBottom() {
    VariableSystem::isHaveBottomItem = !lstBooster.empty();
}

void UIDailyChallenge::LoadLevel() {
    // The level number and the bar flag are static state that outlives the scene, so they are set
    // before the load is started.
    VariableSystem::levelCurrent = levelStory;
    VariableSystem::ResetUseBoosterFree();
    LoadBarBottom();
    if (MapController::instance) MapController::instance->LoadAsyncSceneDailyChallenge(kSceneLoadDelay);
}

void UIDailyChallenge::PurchaseSuccessful(bool isInGame) {
    if (!isInGame) {
        if (MapController::instance) MapController::instance->SetIAPLoadingActive(false);
        LoadLevel();
        return;
    }
    // In the challenge scene the level is already the current one, so only the booster state is
    // renewed before the scene is reloaded.
    VariableSystem::ResetUseBoosterFree();
    LoadBarBottom();
    if (DailyChallengeMain::Instance) {
        DailyChallengeMain::Instance->SetActiveLoadingIAPActive(false);
        DailyChallengeMain::Instance->ReloadScene();
    }
}

void UIDailyChallenge::_CloseClick() {
    PlaySound(kit::style::kCancel);
    ClosePopup();
    Close();
    if (DailyChallengeMain::Instance) {
        // LoadLevel had put the challenge's level here; going back to the map restores the number
        // from LevelMax. On the map itself closing changes no level.
        VariableSystem::levelCurrent = VariableSystem::LevelMax();
        if (GamePlay::Instance) GamePlay::Instance->LoadScene(kMap);
    }
}

}  // namespace gb
