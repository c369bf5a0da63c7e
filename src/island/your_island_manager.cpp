/*
 * Drives the island scene from set-up to departure. `awake` registers the controller and reads the
 * VIP state, then `start` initialises the buildings, lets the new-day object run, lifts the
 * loading cover and decides whether the tutorial is due. Covers are switched by small delayed
 * routines that share `IESetActive`, and every scene change goes through `LoadAsync`, which raises
 * the cover before it loads. A successful purchase grants its rewards first and then refreshes the
 * buildings.
 */
#include "island/your_island_manager.h"

#include "data/variable_system.h"
#include "island/buildings/castle_island.h"
#include "island/buildings/forest_island.h"
#include "island/buildings/goldmine_island.h"
#include "island/buildings/lighthouse_island.h"
#include "island/buildings/play_ground_island.h"
#include "island/tutorial/ui_tut_your_insland_talk.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "shop/hx_ads.h"
#include "shop/ui_subcription.h"
#include "shop/vip_welcome.h"
#include "ui/rewards/result_pop.h"
#include "ui/timers/new_day_count_down_time.h"

namespace gb {

namespace {
constexpr std::string_view kTalkDone = "TutorialInslandTalk";
constexpr const char* kMapScene = "MapNew";
constexpr const char* kLevelScene = "gameNew";
}  // namespace

void YourIslandManager::awake() {
    // When registration is refused, the rest of the set-up here is skipped.
    if (!Register()) return;
    VariableSystem::MiniGameMode("None");
    IsVip = VariableSystem::IsSubcriptionRemoveAds();
    // Paired with `on_disable`, which shows the banner again; both allow for there being no ads
    // object.
    if (HX_Ads::Current) HX_Ads::Current->HideBanner();
}

void YourIslandManager::on_destroy() {
    Singleton::on_destroy();
}

void YourIslandManager::on_disable() {
    if (HX_Ads::Current) HX_Ads::Current->ShowBanner();
}

// Built afresh from the Refs on each call, leaving out the empty ones, so callers can use every
// pointer without a test. The list order is the order of both `Init` and `ResetInformation`.
std::vector<IslandBase*> YourIslandManager::Buildings() const {
    std::vector<IslandBase*> all;
    for (IslandBase* b :
         {static_cast<IslandBase*>(lighthouseIsland.get()), static_cast<IslandBase*>(goldmineIsland.get()),
          static_cast<IslandBase*>(forestIsland.get()), static_cast<IslandBase*>(playGroundIsland.get()),
          static_cast<IslandBase*>(castleIsland.get())})
        if (b) all.push_back(b);
    return all;
}

void YourIslandManager::start() {
    VariableSystem::YourIslandFireBaseLogEventGoMap();
    InitConstructions();
    // The day's reset reads the playground's level and unlock state, so it waits for the set-up above.
    if (newDay) newDay->object().set_active(true);
    OffLoading(kOverlaySeconds);
    if (objButtonSubcription) objButtonSubcription->set_active(!IsVip);
    OnCheckTutorial();
}

void YourIslandManager::InitConstructions() {
    for (IslandBase* building : Buildings()) building->Init();
}

void YourIslandManager::ResetInformation() {
    for (IslandBase* building : Buildings()) building->ResetInformation();
}

// The tutorial is due only if its talk is not marked done, the player has at least
// `kTutorialStars` stars and all five buildings are at level 0. With 59 stars, or with 60 and one
// building at level 1, nothing starts.
void YourIslandManager::OnCheckTutorial() {
    if (Prefs::get_int(kTalkDone, 0) == 1 || VariableSystem::TotalStar() < kTutorialStars) return;
    const int levels[] = {VariableSystem::LightHouseLevel(), VariableSystem::GoldmineLevel(),
                          VariableSystem::ForestLevel(), VariableSystem::PlayGroundLevel(),
                          VariableSystem::CastleLevel()};
    for (int level : levels)
        if (level > 0) return;
    // Raised before the routine starts, so building presses are refused for the whole delay.
    isTutorialDue = true;
    start_routine(IEOpenTutorial());
}

Routine YourIslandManager::IEOpenTutorial() {
    co_await seconds(kTutorialDelay);
    // Lowered even when there is no tutorial to open; otherwise building presses would stay
    // refused.
    isTutorialDue = false;
    if (uiTutYourInsland) uiTutYourInsland->Open();
}

void YourIslandManager::OnSubcription() {
    if (uiSubcription) uiSubcription->Init();
}

void YourIslandManager::_SubcriptionClick() {
    OnSubcription();
}

void YourIslandManager::SubPurchaseSuccessful() {
    log::info("===================> Your island sub purchase successful!");
    if (objButtonSubcription) objButtonSubcription->set_active(false);
    if (uiSubcription) uiSubcription->Close();
    OffIAPLoading(0);
    AddReward();
    // Read again before the refresh, so whatever looks at `IsVip` during `ResetInformation` finds
    // the state after the purchase.
    IsVip = VariableSystem::IsSubcriptionRemoveAds();
    ResetInformation();
}

void YourIslandManager::SubPurchaseFailed() {
    OffIAPLoading(0);
}

void YourIslandManager::AddReward() {
    // The list is shared and reused, so it is emptied first; otherwise a second grant would show
    // the earlier lines too. The result popup is handed this same list.
    lstItemRewardResult->clear();
    GrantVipWelcome(*lstItemRewardResult);
    if (uiResultShow) uiResultShow->Init(&object(), true, lstItemRewardResult, false);
}

// The arguments are taken by value because the routine outlives the call that started it, and the
// target is tested after the wait since it may be gone by then. Calls do not cancel one another:
// for one cover, the call whose delay ends last decides its state.
Routine YourIslandManager::IESetActive(Ref<Object> target, bool shown, float delay) {
    co_await seconds(delay);
    if (target) target->set_active(shown);
}

void YourIslandManager::OnIAPLoading(float delay) {
    start_routine(IESetActive(objIAPLoading, true, delay));
}
void YourIslandManager::OffIAPLoading(float delay) {
    start_routine(IESetActive(objIAPLoading, false, delay));
}
// Switches the cover at once, without a routine, unlike the two delayed calls above.
void YourIslandManager::OnSetActiveIAPLoading(bool shown) {
    if (objIAPLoading) objIAPLoading->set_active(shown);
}
void YourIslandManager::OnLoading(float delay) {
    start_routine(IESetActive(objLoading, true, delay));
}
void YourIslandManager::OffLoading(float delay) {
    start_routine(IESetActive(objLoading, false, delay));
}

// The cover is asked for with no delay while the load waits out its own, so the cover is up before
// loading begins.
void YourIslandManager::LoadAsync(std::string scene, float delay) {
    OnLoading(0);
    start_routine(IELoad(std::move(scene), delay));
}

Routine YourIslandManager::IELoad(std::string scene, float delay) {
    co_await seconds(delay);
    // The handle is held here and polled once a frame until the load is done.
    auto load = Scenes::load_async(scene);
    while (!load->done) co_await next_frame();
}

void YourIslandManager::LoadAsyncMap() {
    LoadAsync(kMapScene, kOverlaySeconds);
}

void YourIslandManager::LoadAsyncMiniGame(float delay) {
    LoadAsync(kLevelScene, delay);
}

void YourIslandManager::_GoMapClick() {
    // The tutorial is told of the press before the scene change begins, while its objects are
    // still there.
    if (uiTutYourInsland) uiTutYourInsland->CheckLayerGoMap();
    LoadAsyncMap();
}

}  // namespace gb
