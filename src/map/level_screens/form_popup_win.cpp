/*
 * Presents the result of a won level and takes the player on to the map or into a replay. Open
 * copies stars and score from the level, remembers levelCurrent in openedLevel, fills the normal
 * win panel and schedules the gift box. Both exits run IELeave, which asks for an interstitial
 * between two waits and then loads the map or hands the level from ReplayLevel to the pre-level
 * popup. isShowingAds, raised by IELeave, blocks both buttons until the next Open.
 */
#include "map/level_screens/form_popup_win.h"

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/ui_gift_box_reward.h"
#include "map/level_screens/ui_gift_box_win.h"
#include "map/level_screens/ui_normal_win.h"
#include "map/level_screens/ui_watch_video_gift_box.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/system/random.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"
#include "ui/kit/style.h"

namespace gb {

namespace {
constexpr const char* kMapScene = "MapNew";
constexpr std::string_view kGiftShowInfoCoin = "isGiftShowInfoCoin";
constexpr float kHeldProgress = 0.9f;
}  // namespace

// Finds the level just won, whenever levelCurrent moved on. Opened at 7 with 8 current now, it
// gives 7. Opened at 8 and still 8, the win had advanced it earlier, so it gives 7 again. At the
// last level, say 200 of 200, there is nothing to advance to and it gives 200. A levelLimited of 0
// means no last level is known.
int FormPopupWin::ReplayLevel(int opened) {
    const int current = VariableSystem::levelCurrent;
    if (current > opened) return opened;  // the win advanced the level while the screen was up
    const bool last = VariableSystem::levelLimited > 0 && current >= VariableSystem::levelLimited;
    return last ? current : current - 1;
}

void FormPopupWin::Open() {
    isPopupNormalActive = true;
    isShowingAds = false;
    FormBase::Open();
    if (GamePlay::Instance) GamePlay::Instance->PlaySoundWinLevel();
    if (const auto& level = mainscript::Instance) {
        numberStar = level->stars;
        score = level->score;
    }
    openedLevel = VariableSystem::levelCurrent;
    if (const auto* manager = GameManagers::instance.get()) lstGiftBox = manager->GetListGiftBoxWatchVideo();
    if (UINormalWin) UINormalWin->Close();
    if (UIGiftBoxWin) UIGiftBoxWin->Close();
    if (!isPopupNormalActive) {
        if (UIGiftBoxWin) UIGiftBoxWin->Init(numberStar, score);
        DrawGift();
        return;
    }
    if (UINormalWin) UINormalWin->Init(numberStar, score);
    // A second Open without a Close would otherwise leave two timers running. Close cancels too,
    // so the gift box cannot appear over a screen that has gone.
    cancel(&FormPopupWin::OpenGiftBox);
    after(kGiftBoxDelay, &FormPopupWin::OpenGiftBox);
}

void FormPopupWin::OpenGiftBox() {
    if (uiGiftBoxWatchVideo) uiGiftBoxWatchVideo->Init(lstGiftBox);
}

void FormPopupWin::Close() {
    cancel(&FormPopupWin::OpenGiftBox);
    FormBase::Close();
}

// The weights keep the order of lstGiftBox, so the drawn position indexes that list directly. A
// negative result leaves itemReward as it was.
void FormPopupWin::DrawGift() {
    std::vector<float> weights;
    for (const GiftBox& gift : lstGiftBox) weights.push_back(gift.probability);
    const int drawn = UIWatchVideoGiftBox::Choose(weights, Random::value());
    if (drawn >= 0) itemReward = lstGiftBox[static_cast<size_t>(drawn)];
}

void FormPopupWin::WatchVideoAdsGiftBoxSuccessful() {
    // The first gift ever is fixed to the front of the list, whatever was drawn; later ones keep
    // itemReward. The preference is written only after the grant.
    const bool first = Prefs::get_int(kGiftShowInfoCoin, 0) == 0;
    if (first && !lstGiftBox.empty()) itemReward = lstGiftBox.front();
    // Drawn once and passed on, so the amount granted and the amount shown agree.
    itemNumber = UIWatchVideoGiftBox::DrawAmount(itemReward);
    UIWatchVideoGiftBox::Grant(itemReward.type, itemNumber);
    if (UIGiftBoxWin) UIGiftBoxWin->WatchVideoAdsSuccessful();
    if (UIGiftBoxReward) UIGiftBoxReward->Init(itemReward.type, itemNumber);
    if (!first) return;
    Prefs::set_int(kGiftShowInfoCoin, 1);
    if (objInfoCoin) objInfoCoin->set_active(true);
}

void FormPopupWin::Next() {
    if (isShowingAds) return;
    PlaySound(kit::style::kClick);
    VariableSystem::isWinningMatch = true;
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    start_routine(IELeave(true));
}

void FormPopupWin::_ReplayClick() {
    if (isShowingAds) return;
    PlaySound(kit::style::kClick);
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    start_routine(IELeave(false));
}

void FormPopupWin::ShowWaitCover(bool shown) {
    if (GamePlay::Instance && GamePlay::Instance->objLoadingIAP) GamePlay::Instance->objLoadingIAP->set_active(shown);
}

Routine FormPopupWin::IELeave(bool toMap) {
    // Raised before the first wait, so a second tap during the advert cannot start another leave.
    isShowingAds = true;
    ShowWaitCover(true);
    co_await seconds(kAdvertWait);
    if (HX_Interface::Current) HX_Interface::Current->ShowInterstitialAd();
    co_await seconds(kAdvertWait);
    ShowWaitCover(false);
    if (toMap) {
        co_await next_frame();
        if (!Scenes::exists(kMapScene)) co_return;
        auto load = Scenes::load_async(kMapScene);
        // The map loads with activation held back, so the wait runs only to 0.9 of the progress or
        // to done, and the scene is then released.
        load->allow_activation = false;
        while (load->progress < kHeldProgress && !load->done) co_await next_frame();
        load->allow_activation = true;
        co_return;
    }
    // The replay popup is filled before this screen closes. Inside a level there is no map, so
    // LoadDataLevel skips the race and duel offers.
    if (GamePlay::Instance && GamePlay::Instance->formPopupPlay)
        GamePlay::Instance->formPopupPlay->LoadDataLevel(ReplayLevel(openedLevel));
    Close();
}

}  // namespace gb
