// The daily screens by taps, over a month of the driver's clock across a new year with relaunches: the login
// calendar pays each day once, the day's missions and their chest pay once and are fresh the next day, and the
// free coins' video waits for its cooldown.

#include <chrono>
#include <filesystem>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "tools/drive/scenario.h"

namespace gb::drive {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr int kSecondsADay = 24 * 3600;
constexpr int kCoinsADay = 10;  // the calendar's coins per day number

struct DailyScenario : ::testing::Test {
    fs::path save = fs::temp_directory_path() / ("daily-scenario-" + std::to_string(::getpid()));
    std::unique_ptr<Driver> driver;
    const sys_days first = year{2026} / December / 10;

    DailyScenario() { fs::remove_all(save); }
    ~DailyScenario() override {
        if (driver) {
            EXPECT_TRUE(driver->all_ok());
        }
        driver.reset();
        fs::remove_all(save);
    }
    nlohmann::json ok(std::string_view line) { return expect_ok(*driver, line); }
    bool can_tap(std::string_view name) { return drive::can_tap(*driver, name); }
    bool wait_for(std::string_view name, float seconds) { return drive::wait_for(*driver, name, seconds); }

    // A new run of the game on the morning of the given day after the first.
    void launch_on(int day, const std::vector<std::string>& before = {}) {
        if (driver) {
            EXPECT_TRUE(driver->all_ok());
        }
        driver.reset();
        const auto date = year_month_day{first + days{day}};
        driver = std::make_unique<Driver>(
            Options{.save = save,
                    .now = fmt::format("{}-{:02}-{:02}T09:00:00", static_cast<int>(date.year()),
                                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()))});
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set levelMax 12");
        ok("set KeyShowFirstWorld2 \"true\"");
        for (const std::string& line : before) ok(line);
        ok("launch");
        ok("wait 8.2");
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
    }
    // Claims today's gift and leaves the calendar; the coins it paid.
    int claim_today() {
        EXPECT_TRUE(wait_for("FormDailyReward/claim", 4));
        const int coins = VariableSystem::Coins();
        ok("tap FormDailyReward/claim");
        EXPECT_TRUE(wait_for("Result_Pop/get", 3));
        ok("tap Result_Pop/get");
        const int paid = VariableSystem::Coins() - coins;
        leave_calendar();
        return paid;
    }
    // Collects what the reward popup shows.
    void collect() {
        EXPECT_TRUE(wait_for("Result_Pop/get", 3));
        ok("tap Result_Pop/get");
        ok("wait 1");
    }
    void leave_calendar() {
        EXPECT_TRUE(wait_for("FormDailyReward/close", 3));
        ok("tap FormDailyReward/close");
        ok("wait 1.5");
        if (can_tap("FormPopupPlay/close")) ok("tap FormPopupPlay/close");
        ok("wait 1");
    }
    // The calendar through the free coins' shortcut.
    void open_calendar() {
        EXPECT_TRUE(wait_for("UIMapBottom/freecoins", 3));
        ok("tap UIMapBottom/freecoins");
        EXPECT_TRUE(wait_for("FormFreeCoin/calendar", 3));
        ok("tap FormFreeCoin/calendar");
        ok("wait 2");
    }
    // A saved record's numbers by group: "G-L-V-N[-C]," per group.
    std::vector<std::vector<int>> records(std::string_view key) {
        const nlohmann::json value = ok(fmt::format("get {}", key))["value"];
        std::vector<std::vector<int>> out;
        if (!value.is_string()) return out;
        std::vector<int> fields;
        int number = 0;
        for (const char c : value.get<std::string>()) {
            if (c >= '0' && c <= '9') {
                number = number * 10 + (c - '0');
                continue;
            }
            fields.push_back(number);
            number = 0;
            if (c == ',') out.push_back(std::exchange(fields, {}));
        }
        return out;
    }
    // Spins counted so far: achievement 8's running total, kept in memory until the map scene ends.
    static int spins() { return DataCache::dataAchievementCache.at(7).Value; }
    // Whatever the arrival opened over the map, closed as a player would.
    void close_popups() {
        for (int step = 0; step < 8; ++step) {
            const auto screen = ok("screen");
            std::string close;
            for (const auto& b : screen["buttons"]) {
                const std::string name = b["name"];
                if (name.ends_with("/close") && !name.starts_with("Map")) close = name;
            }
            if (close.empty()) return;
            ok("tap " + close);
            ok("wait 1");
        }
    }
    // Home to the menu and back to the map, claiming the calendar wherever it opens; the coins it paid.
    int through_the_menu() {
        close_popups();
        EXPECT_TRUE(wait_for("Map/settings", 3));
        ok("tap Map/settings");
        EXPECT_TRUE(wait_for("FormSetting/home", 3));
        ok("tap FormSetting/home");
        ok("until scene menuNew 10");
        int paid = wait_for("FormDailyReward/claim", 5) ? claim_today() : 0;
        EXPECT_TRUE(wait_for("MenuControl/play", 4));
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
        if (wait_for("FormDailyReward/claim", 6)) paid += claim_today();
        return paid;
    }
    void watch_advert() {
        ASSERT_TRUE(wait_for("TestAdvert/close", 5));
        ok("wait 3.5");  // a rewarded video pays only when watched to its end
        ok("tap TestAdvert/close");
        ASSERT_TRUE(wait_for("Result_Pop/get", 8));
        ok("tap Result_Pop/get");
        ok("wait 1");
    }
    // The normal wheel's free spin: whether it was offered, and spun when spin is set.
    bool free_spin(bool spin) {
        close_popups();
        EXPECT_TRUE(wait_for("Map/luckywheel", 3));
        ok("tap Map/luckywheel");
        EXPECT_TRUE(wait_for("UILuckyWheel/tab/1", 3));
        ok("wait 1");  // it has come in
        ok("tap UILuckyWheel/tab/1");
        const bool offered = wait_for("FormLuckyWheelNormal/free", 2);
        if (offered && spin) {
            ok("tap FormLuckyWheelNormal/free");
            ok("wait 7.5");  // the turn and its prize
            EXPECT_FALSE(can_tap("FormLuckyWheelNormal/free"));
        }
        ok("tap UILuckyWheel/close");
        ok("wait 1.5");
        return offered;
    }
    // The free coins' video: whether it was offered, and watched when watch is set.
    bool free_coins_video(bool watch) {
        close_popups();
        EXPECT_TRUE(wait_for("UIMapBottom/freecoins", 3));
        ok("tap UIMapBottom/freecoins");
        const bool offered = wait_for("FormFreeCoin/video", 3);
        if (offered && watch) {
            const int coins = VariableSystem::Coins();
            ok("tap FormFreeCoin/video");
            watch_advert();
            EXPECT_EQ(VariableSystem::Coins() - coins, 10);
            EXPECT_FALSE(can_tap("FormFreeCoin/video"));
        }
        ok("tap FormFreeCoin/close");
        ok("wait 1");
        return offered;
    }
};

