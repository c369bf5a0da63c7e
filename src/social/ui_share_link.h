#pragma once
// The recruit-friends popup: a weekly window in which the players who installed through the player's link are
// counted towards five gift boxes, each claimed once per window; and the share button. The window runs from its first
// opening until 01:01 on the Monday after the current Sunday-to-Saturday week, and a new one starts when it ends.

#include <string>
#include <vector>

#include "net/hx_fb_analytics.h"
#include "ui/forms/form_base.h"

namespace gb {

class CountDownTimes;
class Image;
struct ShareGift;
class RecruitBox;
class Text;

class UIShareLink : public FormBase {
public:
    static constexpr float kCountDelay = 0.2f;
    static constexpr const char* kTimeKey = "RecruitTimeInit";

    int recruitMax = 5;
    Ref<Image> imgRecruitLoadedBar;
    Ref<Text> txtInstalledFriendNumber;
    Ref<Object> objNotGiftBox;
    std::vector<Ref<RecruitBox>> lstRecruitBox;
    Ref<CountDownTimes> countDownTime;
    std::vector<SharedUser> lstInstalledFriend;
    int idGiftBoxSelected = 0;

    void Open() override;
    void Close() override;
    void _DoneCountDown();
    void ResetCountDownTimePack();
    void _GiftBoxClick(int id);
    void _RecruitClick();
    void _CloseClick();

    // Hours from now to 01:01:00 on the Monday after this Sunday-to-Saturday week.
    static double GetRemainingTime();
    // Starts a new window now.
    static void SetTime();
    // Whether a referred player's registration falls inside the saved window, both ends included.
    static bool InWindow(const SharedUser& user);
    // How a box's gift reads, in its preview and in the reward popup: unlimited lives as a duration.
    static std::string GiftText(const ShareGift& gift);

private:
    Routine IECount();
    Routine IEFillBar(float target);
    void GiftBoxInit(int count);
    void AddReward(RecruitBox& box);
};

}  // namespace gb
