// The hub's advert side: its start, the remote settings it reads, rewarded videos, interstitial pacing, app-open
// adverts, the review and the analytics helpers.

#include <array>
#include <sstream>

#include "data/variable_system.h"
#include "level/game_play.h"
#include "net/appsflyer_tracking.h"
#include "net/hx_fb_analytics.h"
#include "net/net_manager.h"
#include "net/remote_config_manager.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/core/time.h"
#include "platform/system/culture.h"
#include "platform/system/device.h"
#include "platform/system/links.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
// Session numbers that get an event of their own: session 7 logs ad_Session7, session 8 logs
// nothing.
constexpr std::array kSessionEvents = {5, 7, 10, 15, 20};
constexpr std::array kSessionStartEvents = {1, 2, 3, 4, 5, 10, 20, 30};
constexpr float kGroupAppSeconds = 1;  // an app link that returns sooner did not open the app

template <class List>
bool listed(const List& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void remove_all(std::string& text, std::string_view part) {
    // The search restarts at the beginning after each cut, so a match formed by joining the two
    // sides goes too. The part must not be empty, as an empty one is found at 0 forever.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}
}  // namespace

// The creation steps come first, then the start's: the remote settings and the review preparation.
void HX_Interface::start() {
    IsTypeUser(1);
    numbReward = Prefs::get_int(kRewardCountKey);
    // The stored number is that of the previous start, so this run is one more; it is written back
    // below.
    Session = Prefs::get_int(kSessionKey) + 1;
    if (listed(kSessionEvents, Session)) LogEvtString("ad_Session" + std::to_string(Session));
    Prefs::set_int(kSessionKey, Session);
    log::info("----:region --> {}", Device::facts().region);
    // The settings may arrive after the hub is gone, hence the test of the reference inside the
    // callback.
    m_remoteListener = QXNetWork::NetManager::OnCallback.add([self = Ref<HX_Interface>(this)] {
        if (self) self->DoneRemoteSettings();
    });
    // Called once directly as well, so that the fields are filled from the settings at hand
    // without waiting for the callback.
    DoneRemoteSettings();
    RequestReview();
}

void HX_Interface::DoneRemoteSettings() {
    // Each call makes a new snapshot instead of changing the old one, so whoever still shares the
    // earlier snapshot keeps consistent values.
    dataRemote = std::make_shared<const DataRemote>(RemoteConfigManager::Config());
    const DataRemote& remote = *dataRemote;
    linkPush = remote.adr_linkPush;
    isPush = remote.adr_isOpenShowPush;
    // Takes the tail from the id mark on, and the calls below strip the mark: a link ending in
    // ?id=com.example.game leaves com.example.game. A link without the mark keeps the previous
    // package name.
    if (const size_t at = linkPush.find("?id="); at != std::string::npos) packagePush = linkPush.substr(at);
    linkIconPush = remote.adr_linkIconPush;
    nameGame = remote.adr_namePush;
    remove_all(packagePush, "?id=");
    remove_all(packagePush, "/id");
    arrtxtUpdate[0] = remote.TextInforUpdate1;
    arrtxtUpdate[1] = remote.TextInforUpdate2;
    arrtxtUpdate[2] = remote.TextInforUpdate3;
    if (remote.TimeWatchVideoFreeCoin.empty()) return;
    std::stringstream parts(remote.TimeWatchVideoFreeCoin);
    std::string part;
    // The text holds up to three numbers in this order: 10-5-3 gives default 10, free 5 and paid
    // 3. With 10-5 the third keeps its earlier value, and a part that is not a number becomes 0.
    for (int* minutes : {&timeWatchVideoDefault, &timeWatchVideoFree, &timeWatchVideoPaid}) {
        if (!std::getline(parts, part, '-')) break;
        *minutes = culture::parse_int(part).value_or(0);
    }
}

void HX_Interface::ShowVideoAd(int id) {
    // The advert's callback only says whether the reward was earned, so what it is for has to be
    // stored before the advert starts.
    RewardId = id;
    if (!HX_Ads::Current) return;
    HX_Ads::Current->ShowRewardedAd([self = Ref<HX_Interface>(this)](bool earned) {
        if (self) self->OnRewardAdcallback(earned);
    });
}

// Two gates pace these adverts: the player must have reached the first advert level, and then
// enough calls must have passed since the last advert. Calls refused by the level gate do not
// count as steps.
void HX_Interface::ShowInterstitialAd() {
    if (VariableSystem::isRemoveAd() || VariableSystem::IsSubcriptionRemoveAds()) return;
    const int first = RemoteConfigManager::Config().NewFirstShowInterAds;
    const bool won_new = GamePlay::Instance && GamePlay::Instance->isWinNewLevel;
    // A level newly won in this play is taken off: with a maximum of 6 the player counts as being
    // on 5, so a first advert level of 6 does not show one yet.
    const int level = VariableSystem::LevelMax() - (won_new ? 1 : 0);
    log::info("========================> Leve max={}/ Level first show ads={}", level, first);
    if (level < first) return;
    const int step = VariableSystem::StepShowAdsFull();
    // A negative step means that no advert has been asked for yet, so the first call past the
    // level gate shows one at once.
    if (step < 0) {
        VariableSystem::StepShowAdsFull(0);
        if (HX_Ads::Current) HX_Ads::Current->ShowInterstitial();
        log::info("============> First show ads full!");
        return;
    }
    // With a setting of 3 and a step of 0, two calls only raise the step to 1 and 2; the third
    // shows the advert and starts again from 0.
    if (step + 1 < RemoteConfigManager::Config().NewStepShowInterAds) {
        VariableSystem::StepShowAdsFull(step + 1);
        return;
    }
    log::info("============> Show ads full!");
    VariableSystem::StepShowAdsFull(0);
    if (HX_Ads::Current) HX_Ads::Current->ShowInterstitial();
}

void HX_Interface::ShowAppOpenAd() {
    log::info("Show AOA");
    if (VariableSystem::isRemoveAd() || VariableSystem::IsSubcriptionRemoveAds()) return;
    // Purchases and reviews can take the player out of the game; the return from them must not be
    // met with an advert.
    if (isOnPurchase || isRateProcessing) return;
    after(kAppOpenDelay, &HX_Interface::AskAppOpenAd);
}

void HX_Interface::AskAppOpenAd() {
    if (HX_Ads::Current) HX_Ads::Current->ShowAdIfReady();
}

void HX_Interface::on_application_pause(bool paused) {
    if (!paused && !isJustLaunch) ShowAppOpenAd();
}

// Prepares the review ahead of time. If that fails, hasReviewInfo stays false and IERate opens the
// store page instead.
void HX_Interface::RequestReview() {
    Services::in_app_review().request_flow([self = Ref<HX_Interface>(this)](bool obtained, const std::string&) {
        if (!self || !obtained) return;
        self->hasReviewInfo = true;
        log::info("Init Success");
    });
}

void HX_Interface::RateInApp() {
    // Set before the routine starts, since the review may pause the game. A timer clears it, not
    // the end of the routine.
    isRateProcessing = true;
    start_routine(IERate());
    after(kRateSeconds, &HX_Interface::ClearRateProcessing);
}

Routine HX_Interface::IERate() {
    if (!hasReviewInfo) {
        log::info("RATE IN STORE");
        log::info("package{}", Device::facts().app_id);
        OpenStorePage();
        co_return;
    }
    log::info("PlayerReviewInfo not null");
    // A review flow is used once a run.
    hasReviewInfo = false;
    // Shared with the callback, which may come after this routine has been dropped and would
    // otherwise write to a dead variable.
    auto ended = std::make_shared<bool>(false);
    Services::in_app_review().launch_flow([ended](const std::string& error) {
        if (!error.empty()) log::info("Error Rate");
        *ended = true;
    });
    log::info("Run launcher Review Flow");
    // The plain pointer stays valid during the wait because the routine's own copy of ended lives
    // as long as the routine. An error sets the flag too, so a failed review does not block it.
    bool* flag = ended.get();
    co_await until([flag] { return *flag; });
}

void HX_Interface::LogEvtString(std::string_view str) {
    // The two services are tested separately, so one may get the event while the other is off.
    const std::string name(str);
    if (HX_FB_Analytics::Instance && HX_FB_Analytics::Instance->isActive) Services::analytics().log_event(name);
    if (Services::social_network().initialized()) Services::social_network().log_app_event(name);
}

void HX_Interface::LogEvtLevel(int level) {
    if (!HX_FB_Analytics::Instance || !HX_FB_Analytics::Instance->isActive) return;
    Services::analytics().log_event("level_up", {{"level", static_cast<int64_t>(level)}});
}

void HX_Interface::LogSessionStart() {
    // Counted apart from Session, under its own key, and raised on each call even when the count
    // is not one to report.
    const int count = Prefs::get_int(kSessionStartKey) + 1;
    Prefs::set_int(kSessionStartKey, count);
    if (listed(kSessionStartEvents, count)) AppsflyerTracking::LogSessionStart(count);
}

void HX_Interface::JoinGroup() {
    m_groupOpenedAt = Time::unscaled_time;
    const std::string app_link = Settings::text("links.community_app");
    // An address that is empty or of another scheme is skipped; the web address below then serves
    // as the way in.
    if (IsOpenableLink(app_link)) Links::open(app_link);
    if (Time::unscaled_time - m_groupOpenedAt <= kGroupAppSeconds) {
        const std::string web = Settings::text("links.community");
        if (IsOpenableLink(web)) Links::open(web);
    }
}

// True when JoinGroup has at least one address that it may open.
bool HX_Interface::HasCommunityLink() {
    return IsOpenableLink(Settings::text("links.community_app")) || IsOpenableLink(Settings::text("links.community"));
}

bool HX_Interface::OpenStorePage() {
    const std::string& page = VariableSystem::linkGame;
    // An empty result means that the link was refused, so false is returned without calling the
    // system.
    if (LinkToOpen(page).empty()) {
        log::info("no store page is set (links.store_page): nothing to open");
        return false;
    }
    return Links::open(LinkToOpen(page));
}

void HX_Interface::callBackFirst() {
    if (Services::social_network().initialized()) Services::social_network().activate_app();
}

void HX_Interface::initCallback() {
    callBackFirst();
}

void HX_Interface::OnHideGame(bool shown) {
    // Scale 0 freezes everything that runs on scaled time. Showing the game again sets 1, whatever
    // the scale was before.
    Time::scale = shown ? 1.0f : 0.0f;
}

}  // namespace gb
