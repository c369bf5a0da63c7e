#pragma once
// The island scene's controller, registered while that scene runs: it sets the buildings up in a fixed order,
// starts the first visit's tutorial, owns the loading and purchase covers, changes scenes, and sells and applies
// the VIP tier while the player is on the island.

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "ui/rewards/item_reward_result.h"
#include "ui/tools/singleton.h"

namespace gb {

class YourIslandCamera;
class LighthouseIsland;
class GoldmineIsland;
class ForestIsland;
class PlayGroundIsland;
class CastleIsland;
class IslandBase;
class UIBenefitOverTime;
class UIPlayGround;
class UISubcription;
class UIInternetDisconnect;
class Result_Pop;
class UITutYourInslandTalk;
class NewDayCountDownTime;

class YourIslandManager : public Singleton<YourIslandManager> {
public:
    static constexpr std::string_view kScene = "YourIsland";
    static constexpr float kOverlaySeconds = 1;
    static constexpr float kTutorialDelay = 1.5f;
    static constexpr int kTutorialStars = 60;

    Ref<YourIslandCamera> cam;
    Ref<Object> objLoading, objIAPLoading, objButtonSubcription;
    Ref<LighthouseIsland> lighthouseIsland;
    Ref<GoldmineIsland> goldmineIsland;
    Ref<ForestIsland> forestIsland;
    Ref<PlayGroundIsland> playGroundIsland;
    Ref<CastleIsland> castleIsland;
    Ref<UIBenefitOverTime> uiForestInformation, uiCastleInformation, uiLighthouseInformation, uiGoldmineInformation;
    Ref<UIPlayGround> uiPlayGround;
    Ref<UISubcription> uiSubcription;
    Ref<UIInternetDisconnect> uiInternetDisconnect;
    Ref<Result_Pop> uiResultShow;
    Ref<UITutYourInslandTalk> uiTutYourInsland;
    // The playground's new-day signal: kept inactive until every building has been set up.
    Ref<NewDayCountDownTime> newDay;
    bool IsVip = false;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    virtual void ResetInformation();
    void InitConstructions();
    virtual void OnSubcription();
    virtual void SubPurchaseSuccessful();
    virtual void SubPurchaseFailed();
    virtual void OnIAPLoading(float delay);
    virtual void OffIAPLoading(float delay);
    void OnSetActiveIAPLoading(bool shown);
    virtual void OnLoading(float delay);
    virtual void OffLoading(float delay);
    virtual void LoadAsyncMiniGame(float delay);
    virtual void LoadAsyncMap();
    void LoadAsync(std::string scene, float delay);
    virtual void _GoMapClick();
    virtual void _SubcriptionClick();
    void AddReward();
    // False while the tutorial is due and not yet open: a press on a building then could build what the
    // tutorial is about to ask for, or leave it waiting for a step the player cannot afford.
    bool BuildingPressesAllowed() const { return !isTutorialDue; }

protected:
    void awake() override;
    void start() override;
    void on_disable() override;
    void on_destroy() override;

private:
    bool isTutorialDue = false;
    // Every building, in the order the island sets them up and refreshes them.
    std::vector<IslandBase*> Buildings() const;
    void OnCheckTutorial();
    Routine IEOpenTutorial();
    Routine IESetActive(Ref<Object> target, bool shown, float delay);
    Routine IELoad(std::string scene, float delay);
};

}  // namespace gb