TEST_F(DailyScenario, TheCalendarPaysEachDayOnceAcrossAMonthAndANewYear) {
    launch_on(0);
    ASSERT_TRUE(wait_for("FormDailyReward/claim", 8));  // the arrival opens it
    EXPECT_EQ(claim_today(), 1 * kCoinsADay);
    int shown = 1;
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        if (day % 8 == 0) {
            launch_on(day);  // a new run: the map's arrival opens it
        } else {
            ok("away " + std::to_string(kSecondsADay));
            open_calendar();
        }
        shown = shown % 30 + 1;
        const int paid = claim_today();
        EXPECT_EQ(paid, shown * kCoinsADay);
        EXPECT_EQ(ok("get keygiftDailyPresent")["value"], shown);
        // Again the same day: the gift is shown taken and nothing more is paid.
        open_calendar();
        EXPECT_FALSE(can_tap("FormDailyReward/claim"));
        leave_calendar();
    }
    // A relaunch later the same day opens no calendar and pays nothing.
    const int coins = VariableSystem::Coins();
    launch_on(31);
    ok("wait 6");
    EXPECT_FALSE(can_tap("FormDailyReward/claim"));
    EXPECT_EQ(VariableSystem::Coins(), coins);
}

TEST_F(DailyScenario, TheVideoDoublesTheDayAndMissedDaysDoNotBreakTheRun) {
    launch_on(0);
    ASSERT_TRUE(wait_for("FormDailyReward/claim", 8));
    EXPECT_EQ(claim_today(), kCoinsADay);
    open_calendar();
    ASSERT_TRUE(can_tap("FormDailyReward/x2"));
    const int coins = VariableSystem::Coins();
    ok("tap FormDailyReward/x2");
    ASSERT_TRUE(wait_for("TestAdvert/close", 5));
    ok("wait 3.5");  // a rewarded video pays only when watched to its end
    ok("tap TestAdvert/close");
    ASSERT_TRUE(wait_for("Result_Pop/get", 8));
    ok("tap Result_Pop/get");
    ok("wait 1");
    EXPECT_EQ(VariableSystem::Coins() - coins, kCoinsADay);
    EXPECT_FALSE(can_tap("FormDailyReward/x2"));
    leave_calendar();
    // Five days away: the next day of the calendar, not the sixth.
    launch_on(5);
    EXPECT_EQ(claim_today(), 2 * kCoinsADay);
}

