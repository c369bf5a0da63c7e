#pragma once
// A prize wheel's rounds: the free spin (normal wheel, its own cooldown), the video spin (a cooldown in minutes from
// the remote configuration), the paid spin and the VIP spin. It counts every spin for the missions, locks the
// buttons while the wheel turns, and keeps the cooldowns in the saved state as device-culture date-and-time texts
// of the tamper-resistant clock, so that they survive restarts and ignore changes of the device clock.

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/system/date_time.h"

namespace gb {

class Button;
class FormLuckyWheel;
class MiniGame;
class Text;

class MiniGame_Controller : public Component {
public:
    static constexpr const char* kFreeKey = "nextspinFreeTIme";
    static constexpr const char* kVipKey = "luckywheelbyVip";
    static constexpr float kDimLabel = 143.0f / 255;
    static constexpr float kFlySeconds = 2.3f;
    static constexpr int kDefaultPrice = 250;

    Ref<FormLuckyWheel> myParent;
    Ref<MiniGame> miniGame;
    Ref<Text> CountTimeText, txtCountTimeFree;
    Ref<Object> objNotifyFree, objNotifyVideo;
    bool startGameOnEnable = true;
    float timeBeforeStartRound = 0;
    int timeToNextRound = 0;  // minutes of the video cooldown
    int timeToReset = 0;      // seconds of the free cooldown
    int payPrice = kDefaultPrice;
    bool spinning = false;
    Ref<Text> txtInBtSpin;
    Ref<Text> txtCoinPay, txtFly;
    Ref<Button> btnFreeByVip, btnVSpin, btnPay, btnFree;
    bool isSpinFree = false, isSpinVideo = false, isSpinPay = false, isSpinVip = false;
    bool mIsPlaying = false;
    float countdowntime = 0;
    int hour = 0, minutes = 0, seconds = 0;
    float countdownTimeFree = 0;
    int hour1 = 0, minutes1 = 0, seconds1 = 0;
    bool flagActiveVideo = true, flagActiveFree = true;

    bool Spinning() const { return spinning; }
    void ValidateRound();
    void AllowRound();
    void AllowVideoRound();
    void AllowPayRound();
    void AllowRoundVip();
    void OnReadyForNextRound();
    void InitMinigame();
    void InitTimer();
    void SetTimeFree();
    void SetTimeVideo();
    virtual void SetNotifyFreeActive(bool active);
    virtual void SetNotifyVideoActive(bool active);
    virtual void StopGame();
    virtual void ResetGame();
    void StartGame();
    void DenyRound();
    void ChangeColorText(bool isActive);
    static int DateToSecond(Ticks span);
    // No rule of the wheel decides whether the VIP spin shows: its button keeps the state its view gives it.
    void CheckVip() {}
    Routine IEDisableFlyText();
    // "mm:ss" below an hour, else "hh:mm:ss" (hours mod 24); always three fields when longHand.
    static std::string FormatCountdown(float secondsLeft, bool longHand);

protected:
    void on_enable() override;
    void update() override;
    void on_application_pause(bool paused) override;

private:
    bool is_normal() const;
    void common_start();
    void lock_free();
    void set_interactable(const Ref<Button>& button, bool on);
    bool vip_shown() const;
    void tick_video(float delta);
    void tick_free(float delta);
};

}  // namespace gb
