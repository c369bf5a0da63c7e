/*
 * Ties a medium-rectangle advert to the time the screen is shown, and turns its two buttons into
 * either a scene load or a return to play. The first quit sets isShowingAds, which then blocks
 * both a second quit sequence and resuming.
 */
#include "map/level_screens/form_quit.h"

#include "level/game_play.h"
#include "level/mainscript.h"
#include "map/level_screens/level_exit.h"
#include "shop/hx_ads.h"

namespace gb {

void FormQuit::Open() {
    FormBase::Open();
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
}

void FormQuit::Close() {
    if (HX_Ads::Current) HX_Ads::Current->HideMRECs(kAdvertHideDelay);
    FormBase::Close();
}

void FormQuit::OnClickQuit() {
    if (isClosing) return;
    level_exit::PlayConfirm();
    if (HX_Ads::Current) HX_Ads::Current->HideMRECs(0);
    if (isShowingAds) return;
    isShowingAds = true;
    start_routine(IEQuit());
}

Routine FormQuit::IEQuit() {
    // The pause holds two waits of 1 s, so the load starts about 2 s after the click.
    co_await level_exit::AdvertPause();
    level_exit::ShowLoadingCover();
    co_await level_exit::LoadSceneHeld(level_exit::kMapScene);
}

void FormQuit::OnClickResume() {
    if (isShowingAds || isClosing) return;
    GamePlay* play = GamePlay::Instance.get();
    // Only a paused game moves to WaitAfterClose; in any other state the screen just closes.
    if (play && play->GameStatus() == GameState::Pause) {
        level_exit::PlayConfirm();
        play->set_GameStatus(GameState::WaitAfterClose);
        if (mainscript::Instance) mainscript::Instance->touch = false;
    }
    Close();
}

}  // namespace gb