TEST_F(DailyScenario, TheDaysMissionsTheirChestAndAnAchievementPayOnce) {
    // Today's share mission wants one share, made before; twenty wins are already in; and three days of logging in
    // complete the first level of that achievement.
    const auto today = year_month_day{first};
    const int dayOfYear = (sys_days{today} - sys_days{today.year() / January / 1}).count() + 1;
    std::string achievements;
    for (int group = 1; group <= 13; ++group) achievements += fmt::format("{}-1-{}-0,", group, group == 5 ? 3 : 0);
    launch_on(0,
              {"set keyNextDaily " + std::to_string(dayOfYear),
               "set Missiondayly_data_key \"1-0-0-0-0,2-0-0-0-0,3-0-0-0-0,4-0-1-0-0,5-0-0-0-0,6-0-20-0-0,7-0-0-0-0,\"",
               "set Achievement_data_key \"" + achievements + "\""});
    if (wait_for("FormDailyReward/claim", 8)) claim_today();
    ASSERT_TRUE(wait_for("UIMapBottom/missions", 3));
    ok("tap UIMapBottom/missions");
    for (const char* row : {"FormMission/daily/4/get", "FormMission/daily/6/get"}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(wait_for(row, 3));
        const int coins = VariableSystem::Coins();
        ok(std::string("tap ") + row);
        collect();
        EXPECT_GT(VariableSystem::Coins(), coins);
        EXPECT_FALSE(can_tap(row));
    }
    // Two missions claimed: the chest pays its 40 coins once.
    int coins = VariableSystem::Coins();
    ok("tap FormMission/chest");
    collect();
    EXPECT_EQ(VariableSystem::Coins() - coins, 40);
    coins = VariableSystem::Coins();
    ok("tap FormMission/chest");
    ok("wait 1");
    EXPECT_EQ(VariableSystem::Coins(), coins);
    ok("tap FormMission/tab/1");
    ASSERT_TRUE(wait_for("FormMission/achievement/5/get", 2));
    ok("tap FormMission/achievement/5/get");
    collect();
    EXPECT_GT(VariableSystem::Coins(), coins);
    EXPECT_FALSE(can_tap("FormMission/achievement/5/get"));
    ok("tap FormMission/close");
    // Relaunched the same day, every claim holds.
    launch_on(0);
    ok("wait 5");  // the same day's arrival opens the pre-level popup
    if (can_tap("FormPopupPlay/close")) ok("tap FormPopupPlay/close");
    ok("wait 1");
    ok("tap UIMapBottom/missions");
    ok("wait 1");
    EXPECT_FALSE(can_tap("FormMission/daily/4/get"));
    EXPECT_FALSE(can_tap("FormMission/daily/6/get"));
    coins = VariableSystem::Coins();
    ok("tap FormMission/chest");
    ok("wait 1");
    EXPECT_EQ(VariableSystem::Coins(), coins);
    ok("tap FormMission/tab/1");
    ok("wait 0.5");
    EXPECT_FALSE(can_tap("FormMission/achievement/5/get"));
    ok("tap FormMission/close");
    // The next day brings new missions, none of them claimed, and a fresh chest; the arrival on the map is no share.
    launch_on(1);
    const std::string saved = ok("get Missiondayly_data_key")["value"];
    EXPECT_EQ(saved.find("-1,"), std::string::npos) << saved;
    const size_t share = saved.find(",4-");
    ASSERT_NE(share, std::string::npos) << saved;
    EXPECT_EQ(saved.substr(saved.find('-', share + 3), 3), "-0-") << saved;
    EXPECT_EQ(ok("get GiftedAll2")["value"], nullptr);
}

TEST_F(DailyScenario, TheMenusCalendarOpensWhenTheMenuIsEnteredAgain) {
    launch_on(0);
    ASSERT_TRUE(wait_for("FormDailyReward/close", 8));
    leave_calendar();  // not claimed
    ok("tap Map/settings");
    ASSERT_TRUE(wait_for("FormSetting/home", 3));
    ok("tap FormSetting/home");
    ok("until scene menuNew 10");
    ASSERT_TRUE(wait_for("FormDailyReward/claim", 6));
    EXPECT_EQ(claim_today(), kCoinsADay);
    EXPECT_TRUE(wait_for("MenuControl/play", 3));
    ok("tap MenuControl/play");
    ok("until scene MapNew 10");
    ok("wait 5");
    EXPECT_FALSE(can_tap("FormDailyReward/claim"));
}

