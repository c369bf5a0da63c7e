#pragma once
// The values of the remote configuration, with the defaults that a first run without network uses. The order of
// the fields is their order in the reply and in the saved copy. Minutes and versions are as the service sends them.

#include <string>

namespace gb {

struct DataRemote {
    float Version = 1.4f;  // the newest app version; a higher one opens the update form
    float VersionIOS = 1.0f;
    float VersionReview = 3.1f;
    bool ShowAllPackIOS = false;
    int SpineTimeVideo = 0;                 // minutes until the video-paid prize wheel's next spin
    int SpineTimeSuper = 8;                 // minutes until the normal prize wheel's next video spin
    int ConditionFreeUserCoinSpend = 1000;  // coins spent in all before the free-user rule applies
    int ConditionFreeUserDayActivity = 7;   // daily gifts claimed before it applies
    bool TurnOnFreePack = false;
    bool ShowFacebookSignIn = false;
    float ShowFacebookSignInVersion = -1.0f;
    bool ShowAppleSignIn = true;
    std::string DomainLink = DefaultDomainLink();  // the share link's start
    int CountInforUpdate = 0;                      // lines of the update form
    std::string TextInforUpdate1 = "Improve performance";
    std::string TextInforUpdate2 = "Improve graphics";
    std::string TextInforUpdate3 = "Fix bugs";
    int CountInforUpdateIOS = 0;
    std::string TextInforUpdateIOS1 = "Improve performance";
    std::string TextInforUpdateIOS2 = "Improve graphics";
    std::string TextInforUpdateIOS3 = "Fix bugs";
    std::string TimeWatchVideoFreeCoin = "10-5-30";  // free-coins video cooldowns: new, free and paying user
    int ShowGiftBoxWinGame = 1;
    int ShowRateStep = 0;
    int NewFirstShowInterAds = 3;
    int NewStepShowInterAds = 3;
    bool ShowVideoAdsStartGame = false;
    bool ShowVideoAdsEndGame = false;
    bool ShowIconRemoveAds = true;
    bool adr_isOpenShowPush = false;
    std::string adr_linkIconPush;
    std::string adr_linkPush;
    std::string adr_namePush;
    bool ios_isOpenShowPush = false;
    std::string ios_linkIconPush;
    std::string ios_linkPush;
    std::string ios_namePush;
    int levelShowRateFirst = 5;
    int iOS_levelShowRateFirst = 5;
    int Push_LevelStartShow = 24;
    int Push_indexShow = 10;
    float TimeOpenVideoRewardUIPlayLevel = 15;  // minutes
    int CoinVideoRewardUIPlayLevel = 30;

    // The referral landing page, a setting of the build ("remote_service.domain_link").
    static std::string DefaultDomainLink();
};

// The reply of the configuration request, and its saved form.
struct RemoteConfigData {
    std::string code;
    std::string msg;
    DataRemote data;
};

}  // namespace gb
