// What a rewarded video pays, by the reward id stored when it was asked for. Each id pays through its own screen,
// and only while the scene that holds that screen is loaded.

#include <array>

#include "boosters/boost_shop.h"
#include "daily/form_daily_reward.h"
#include "daily/free_coins/form_free_coin.h"
#include "daily/ui_watch_video_get_gift.h"
#include "daily/wheel/form_lucky_wheel.h"
#include "daily/wheel/mini_game_controller.h"
#include "data/boost_type.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/offers/popup_more_ball.h"
#include "level/pre_game_over.h"
#include "map/bottom_bar/ui_buy_live_done.h"
#include "map/level_screens/form_popup_play.h"
#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/ui_watch_video_gift_box.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "net/log_manager.h"
#include "platform/core/object.h"
#include "platform/system/random.h"
#include "shop/form_popup_buy_lives.h"
#include "shop/hx_interface.h"
#include "shop/legacy/older_packs.h"
#include "ui/rewards/result_pop.h"

namespace gb {

namespace {
// The running count is matched for equality, so the tenth paid video logs ad_Reward_10 and the
// eleventh logs nothing here.
constexpr std::array kRewardEvents = {3, 5, 10, 15, 20};
constexpr int kUptoCoinBigTurn = 5;  // every fifth video of id 5 pays the bigger range

// Null while no GamePlay instance exists, so every caller in these functions tests the result
// before using it.
GamePlay* level() {
    return GamePlay::Instance.get();
}

// The pre-level popup of the map, else the level's.
FormPopupPlay* popup_play() {
    // Both the controller and its popup must exist. A map without the popup falls through to the
    // level, and the result is null when neither scene has one, which ids 8 and 15 test for.
    if (MapController::instance && MapController::instance->formPopupPlay)
        return MapController::instance->formPopupPlay.get();
    return level() ? level()->formPopupPlay.get() : nullptr;
}

// The hub is passed in because the result lines are kept on it and its object is handed to the
// popup. The map is tested before the coins are added, so either the whole grant runs or none of
// it.
void grant_free_coins(HX_Interface& hub) {
    MapController* map = MapController::instance.get();
    if (!map) return;
    VariableSystem::AddCoin(HX_Interface::kFreeCoinReward);
    LogManager::LogResource(FlowTypeName(FlowType::source), "watchadsfreecoin", "gold", "gold",
                            HX_Interface::kFreeCoinReward, VariableSystem::LevelMax());
    // One line a video: the list is emptied first.
    hub.lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();
    // The line carries the amount as text. The list above is a new one instead of a cleared one,
    // so a holder of the earlier pointer keeps its own lines.
    hub.lstItemRewardResult->emplace_back(BoostType::Gold, std::to_string(HX_Interface::kFreeCoinReward));
    if (map->resultPopup) map->resultPopup->Init(&hub.object(), true, hub.lstItemRewardResult, false);
    // The free-coins screen's cooldown starts once the video has paid.
    if (map->formFreeCoin) map->formFreeCoin->AddTime();
}

// The heart is added as soon as the map is known to exist. The popup steps after it are display
// only, so a missing popup does not cost the player the life.
void grant_life() {
    MapController* map = MapController::instance.get();
    if (!map) return;
    VariableSystem::AddHeart(1);
    // Buy-lives popup: the won life flies to the lives bar.
    if (map->formPopupBuyLives && map->formPopupBuyLives->objAddHeartDone)
        map->formPopupBuyLives->objAddHeartDone->Init(1);
    // Tested apart from the flying life above, so the popup closes even when it has no
    // objAddHeartDone.
    if (map->formPopupBuyLives) map->formPopupBuyLives->Close();
}

// The map's calendar, else the menu's.
void grant_double_calendar() {
    // The else-if keeps the doubling to one screen: with both the map's form and the menu's
    // present, only the map's is called. A map without the form still lets the menu's be tried.
    if (MapController::instance && MapController::instance->formDailyReward) {
        MapController::instance->formDailyReward->WatchVideoAdsX2RewardSuccessful();
    } else if (MenuControl::instance && MenuControl::instance->UIDailyGift) {
        MenuControl::instance->UIDailyGift->WatchVideoAdsX2RewardSuccessful();
    }
}

// The older gift box: one of three boosters, drawn here and shown opening by the box.
void grant_gift_box_booster() {
    // The box is looked up by its object name before the draw, so renaming the object in the scene
    // would stop the grant, with no booster added.
    Ref<Object> box = Object::find("Gift_Box");
    if (!box) return;
    constexpr std::array kBoosters = {BoostType::RainBow, BoostType::Dragon, BoostType::ThreeBallShow};
    // The draw is an index from 0 to 2, used for both the booster and the animation. A draw of 1
    // adds one Dragon and calls SetAni(1), so the order of kBoosters must stay in step with what
    // SetAni shows for each number.
    const int drawn = Random::range(0, static_cast<int>(kBoosters.size()));
    VariableSystem::AddBoost(kBoosters[static_cast<size_t>(drawn)], 1);
    if (Gift* gift = box->get<Gift>()) gift->SetAni(drawn);
}

// The count of videos is kept in the saved settings, so the run towards the bigger payment carries
// over from one session to the next. Outside a level neither the count nor the coins change.
void grant_upto_coins() {
    if (!level()) return;
    const int count = Prefs::get_int(HX_Interface::kUptoCoinKey) + 1;
    // With 3 stored, count is 4: the smaller range pays and 4 is saved. The next video makes it 5,
    // the bigger range pays and 0 is saved, starting a new run of five. Testing with >= also
    // resets a stored value that is already above the limit.
    const bool big = count >= kUptoCoinBigTurn;
    Prefs::set_int(HX_Interface::kUptoCoinKey, big ? 0 : count);
    const int coins = big ? Random::range(20, 30) : Random::range(10, 20);
    VariableSystem::AddCoin(coins);
    // Logs the same drawn number that was added; a second draw here would make the log disagree
    // with the player's coins.
    LogManager::LogResource(FlowTypeName(FlowType::source), "watchads", "gold", "gold", coins,
                            VariableSystem::LevelMax());
}

// One row of what to log for a reward id. Either name may be null, and the callback then skips
// that log call.
struct RewardRule {
    int id;
    const char* event;      // analytics, before the grant unless event_after
    const char* placement;  // the log collector's, none for id 7
    bool event_after = false;
};

// Rows are looked up by position, not by searching for id, so row n must describe id n. Inserting
// a row in the middle would shift the names of every later id. A new id needs a row at the end
// here and a case in GrantReward.
constexpr std::array<RewardRule, 16> kRules = {{
    {0, nullptr, "reward_freecoin"},
    {1, "Reward_AddLive", "reward_addheart"},
    {2, nullptr, "reward_add3ballPreOver"},
    {3, "Reward_LuckyWheel", "reward_luckywheel"},
    {4, "Reward_OpenGiftBox", "reward_opengiftbox"},
    {5, "Reward_Upto_Coins", "reward_uptoCoins", true},
    {6, "Reward_Add_1_BallOnStartGame", "reward_add1ballonstart"},
    {7, nullptr, nullptr},
    {8, nullptr, "reward_boosterpopupplay"},
    {9, "Reward_BoosterInGame", "reward_boosteringame"},
    {10, nullptr, "WatchVideoGiftBoxWinGame"},
    {11, nullptr, "reward_luckywheel_video"},
    {12, nullptr, "WatchVideoOnDay"},
    {13, nullptr, "WatchVideoGiftBoxWinGame_New"},
    {14, nullptr, "WatchVideoReplayMiniGame"},
    {15, nullptr, "WatchVideoGiftBoxUIPlayGame"},
}};
// The prize wheels' video spins (the normal wheel for 3, the video wheel for 11) and the day's video gifts.
void grant_wheel_spin(bool normal) {
    // A null map gives a null wheel, so the one test below covers a missing map and a missing
    // wheel alike. The wheel only gets leave for a further round here; no prize is added at this
    // point.
    MapController* map = MapController::instance.get();
    FormLuckyWheel* wheel = map ? (normal ? map->formLuckyWheelNormal : map->formLuckyWheelVideo).get() : nullptr;
    if (wheel && wheel->miniGameController) wheel->miniGameController->AllowVideoRound();
}
void grant_video_gift() {
    MapController* map = MapController::instance.get();
    if (map && map->uiWatchVideoOnDay) map->uiWatchVideoOnDay->WatchVideoSuccessful();
}
}  // namespace

// Runs when a video ends: it counts the video, looks up the row for the stored RewardId, logs, and
// then hands over to GrantReward. A video without success returns before the count changes.
void HX_Interface::OnRewardAdcallback(bool isSuccess) {
    if (!isSuccess) return;
    // The increment comes first, so the saved number and the one compared with the milestones
    // below are the same.
    Prefs::set_int(kRewardCountKey, ++numbReward);
    if (std::find(kRewardEvents.begin(), kRewardEvents.end(), numbReward) != kRewardEvents.end())
        LogEvtString("ad_Reward_" + std::to_string(numbReward));
    // An id outside 0 to 15 has already been counted, but it logs no names and pays nothing. The
    // test for negatives must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (RewardId < 0 || RewardId >= static_cast<int>(kRules.size())) return;
    const RewardRule& rule = kRules[static_cast<size_t>(RewardId)];
    // At most one of the two event lines runs for a video, chosen by event_after. Id 5 alone sets
    // it, so its event follows the coins.
    if (rule.event && !rule.event_after) LogEvtString(rule.event);
    if (rule.placement)
        LogManager::LogAds("", AdsType::RewardedVideo, "", "", "", rule.placement, VariableSystem::LevelMax());
    GrantReward(RewardId);
    if (rule.event && rule.event_after) LogEvtString(rule.event);
}

// Each case checks its own screen, because the scene may have changed between asking for the video
// and its end; without the screen the case does nothing. Ids 2 and 14 share a form, as do 8 and
// 15, and differ only in the method called.
void HX_Interface::GrantReward(int id) {
    GamePlay* play = level();
    switch (id) {
        case 0: grant_free_coins(*this); break;
        case 1: grant_life(); break;
        case 2:
            if (play && play->formPreGameOver) play->formPreGameOver->WatchVideoAdsSuccessful();
            break;
        case 3:
        // Both wheel ids share one call; the comparison is true for 3 and picks the normal wheel,
        // false for 11 and picks the video wheel.
        case 11: grant_wheel_spin(id == 3); break;
        case 12: grant_video_gift(); break;
        case 4: grant_gift_box_booster(); break;
        case 5: grant_upto_coins(); break;
        case 6:
            // The popup is reached through its own instance, yet a level must be present as well
            // before the ball is given.
            if (play && PopupMoreBall::instance) PopupMoreBall::instance->RecieveGift1Ball();
            break;
        case 7: grant_double_calendar(); break;
        case 8:
            if (FormPopupPlay* popup = popup_play()) popup->WatchVideoBoosterFreeSuccessful();
            break;
        case 9:
            if (play && play->formBoosterShop) play->formBoosterShop->OnRewardCallback();
            break;
        case 10:
            if (play && play->uiWatchVideoGiftBox) play->uiWatchVideoGiftBox->WatchVideoSuccessful();
            break;
        case 13:
            if (play && play->formWin) play->formWin->WatchVideoAdsGiftBoxSuccessful();
            break;
        case 14:
            if (play && play->formPreGameOver) play->formPreGameOver->_WatchAdsReplaySuccessful();
            break;
        case 15:
            if (FormPopupPlay* popup = popup_play()) popup->WatchVideoOpenBoxSuccessful();
            break;
        default: break;
    }
}

}  // namespace gb