TEST_F(DailyScenario, TheFreeCoinsVideoWaitsForItsCooldown) {
    launch_on(0);
    if (wait_for("FormDailyReward/claim", 8)) claim_today();
    ok("tap UIMapBottom/freecoins");
    ASSERT_TRUE(wait_for("FormFreeCoin/video", 3));
    const int coins = VariableSystem::Coins();
    ok("tap FormFreeCoin/video");
    ASSERT_TRUE(wait_for("TestAdvert/close", 5));
    ok("wait 3.5");  // a rewarded video pays only when watched to its end
    ok("tap TestAdvert/close");
    ASSERT_TRUE(wait_for("Result_Pop/get", 8));
    ok("tap Result_Pop/get");
    ok("wait 1");
    ok("wait 1");
    EXPECT_EQ(VariableSystem::Coins() - coins, 10);
    EXPECT_FALSE(can_tap("FormFreeCoin/video"));  // the cover lies over it
    ok("tap FormFreeCoin/close");
    // Relaunched two minutes later, the wait goes on; after it, the video is offered again.
    ok("clock 120");
    launch_on(0);
    ok("wait 5");
    if (can_tap("FormPopupPlay/close")) ok("tap FormPopupPlay/close");
    ok("wait 1");
    ok("tap UIMapBottom/freecoins");
    ok("wait 1.5");
    EXPECT_FALSE(can_tap("FormFreeCoin/video"));
    ok("tap FormFreeCoin/close");
    ok("away 400");
    ok("wait 1");
    ASSERT_TRUE(wait_for("UIMapBottom/freecoins", 3));
    ok("tap UIMapBottom/freecoins");
    EXPECT_TRUE(wait_for("FormFreeCoin/video", 3));
}

// Thirty-two days from mid-December into January, some begun by a relaunch and the others by a day in the background
// and a trip through the menu: each day the calendar pays its day once, the missions start afresh and the day's win
// mission pays once, and the wheel's free spin and the free coins' video are due again. Moving the device's clock
// forward brings nothing early.
TEST_F(DailyScenario, AMonthAcrossTheNewYearPaysEachDailyRewardOnceADay) {
    constexpr int kDays = 32;
    constexpr int kWinMission = 6, kWinTarget = 20, kWinReward = 50;
    const std::set<int> payingDays{0, 1, 8, 21, 22, 23, 31};  // the wheel and the video are used on these
    launch_on(0);
    int shown = 0;
    for (int day = 0; day < kDays; ++day) {
        SCOPED_TRACE(day);
        int paid = 0;
        if (day % 4 == 0) {
            if (day > 0) launch_on(day);
            if (wait_for("FormDailyReward/claim", 8)) paid = claim_today();
        } else {
            ok("away " + std::to_string(kSecondsADay));
            paid = through_the_menu();
        }
        shown = shown % 30 + 1;
        EXPECT_EQ(paid, shown * kCoinsADay);
        // A fresh day of missions: nothing claimed, no win counted yet.
        const auto missions = records("Missiondayly_data_key");
        ASSERT_EQ(missions.size(), 7u);
        for (const auto& mission : missions) EXPECT_EQ(mission[4], 0) << "group " << mission[0];
        EXPECT_EQ(missions[kWinMission - 1][2], 0);
        FormMission::AddMissionDaily(kWinMission, kWinTarget);
        close_popups();
        ok("tap UIMapBottom/missions");
        const std::string get = fmt::format("FormMission/daily/{}/get", kWinMission);
        ASSERT_TRUE(wait_for(get, 3));
        const int coins = VariableSystem::Coins();
        ok("tap " + get);
        collect();
        EXPECT_EQ(VariableSystem::Coins() - coins, kWinReward);
        EXPECT_FALSE(can_tap(get));
        ok("tap FormMission/close");
        ok("wait 1");
        // The wheel and the video are due every day; where they are used, they pay once.
        const bool paying = payingDays.contains(day);
        const int spun = spins();
        EXPECT_TRUE(free_spin(paying));
        EXPECT_EQ(spins() - spun, paying ? 1 : 0);
        EXPECT_TRUE(free_coins_video(paying));
        if (!paying) continue;
        EXPECT_FALSE(free_spin(false));
        EXPECT_FALSE(free_coins_video(false));
        if (day == 22) {
            // A day forward on the device's clock alone brings no calendar day, spin or video.
            ok("clock " + std::to_string(kSecondsADay));
            EXPECT_FALSE(free_spin(false));
            EXPECT_FALSE(free_coins_video(false));
            open_calendar();
            EXPECT_FALSE(can_tap("FormDailyReward/claim"));
            leave_calendar();
        }
    }
    EXPECT_EQ(ok("get keygiftDailyPresent")["value"], 2);  // day 30, then day 1 and day 2 again
}

}  // namespace
}  // namespace gb::drive
