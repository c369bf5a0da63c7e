// The rewarded-video buttons and their saved cool-downs.

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas_group.h"
#include "shop/legacy/hx_video_reward.h"
#include "shop/legacy/video_ad_click.h"

namespace gb {
namespace {

// Each test puts a free-again time under one shared key, builds a button that reads it when
// switched on, and checks how the button looks. HX_VideoReward shows its state through its
// CanvasGroup, VideoAdClick through a button object and a time label. The clock is set by hand, so
// a saved time can equal the present moment exactly.
constexpr const char* kKey = "VideoButtonTest";

struct VideoButtons : EngineFixture {
    VideoButtons() {
        Prefs::erase_all();
        Clock::use_manual_time(SystemTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 10}});
    }
    ~VideoButtons() override { Clock::use_real_time(); }
    static void save_free_from(LocalTime at) { Prefs::set_text(kKey, culture::format_date_time(at)); }

    // The object is off while the fields are filled in and goes on last, because the component
    // works out its state on being switched on and needs key, RemoveBtn and group by then.
    HX_VideoReward& reward_button(bool remove) {
        Object& o = Object::create("Reward");
        o.set_active(false);
        auto& b = o.add<HX_VideoReward>();
        b.key = kKey;
        b.FreqTime = 10;
        b.RemoveBtn = remove;
        b.group = o.add<CanvasGroup>();
        o.set_active(true);
        return b;
    }
    VideoAdClick& click_button(bool time_left, bool disable) {
        Object& o = Object::create("Click");
        o.set_active(false);
        Object& button = Object::create("Button", &o);
        button.add<CanvasGroup>();
        Object& time = Object::create("Time", &o);
        auto& b = o.add<VideoAdClick>();
        b.key = kKey, b.time_reset = 5, b.EnableTimeLeft = time_left, b.Enable_dis = disable;
        b.btn_video = Ref<Object>(button);
        b.time_text = Ref<Object>(time);
        o.set_active(true);
        return b;
    }
};

TEST_F(VideoButtons, FirstUseAndAnUnreadableSavedTimeLeaveTheButtonFree) {
    for (const char* saved : {static_cast<const char*>(nullptr), "not a date", ""}) {
        Prefs::erase(kKey);
        if (saved) Prefs::set_text(kKey, saved);
        HX_VideoReward& reward = reward_button(false);
        EXPECT_TRUE(reward.group->interactable) << (saved ? saved : "missing");
        EXPECT_EQ(reward.group->alpha(), 1);
        VideoAdClick& click = click_button(true, true);
        // A negative CountdowTime stands for no cool-down running.
        EXPECT_LT(click.CountdowTime, 0);
        EXPECT_TRUE(click.btn_video->active_self());
        EXPECT_FALSE(click.time_text->active_self());
    }
}

TEST_F(VideoButtons, AtTheExactEndOnlyTheVanishingVariantIsFreeAlready) {
    // The saved time equals the present, so the two variants differ only in how they treat
    // equality: with RemoveBtn the button is free, without it the button is still dimmed.
    save_free_from(VariableSystem::GetNow());
    HX_VideoReward& vanishing = reward_button(true);
    EXPECT_TRUE(vanishing.group->interactable);
    HX_VideoReward& dimmed = reward_button(false);
    EXPECT_FALSE(dimmed.group->interactable);
    EXPECT_EQ(dimmed.group->alpha(), HX_VideoReward::kDimmedAlpha);
    VideoAdClick& click = click_button(true, false);
    EXPECT_FALSE(click.btn_video->get<CanvasGroup>()->interactable);
}

TEST_F(VideoButtons, AFinishedVideoCoolsTheButtonDownOrHidesItOnTheWinPopup) {
    HX_VideoReward& reward = reward_button(true);
    reward.OnCompleteVideo();
    EXPECT_FALSE(reward.group->interactable);
    EXPECT_EQ(reward.group->alpha(), 0);

    // This button starts inside the cool-down just saved under the same key, yet it is still
    // active; WinPop makes the finished video switch the whole object off.
    HX_VideoReward& win = reward_button(false);
    win.WinPop = true;
    win.OnCompleteVideo();
    EXPECT_FALSE(win.object().active_self());

    HX_VideoReward& hidden = reward_button(false);
    hidden.object().set_active(false);
    hidden.ControlHide = true;
    hidden.FreqTime = -1;
    // Switching on is the step under test: the component must switch its own object off again.
    hidden.object().set_active(true);
    EXPECT_FALSE(hidden.object().active_self());
}

TEST_F(VideoButtons, AClickStartsTheCoolDownWatchedOrNot) {
    VideoAdClick& click = click_button(true, true);
    click.adClick(5);  // no hub: no video at all
    // time_reset counts minutes and CountdowTime seconds, so 5 gives about 300, and anything above
    // 240 passes.
    EXPECT_GT(click.CountdowTime, 4 * 60);
    EXPECT_FALSE(click.btn_video->active_self());
    EXPECT_TRUE(click.time_text->active_self());
}

}  // namespace
}  // namespace gb
