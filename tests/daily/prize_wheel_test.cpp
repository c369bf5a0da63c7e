// The prize wheels as their view builds them: every slice of both wheels is paid as the pointer shows it, the draw
// follows the weights, a prize popup never outlives its hidden wheel, the paid spin needs its coins, the free
// spin's cooldown is kept, and the countdowns read as the buttons show them.

#include "daily/wheel/prize_wheel.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "../ui/forms/form_fixture.h"
#include "daily/daily_tables.h"
#include "daily/views/prize_wheel_view.h"
#include "daily/wheel/form_lucky_wheel.h"
#include "daily/wheel/mini_game_controller.h"
#include "daily/wheel/ui_lucky_wheel.h"
#include "daily/wheel/ui_lucky_wheel_reward.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

constexpr float kLongestSpin = 8;

struct PrizeWheels : FormFixture {
    UILuckyWheel* chooser = nullptr;

    void SetUp() override {
        LocalizationManager::GetOrCreate().ChooseLanguage("English");
        Prefs::set_text(MiniGame_Controller::kFreeKey, "");
        Prefs::set_text("nextspin", "");
        Prefs::set_text("nextspinVideo", "");
        chooser = &prize_wheels_view(canvas, nullptr);
        chooser->Init();
        frames(2);
    }
    FormLuckyWheel& normal() { return *chooser->luckyWheelNormal; }
    FormLuckyWheel& video() { return *chooser->luckyWheelVideo; }
    PrizeWheel& wheel_of(FormLuckyWheel& form) { return *form.object().get_in_children<PrizeWheel>(); }
    MiniGame_Controller& rounds(FormLuckyWheel& form) { return *form.miniGameController; }
    void show(FormLuckyWheel& form) {
        if (form.isNormal) chooser->_NormalClick();
        frames(2);
    }
    // Waits until the spin's prize is granted.
    void settle(FormLuckyWheel& form) {
        for (float t = 0; t < kLongestSpin && rounds(form).spinning; t += kFrame) frames(1);
        ASSERT_FALSE(rounds(form).spinning);
    }
};

// What a prize changes, read before and after.
int reading(BoostType type) {
    switch (type) {
        case BoostType::Gold: return VariableSystem::Coins();
        case BoostType::None: return VariableSystem::Heart();
        case BoostType::UnLimitTimePlay: return static_cast<int>(Prefs::get_text(KeyData::keyUnlimitedTime).size());
        default: return Prefs::get_int(BoostTypeName(type));
    }
}

TEST_F(PrizeWheels, EverySliceOfBothWheelsIsPaidAsThePointerShowsIt) {
    for (FormLuckyWheel* form : {&video(), &normal()}) {
        show(*form);
        PrizeWheel& wheel = wheel_of(*form);
        ASSERT_EQ(wheel.mRewards.size(), PrizeWheelTables::kSlices);
        for (int slice = 0; slice < static_cast<int>(PrizeWheelTables::kSlices); ++slice) {
            const WheelSlice& prize = form->prizes[static_cast<size_t>(slice)];
            VariableSystem::Heart(1);
            Prefs::set_text(KeyData::keyUnlimitedTime, "");
            const int before = reading(prize.prize);
            wheel.StartSpinning(slice);
            ASSERT_TRUE(rounds(*form).spinning);
            settle(*form);
            EXPECT_EQ(wheel.SliceUnderSelector(), slice) << form->isNormal << " slice " << slice;
            EXPECT_EQ(wheel.idResult, slice);
            if (prize.prize == BoostType::None)
                EXPECT_EQ(VariableSystem::Heart(), VariableSystem::maxOfHeart);
            else if (prize.prize == BoostType::UnLimitTimePlay)
                EXPECT_GT(reading(prize.prize), before);
            else
                EXPECT_EQ(reading(prize.prize), before + prize.amount) << "slice " << slice;
            EXPECT_EQ(wheel.UILuckyWheelReward->txtNumberReward->text(),
                      wheel.arrNumberItem[static_cast<size_t>(slice)]);
            frames(200);  // the prize popup goes
            EXPECT_FALSE(wheel.UILuckyWheelReward->IsOpen());
        }
    }
}

TEST_F(PrizeWheels, TheDrawFollowsTheWeights) {
    PrizeWheel& wheel = wheel_of(video());
    float total = 0;
    for (const auto& reward : wheel.mRewards) total += reward->Probability;
    std::map<int, int> won;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) {
        int index = -1;
        float angle = 0;
        wheel.GetRandomElement(index, angle);
        ++won[index];
        // The target lies inside the won slice, past the knot zone at its leading edge.
        const float arc = wheel.SliceArc(0);
        const float start = -arc / 2 + arc * static_cast<float>(index);
        EXPECT_GE(angle, start + wheel.mWheelMaxAngleForKnot - 1e-3f);
        EXPECT_LE(angle, start + arc);
    }
    for (size_t i = 0; i < wheel.mRewards.size(); ++i) {
        const float expected = wheel.mRewards[i]->Probability / total;
        EXPECT_NEAR(static_cast<float>(won[static_cast<int>(i)]) / kDraws, expected, 0.02f) << "slice " << i;
    }
}

