#pragma once
// The free-coins screen of the map: a rewarded video worth coins on a cooldown, the community page, a share of the
// game, and shortcuts to the login calendar and to recruiting friends. The hub pays the video and starts the
// cooldown (AddTime); the cooldown's end is saved, so it outlives the screen and the run.

#include <string_view>

#include "ui/forms/form_base.h"

namespace gb {

class Text;
struct ShareResult;

class FormFreeCoin : public FormBase {
public:
    static constexpr std::string_view KeyDataVideoCoin = "WatchedvideoCoin_FreeShop";
    static constexpr std::string_view kJoinedKey = "joingr";

    Ref<Text> txtCoins, txtTimeCoin;
    Ref<Object> btnJoin, btnJoined, objBlackTime;
    int timeWatchVideoFreeCoin = 5;  // minutes
    float countDonwTimeVideo = 0;    // seconds left of the cooldown
    int minute = 0, second = 0;
    bool isWaitingForCanWatchAds = false;

    bool IsJoinGroup() const { return isJoinGroup; }
    void IsJoinGroup(bool joined);

    void Open() override;
    void Close() override;
    virtual void _RecruitFriendClick();
    void Watchvideo();
    // Starts the cooldown; the hub calls it once the video has paid.
    void AddTime();
    void JoinCommunity();
    void _ShareFacebook();
    void Sharecallback(const ShareResult& result);
    void OpenDailyGift();
    void InitTimer();

protected:
    void update() override;
    void on_application_pause(bool paused) override;

private:
    bool isJoinGroup = false;
};

}  // namespace gb
