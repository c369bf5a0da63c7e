#pragma once
// The menu scene's controller: loads the player state and the progress tables, resets the day-bound keys on a new
// day, and one second after the start runs the start-up step that picks the prompt to show. Its play button loads
// the map, once.

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class FormSubIAP;
class FormUpdate;
class FormPolicy;
class Result_Pop;
class FormDailyReward;
class UIHack;

class MenuControl : public Component {
public:
    // The menu scene's controller; empty in every other scene.
    static inline Ref<MenuControl> instance;
    static constexpr float kStartDelay = 1;
    static constexpr int kHackTaps = 6;

    Ref<FormSubIAP> formSubIAP;
    Ref<FormUpdate> formUpdate;
    Ref<FormPolicy> formPolicy;
    Ref<Result_Pop> resultPop;  // the menu's own reward popup
    Ref<Object> loading, iapLoading, btnFb, objAddCoinFb;
    Ref<FormDailyReward> UIDailyGift;
    Ref<gb::UIHack> UIHack;
    int countHack = 0;
    bool isPlay = false;

    void StartScene();
    void CheckResetDailyMission();
    bool CheckUpdateApp();
    void CheckSubIAP();
    void CheckUser();
    void InitDailyGift();
    void LoadMap();
    void LoadScene(std::string name);
    void LoginFacebook();
    void CheckFb();
    void SetIAPLoadingActive(bool active);
    void _HackClick(int id);
    void _OnClickPush();

    // The app's version text as a decimal number; 0 when it is not one ("1.4.2").
    static double ParseVersion(std::string_view text);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

private:
    Routine IEStartLoadMap();
    Routine loadAsync(std::string name);
    void StartPrompts();
};

}  // namespace gb