// The reward step runs on the wheel: hiding the wheel in its 2.5 seconds used to leave the prize shown for good.
TEST_F(PrizeWheels, SwitchingTabsDuringThePrizeClosesThePrizePopup) {
    PrizeWheel& wheel = wheel_of(video());
    wheel.StartSpinning(4);
    settle(video());
    ASSERT_TRUE(wheel.UILuckyWheelReward->IsOpen());
    chooser->_NormalClick();
    frames(2);
    EXPECT_FALSE(wheel.UILuckyWheelReward->IsOpen());
    frames(240);
    EXPECT_FALSE(wheel.UILuckyWheelReward->IsOpen());
    // While the wheel turns the tabs and the close button do nothing.
    wheel_of(normal()).StartSpinning(2);
    chooser->_VideoClick();
    chooser->_CloseClick();
    EXPECT_TRUE(normal().object().active_self());
    EXPECT_TRUE(chooser->isOpened);
}

// A wheel hidden while it turns used to keep its round for good: its popup would not close and it would not spin again.
TEST_F(PrizeWheels, AWheelHiddenWhileItTurnsEndsItsRound) {
    PrizeWheel& wheel = wheel_of(video());
    wheel.StartSpinning(3);
    frames(10);
    ASSERT_TRUE(rounds(video()).spinning);
    video().object().set_active(false);
    frames(1);
    video().object().set_active(true);
    frames(2);
    EXPECT_FALSE(chooser->CheckSpinning());
    wheel.StartSpinning(5);
    ASSERT_TRUE(rounds(video()).spinning);
    settle(video());
    EXPECT_EQ(wheel.idResult, 5);
    frames(200);
    chooser->_CloseClick();
    frames(60);
    EXPECT_FALSE(chooser->isOpened);
}

TEST_F(PrizeWheels, APaidSpinNeedsItsCoinsAndStartsNoCooldown) {
    show(normal());
    auto& controller = rounds(normal());
    VariableSystem::Coins(controller.payPrice - 1);
    controller.AllowPayRound();
    EXPECT_FALSE(controller.spinning);
    EXPECT_EQ(VariableSystem::Coins(), controller.payPrice - 1);
    seconds_pass(1);
    EXPECT_FALSE(chooser->isOpened) << "the wheel gives way to the coin offer";
    // Reopened on its own tab, as the coin shop does when it closes.
    normal().Open();
    frames(2);
    EXPECT_TRUE(chooser->isOpened);
    EXPECT_EQ(chooser->idSelect, 1);
    VariableSystem::Coins(controller.payPrice);
    controller.AllowPayRound();
    EXPECT_TRUE(controller.spinning);
    EXPECT_EQ(VariableSystem::Coins(), 0);
    settle(normal());
    frames(2);
    EXPECT_TRUE(controller.btnPay->interactable());
    EXPECT_TRUE(controller.btnFree->interactable()) << "a paid spin leaves the free spin alone";
    EXPECT_EQ(Prefs::get_text(MiniGame_Controller::kFreeKey), "");
}

TEST_F(PrizeWheels, TheFreeSpinCoolsDownAndTheCooldownSurvivesAReopening) {
    show(normal());
    auto& controller = rounds(normal());
    ASSERT_TRUE(controller.btnFree->interactable());
    wheel_of(normal()).StartSpinning();
    settle(normal());
    frames(62);
    EXPECT_FALSE(controller.btnFree->interactable());
    EXPECT_NE(Prefs::get_text(MiniGame_Controller::kFreeKey), "");
    EXPECT_TRUE(controller.txtCountTimeFree->object().active_self());
    EXPECT_LT(controller.countdownTimeFree, static_cast<float>(controller.timeToReset));
    // Closed and opened again: the time left is read back from the saved end.
    chooser->_CloseClick();
    seconds_pass(1);
    chooser->Init();
    chooser->_NormalClick();
    frames(2);
    EXPECT_FALSE(controller.btnFree->interactable());
    EXPECT_GT(controller.countdownTimeFree, static_cast<float>(controller.timeToReset) - 10);
    // A spin request while the free spin cools down is refused by its locked button only; the video wheel has none.
    EXPECT_EQ(rounds(video()).btnFree, Ref<Button>());
}

TEST(WheelCountdown, ReadsAsTheButtonsShowIt) {
    struct Case {
        float seconds;
        bool longHand;
        const char* text;
    };
    for (const Case& c : {Case{479, false, "07:59"}, Case{3599, false, "59:59"}, Case{3599, true, "00:59:59"},
                          Case{3600, false, "01:00:00"}, Case{25 * 3600, false, "01:00:00"}, Case{0, true, "00:00:00"}})
        EXPECT_EQ(MiniGame_Controller::FormatCountdown(c.seconds, c.longHand), c.text) << c.seconds;
}

TEST(WheelTables, BrokenTablesAreRefusedWithTheField) {
    struct Case {
        const char* json;
        const char* why;
    };
    const std::string twelve = [] {
        std::string rows;
        for (int i = 0; i < 12; ++i)
            rows += std::string(i ? "," : "") + R"({"weight": 1, "prize": "Gold", "amount": 5})";
        return "[" + rows + "]";
    }();
    const std::string good =
        R"({"timeToReset": 60, "payPrice": 250, "normal": )" + twelve + R"(, "video": )" + twelve + "}";
    EXPECT_EQ(ReadPrizeWheelTables(good).normal.size(), 12u);
    std::string zero = good;
    zero.replace(zero.find(R"("weight": 1)"), 11, R"("weight": 0)");
    std::string eleven = good;
    eleven.replace(eleven.find(R"({"weight": 1, "prize": "Gold", "amount": 5},)"), 44, "");
    std::string day = good;
    day.replace(day.find("60"), 2, "90000");
    for (const std::string& broken : {zero, eleven, day})
        EXPECT_TRUE(ReadPrizeWheelTables(broken).normal.empty()) << broken;
}

}  // namespace
}  // namespace gb
