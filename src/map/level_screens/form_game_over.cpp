/*
 * Runs the game-over screen as a chain in which each step starts the next. Open hides all the
 * pieces and counts the loss, a delayed DoneShowTitle opens the panel, and the ends of the tweens
 * lead on to the lives bar, the hearts and at last the buttons. Replay and Quit both go through
 * IELeave, which sets isShowingAds; while it is set, further presses do nothing.
 */
#include "map/level_screens/form_game_over.h"

#include <string>

#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/level_exit.h"
#include "platform/anim/tween_set.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "shop/hx_ads.h"
#include "ui/audio/sound_base.h"
#include "ui/display/cloud_replay_game.h"

namespace gb {

namespace {
void count_up(std::string_view base, int level) {
    const std::string key = std::string(base) + std::to_string(level);
    Prefs::set_int(key, Prefs::get_int(key) + 1);
}
}  // namespace

void FormGameOver::CountLoss(int level) {
    count_up(KeyData::keyTimesLoseInlevel, level);
    count_up(KeyData::keyCountLevelLose, level);
}

void FormGameOver::HideAll() {
    set_shown(popup, false);
    set_shown(objBarHeart, false);
    for (const auto& heart : lstImgHearts) set_shown(heart, false);
    set_shown(btnReplay, false);
    set_shown(btnClose, false);
    for (const auto& cloud : lstCloud)
        if (cloud) cloud->Close();
    for (const auto& cloud : lstObjectCloud) set_shown(cloud, false);
}

void FormGameOver::Open() {
    // Pieces left from an earlier opening must go before the form shows again, as each is to
    // appear only at its own step.
    HideAll();
    isShowingAds = false;
    FormBase::Open();
    CountLoss(VariableSystem::levelCurrent);
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->loseSound);
    for (const auto& cloud : lstCloud)
        if (cloud) cloud->Open();
    const int lives = VariableSystem::Heart();
    // With 2 lives and 5 pictures, the first two are on and the other three off; with no lives all
    // are off.
    for (size_t i = 0; i < lstImgHearts.size(); ++i)
        if (lstImgHearts[i])
            lstImgHearts[i]->set_picture(lives > 0 && static_cast<int>(i) < lives ? sprHeartOn : sprHeartOff);
    // Drops a call still pending from an earlier opening, so the title step runs once.
    cancel(&FormGameOver::DoneShowTitle);
    after(kTitleDelay, &FormGameOver::DoneShowTitle);
}

void FormGameOver::DoneShowTitle() {
    open_tween(popup);
    open_tween(anim);
    // The clouds drift in dry; their rain starts when they have arrived.
    for (const auto& cloud : lstCloud)
        if (cloud) cloud->SetStart();
    for (const auto& cloud : lstObjectCloud) open_tween(cloud, "Start");
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
}

void FormGameOver::_DoneShowPopup() {
    open_tween(objBarHeart);
}

void FormGameOver::_DoneShowBarHeart() {
    // Stops an earlier run, so two routines never show the hearts at the same time.
    m_hearts.stop();
    m_hearts = start_routine(IEShowHearts());
}

Routine FormGameOver::IEShowHearts() {
    for (const auto& heart : lstImgHearts) {
        if (!heart) continue;
        heart->object().set_active(true);
        // A heart without an "Open" tween just appears. The pause follows each heart, so five of
        // them delay the buttons by half a second.
        if (auto* tweens = heart->object().get<TweenSet>(); tweens && tweens->has("Open")) tweens->restart("Open");
        co_await seconds(kHeartEvery);
    }
    DoneShowHeartIcon();
}

void FormGameOver::DoneShowHeartIcon() {
    open_tween(btnReplay);
    open_tween(btnClose);
}

void FormGameOver::Close() {
    if (HX_Ads::Current) HX_Ads::Current->HideMRECs(0);
    FormBase::Close();
}

void FormGameOver::Replay() {
    if (isShowingAds) return;
    level_exit::PlayConfirm();
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    start_routine(IELeave(true));
}

void FormGameOver::Quit() {
    if (isShowingAds) return;
    level_exit::PlayConfirm();
    // With the flag cleared, the map puts the avatar on its level instead of starting the walk of
    // a win.
    VariableSystem::isWinningMatch = false;
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    start_routine(IELeave(false));
}

Routine FormGameOver::IELeave(bool replay) {
    // Only the next Open clears this.
    isShowingAds = true;
    co_await level_exit::AdvertPause();
    if (!replay) {
        // Going to the map ends here, with neither the popup loaded nor this form closed.
        co_await level_exit::LoadSceneHeld(level_exit::kMapScene);
        co_return;
    }
    // Without a level or its popup, a replay only closes this screen.
    if (GamePlay::Instance && GamePlay::Instance->formPopupPlay)
        GamePlay::Instance->formPopupPlay->LoadDataLevel(VariableSystem::levelCurrent);
    Close();
}

}  // namespace gb
