// The map's competitions played by taps: the duel offer takes its fee once under a double tap, and a race is joined
// once, shown on its board and left by its close button.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../level/level_file.h"
#include "level/level_data.h"
#include "scenario.h"

namespace gb::drive {
namespace {

using gb::testing::LevelFile;

struct CompetitionScenario : ScenarioTest {
    explicit CompetitionScenario(std::optional<std::filesystem::path> content = {})
        : ScenarioTest(Options{.content = std::move(content), .now = "2025-03-10T12:00:00"}) {}

    // A player at `level` who has seen today's calendar, every world and today's pack, on the map.
    void to_map(int level) {
        ok("set LauchedPolicy 1");
        ok("set keyStory 1");
        ok("set YourIslandFirstOpen 1");  // the island's first-visit hint was taken
        ok("set keyPrevDay 69");
        ok("set DayOfYearPack 69");
        for (int world = 2; world <= 4; ++world) ok("set KeyShowFirstWorld" + std::to_string(world) + " \"True\"");
        ok("set levelMax " + std::to_string(level));
        ok("set coin 1000");
        ok("launch");
        ok("wait 8.2");
        ok("tap MenuControl/play");
        ok("until scene MapNew 10");
    }
    int coins() { return ok("get coin")["value"].get<int>(); }
};

TEST_F(CompetitionScenario, AcceptingTheDuelTakesTheFeeOnceAndOpensThePreLevelPopup) {
    to_map(35);
    ASSERT_TRUE(wait_for("UIPlayerVersusPlayer/accept", 10));
    ok("wait 0.5");
    ok("shot " + std::string(::testing::TempDir()) + "duel_offer.png");
    ok("tap UIPlayerVersusPlayer/accept");
    driver.execute("tap UIPlayerVersusPlayer/accept");  // a second tap while the offer leaves
    driver.execute("tap UIPlayerVersusPlayer/close");
    ok("wait 1");
    EXPECT_EQ(coins(), 1000);  // 1050 after the first launch's gift, less the fee of 50
    EXPECT_EQ(ok("get PersonVersusPerson")["value"], 1);
    EXPECT_TRUE(wait_for("FormPopupPlay/close", 2));
}

// Level 35 of the duels: one red row around a red cat, which the first shot wins with moves to spare.
LevelFile quick_duel_level() {
    LevelFile level = LevelFile::playable(20, 1);
    constexpr int kRed = 3, kRedCat = 9;
    for (int column = 0; column < 12; ++column) level.tile(0, column, column == 6 ? kRedCat : kRed);
    return level;
}

// A duel table of one row at level 35 whose rival finishes with `rivalBall` moves, and the level to play.
std::filesystem::path duel_content(const std::string& name, int rivalBall,
                                   const LevelFile& level = quick_duel_level()) {
    auto folder = gb::testing::own_folder(name);
    std::filesystem::create_directories(folder / "Design");
    std::filesystem::create_directories(folder / "Levels");
    std::ofstream(folder / "Design" / "duels.json")
        << R"({"lstPVP": [{"Level": 35, "Coin": 50, "RivalBall": )" << rivalBall
        << R"(, "Rewards": [{"Type": "Dragon", "Number": 2}, {"Type": "Gold", "Number": 60}]}]})";
    std::ofstream(folder / "Levels" / "35.xml") << level.text();
    return folder;
}

struct DuelPlayScenario : CompetitionScenario {
    explicit DuelPlayScenario(std::filesystem::path content) : CompetitionScenario(std::move(content)) {}
    int stock(const char* booster) {
        const auto value = ok(std::string("get ") + booster)["value"];
        return value.is_null() ? 0 : value.get<int>();
    }
    // From the map's offer into the level, past the banner, and played by the bot to its end.
    void accept_and_play() {
        to_map(35);
        ASSERT_TRUE(wait_for("UIPlayerVersusPlayer/accept", 10));
        ok("wait 0.5");
        ok("tap UIPlayerVersusPlayer/accept");
        ok("wait 1");
        ASSERT_TRUE(wait_for("FormPopupPlay/close", 2));
        ok(can_tap("FormPopupPlay/playfree") ? "tap FormPopupPlay/playfree" : "tap FormPopupPlay/play");
        ok("until state Playing 20");
        ASSERT_TRUE(wait_for("UIPVPNotify/gotit", 6)) << "the duel banner";
        ok("shot " + std::string(::testing::TempDir()) + "duel_banner.png");
        ok("tap UIPVPNotify/gotit");
        ok("wait 2");
        EXPECT_EQ(ok("autoplay")["result"], "won");
        ASSERT_TRUE(wait_for("UIPVPReward/getnow", 10)) << "the duel result";
        ok("shot " + std::string(::testing::TempDir()) + "duel_result.png");
    }
};

struct DuelWonScenario : DuelPlayScenario {
    DuelWonScenario() : DuelPlayScenario(duel_content("duel_won", 0)) {}
};

TEST_F(DuelWonScenario, AWinPaysTheRewardsOnceAndTheClaimGoesOnToTheLevelsEnd) {
    accept_and_play();
    EXPECT_EQ(stock("Dragon"), 2) << "paid as the result opens";
    EXPECT_EQ(ok("get PersonVersusPerson")["value"], 0);
    ok("tap UIPVPReward/getnow");
    driver.execute("tap UIPVPReward/getnow");
    ASSERT_TRUE(wait_for("PopupRewardPVPInGame/claim", 2));
    ok("tap PopupRewardPVPInGame/claim");
    ok("wait 3");
    EXPECT_EQ(stock("Dragon"), 2) << "the claim grants nothing more";
    EXPECT_EQ(ok("get PersonVersusPersonDone0")["value"], 1);
    EXPECT_EQ(ok("get FbIdPvpRandom")["value"], "");
}

// The same duel on a row of three colours in turn with three cats, each needing two shots beside it, in two moves:
// the bot runs out of them.
std::filesystem::path short_duel_content() {
    LevelFile level = LevelFile::playable(2, 3);
    constexpr int kColours[3] = {3, 1, 2};  // red, blue, green
    constexpr int kCats[12] = {0, 7, 0, 0, 0, 0,
                               9, 0, 0, 0, 0, 8};  // blue, red and green cats in their colours' places
    for (int column = 0; column < 12; ++column)
        level.tile(0, column, kCats[column] ? kCats[column] : kColours[column % 3]);
    return duel_content("duel_given_up", 0, level);
}

struct DuelGivenUpScenario : DuelPlayScenario {
    DuelGivenUpScenario() : DuelPlayScenario(short_duel_content()) {}
};

TEST_F(DuelGivenUpScenario, GivingUpLosesTheDuelAndGoesOnToGameOver) {
    to_map(35);
    ASSERT_TRUE(wait_for("UIPlayerVersusPlayer/accept", 10));
    ok("wait 0.5");
    ok("tap UIPlayerVersusPlayer/accept");
    ASSERT_TRUE(wait_for("FormPopupPlay/close", 3));
    ok(can_tap("FormPopupPlay/playfree") ? "tap FormPopupPlay/playfree" : "tap FormPopupPlay/play");
    ok("until state Playing 20");
    ASSERT_TRUE(wait_for("UIPVPNotify/gotit", 6));
    ok("tap UIPVPNotify/gotit");
    ok("wait 2");
    EXPECT_EQ(ok("autoplay")["result"], "lost");
    ASSERT_TRUE(wait_for("PreGameOver/giveup", 6));
    ok("wait 1.5");  // the offer's motion
    ok("tap PreGameOver/giveup");
    ASSERT_TRUE(wait_for("UIPVPReward/getnow", 8)) << "the duel's result, lost: " << ok("screen")["forms"].dump();
    EXPECT_EQ(stock("Dragon"), 0);
    ok("tap UIPVPReward/getnow");
    ok("until form FormGameOver 8");
    EXPECT_EQ(ok("get PersonVersusPerson")["value"], 0);
    EXPECT_EQ(ok("get PersonVersusPersonDone0")["value"], 1);
}

// The same seed and the same taps play the same game: a first run learns the moves that the win leaves, and a
// second, whose rival finishes with exactly those, ties.
TEST(DuelTied, ATieWithTheRivalLosesTheDuel) {
    struct Run : DuelPlayScenario {
        Run(const char* name, int rival) : DuelPlayScenario(duel_content(name, rival)) {}
        void TestBody() override {}
    };
    int left = 0;
    {
        Run first("duel_learn", 0);
        first.accept_and_play();
        left = static_cast<int>(LevelData::WinAmount);
    }
    ASSERT_GT(left, 0);
    Run tied("duel_tied", left);
    tied.accept_and_play();
    EXPECT_EQ(static_cast<int>(LevelData::WinAmount), left) << "the second run plays as the first";
    EXPECT_EQ(tied.stock("Dragon"), 0) << "a tie pays nothing";
    tied.ok("tap UIPVPReward/getnow");
    tied.ok("wait 2");
    EXPECT_FALSE(tied.can_tap("PopupRewardPVPInGame/claim"));
    EXPECT_EQ(tied.ok("get PersonVersusPerson")["value"], 0);
}

struct DuelLostScenario : DuelPlayScenario {
    DuelLostScenario() : DuelPlayScenario(duel_content("duel_lost", 99)) {}
};

TEST_F(DuelLostScenario, AWonLevelShortOfTheRivalLosesTheDuelAndPaysNothing) {
    accept_and_play();
    EXPECT_EQ(stock("Dragon"), 0);
    ok("tap UIPVPReward/getnow");
    ok("wait 2");
    EXPECT_FALSE(can_tap("PopupRewardPVPInGame/claim"));
    EXPECT_EQ(stock("Dragon"), 0);
    EXPECT_EQ(ok("get PersonVersusPerson")["value"], 0);
    EXPECT_EQ(ok("get PersonVersusPersonDone0")["value"], 1);
}

TEST_F(CompetitionScenario, JoiningTheRacePaysOnceMovesTheFlagAndTheBoardOpensFromItsButton) {
    to_map(23);
    ASSERT_TRUE(wait_for("UIRequestRaceTournament/join", 10));
    ok("wait 0.5");
    ok("tap UIRequestRaceTournament/join");
    driver.execute("tap UIRequestRaceTournament/join");
    ok("wait 1.5");
    EXPECT_EQ(ok("get RaceTournament")["value"], 1);
    EXPECT_EQ(coins(), 950);
    EXPECT_EQ(ok("get FlagLevelRaceTournament")["value"], 48) << "the flag moves on to the next race";
    ASSERT_TRUE(wait_for("FormPopupPlay/close", 2));
    ok("tap FormPopupPlay/close");
    ASSERT_TRUE(wait_for("UILeftMap/race", 2));
    ok("tap UILeftMap/race");
    ok("wait 3.5");
    ok("shot " + std::string(::testing::TempDir()) + "race_board.png");
    ASSERT_TRUE(can_tap("UIRaceTournament/close"));
    ok("tap UIRaceTournament/close");
    ok("wait 1");
    EXPECT_EQ(ok("get RaceTournament")["value"], 1) << "a running race is not claimed by closing its board";
    EXPECT_TRUE(driver.all_ok());
}

}  // namespace
}  // namespace gb::drive

namespace gb::drive {
namespace {

TEST_F(CompetitionScenario, WithTheNetworkDownTheRaceOfferOpensAndIsDeclined) {
    ok("service network down");
    to_map(23);
    ASSERT_TRUE(wait_for("UIRequestRaceTournament/close", 10));
    ok("wait 0.5");
    ok("tap UIRequestRaceTournament/close");
    ASSERT_TRUE(wait_for("FormPopupPlay/close", 3)) << "declining goes on to the level";
    EXPECT_EQ(ok("get RaceTournament")["value"], 0);
    EXPECT_EQ(coins(), 1050);
    EXPECT_TRUE(driver.all_ok());
}

TEST_F(CompetitionScenario, ARaceThatRunsOutOfTimeIsClaimedOnceFromItsBoard) {
    to_map(23);
    ASSERT_TRUE(wait_for("UIRequestRaceTournament/join", 10));
    ok("wait 0.5");
    ok("tap UIRequestRaceTournament/join");
    ASSERT_TRUE(wait_for("FormPopupPlay/close", 3));
    ok("tap FormPopupPlay/close");
    ok("wait 1");
    ok("away 90000");  // longer than the race's 24 hours
    ok("wait 1");
    EXPECT_EQ(ok("get DoneRaceTournament")["value"], 1) << "the button finds the end on the return";
    ASSERT_TRUE(wait_for("UILeftMap/race", 3));
    ok("tap UILeftMap/race");
    ASSERT_TRUE(wait_for("UIRaceTournament/reward", 4)) << "the ended race swaps play for its reward";
    ok("wait 2.5");  // the buttons wait for the rows
    ok("tap UIRaceTournament/reward");
    driver.execute("tap UIRaceTournament/reward");
    driver.execute("tap UIRaceTournament/close");
    ASSERT_TRUE(wait_for("Result_Pop/get", 4));
    ok("tap Result_Pop/get");
    ok("wait 1.5");
    EXPECT_EQ(ok("get RaceTournament")["value"], 0);
    EXPECT_EQ(coins(), 990) << "the fee of 100 out, the 40 of a place below the top three in, once";
    EXPECT_FALSE(can_tap("UILeftMap/race"));
}

TEST_F(CompetitionScenario, ARaceWhoseTargetIsReachedEndsOnTheBoardAndItsCloseClaims) {
    ok("set RaceTournament 1");
    ok("set FirstRaceTournament 1");
    to_map(43);
    ASSERT_TRUE(wait_for("UIRaceTournament/reward", 12)) << "the arrival opens the board of the joined race";
    ok("wait 2.5");
    ok("shot " + std::string(::testing::TempDir()) + "race_done.png");
    ok("tap UIRaceTournament/close");
    ASSERT_TRUE(wait_for("Result_Pop/get", 4));
    ok("tap Result_Pop/get");
    ok("wait 1.5");
    EXPECT_EQ(ok("get RaceTournament")["value"], 0);
    EXPECT_EQ(ok("get DoneRaceTournament")["value"], 1);
    EXPECT_GT(coins(), 1050);
}

}  // namespace
}  // namespace gb::drive

namespace gb::drive {
namespace {

// A launch with the network down and nobody signed in, onto the map at `level`, today's calendar and pack seen
// (`day` of the year). The first launch of a save gets 1000 coins (1050 with the first launch's gift); later
// launches keep what the save holds.
void arrive_offline(Driver& driver, int level, int day = 69) {
    for (std::string line :
         {"set LauchedPolicy 1", "set keyStory 1", "set YourIslandFirstOpen 1", "set KeyShowFirstWorld2 \"True\"",
          "set KeyShowFirstWorld3 \"True\"", "set KeyShowFirstWorld4 \"True\""})
        expect_ok(driver, line);
    expect_ok(driver, "set keyPrevDay " + std::to_string(day));
    expect_ok(driver, "set DayOfYearPack " + std::to_string(day));
    expect_ok(driver, "set levelMax " + std::to_string(level));
    if (expect_ok(driver, "get coin")["value"].is_null()) expect_ok(driver, "set coin 1000");
    expect_ok(driver, "service network down");
    expect_ok(driver, "launch");
    expect_ok(driver, "wait 8.2");
    expect_ok(driver, "tap MenuControl/play");
    expect_ok(driver, "until scene MapNew 10");
}

// With the network down and nobody signed in, the duel offer and the race offer open with a drawn rival and close
// again; an accepted duel survives a relaunch without a second fee.
TEST(CompetitionOffline, TheOffersOpenAndCloseAndAnAcceptedDuelIsNotChargedAgainAfterARelaunch) {
    const auto save = gb::testing::own_folder("competition_offline");
    std::filesystem::remove_all(save);
    const auto start = [](Driver& driver, int level) { arrive_offline(driver, level); };
    std::string rival;
    {
        Driver driver(Options{.save = save, .now = "2025-03-10T12:00:00"});
        start(driver, 35);
        ASSERT_TRUE(wait_for(driver, "UIPlayerVersusPlayer/close", 10));
        rival = expect_ok(driver, "get UserNamePvpRandom")["value"].get<std::string>();
        EXPECT_FALSE(rival.empty()) << "a drawn name stands in for the rival the server did not send";
        expect_ok(driver, "wait 0.5");
        expect_ok(driver, "tap UIPlayerVersusPlayer/close");
        ASSERT_TRUE(wait_for(driver, "FormPopupPlay/close", 3)) << "declining goes on to the level";
        expect_ok(driver, "tap FormPopupPlay/close");
        expect_ok(driver, "wait 1");
        EXPECT_TRUE(driver.all_ok());
    }
    {
        Driver driver(Options{.save = save, .now = "2025-03-10T13:00:00"});
        start(driver, 35);
        ASSERT_TRUE(wait_for(driver, "UIPlayerVersusPlayer/accept", 10)) << "a declined duel is offered again";
        EXPECT_EQ(expect_ok(driver, "get UserNamePvpRandom")["value"], rival) << "against the same rival";
        expect_ok(driver, "wait 0.5");
        expect_ok(driver, "tap UIPlayerVersusPlayer/accept");
        expect_ok(driver, "wait 1");
        EXPECT_EQ(expect_ok(driver, "get coin")["value"], 1000);
        EXPECT_TRUE(driver.all_ok());
    }
    {
        Driver driver(Options{.save = save, .now = "2025-03-10T14:00:00"});
        start(driver, 35);
        expect_ok(driver, "wait 10");
        EXPECT_FALSE(can_tap(driver, "UIPlayerVersusPlayer/accept")) << "a running duel is not offered again";
        EXPECT_EQ(expect_ok(driver, "get coin")["value"], 1000);
        EXPECT_EQ(expect_ok(driver, "get PersonVersusPerson")["value"], 1);
    }
}

}  // namespace
}  // namespace gb::drive

namespace gb::drive {
namespace {

// Of this process alone: two runs of the suite at once (two checkouts on one machine) must not share a save.
std::filesystem::path fresh_save(const char* name) {
    auto save = gb::testing::own_folder(name);
    std::filesystem::remove_all(save);
    return save;
}

int count_of(Driver& driver, const char* key) {
    const auto value = expect_ok(driver, std::string("get ") + key)["value"];
    return value.is_null() ? 0 : value.get<int>();
}

// Offline and signed out, a duel is won through its banner and its result, and the app is closed on the result:
// the rewards that it paid as it opened stay, and the next launch neither pays them again nor offers the duel.
TEST(CompetitionRelaunch, AWonDuelClosedOnItsResultIsPaidOnceAndNotOfferedAgain) {
    const auto save = fresh_save("duel_relaunch_save");
    const auto content = duel_content("duel_relaunch", 0);
    {
        Driver driver(Options{.save = save, .content = content, .now = "2025-03-10T12:00:00"});
        arrive_offline(driver, 35);
        ASSERT_TRUE(wait_for(driver, "UIPlayerVersusPlayer/accept", 10));
        expect_ok(driver, "wait 0.5");
        expect_ok(driver, "tap UIPlayerVersusPlayer/accept");
        ASSERT_TRUE(wait_for(driver, "FormPopupPlay/close", 3));
        expect_ok(driver,
                  can_tap(driver, "FormPopupPlay/playfree") ? "tap FormPopupPlay/playfree" : "tap FormPopupPlay/play");
        expect_ok(driver, "until state Playing 20");
        ASSERT_TRUE(wait_for(driver, "UIPVPNotify/gotit", 6)) << "the banner, offline";
        expect_ok(driver, "tap UIPVPNotify/gotit");
        expect_ok(driver, "wait 2");
        EXPECT_EQ(expect_ok(driver, "autoplay")["result"], "won");
        ASSERT_TRUE(wait_for(driver, "UIPVPReward/getnow", 10)) << "the result, offline";
        EXPECT_EQ(count_of(driver, "Dragon"), 2);
        EXPECT_EQ(count_of(driver, "coin"), 1000 + 60);
        EXPECT_TRUE(driver.all_ok());
    }
    Driver driver(Options{.save = save, .content = content, .now = "2025-03-10T12:30:00"});
    arrive_offline(driver, 35);
    expect_ok(driver, "wait 6");
    EXPECT_FALSE(can_tap(driver, "UIPlayerVersusPlayer/accept")) << "the duel is done";
    EXPECT_EQ(count_of(driver, "Dragon"), 2);
    EXPECT_EQ(count_of(driver, "coin"), 1060);
    EXPECT_EQ(count_of(driver, "PersonVersusPerson"), 0);
}

// Offline and signed out, a race is joined, the app closed, the race's time runs out while the app is away, and the
// reward is claimed from the board: neither the fee nor the reward is taken or paid twice across the launches.
TEST(CompetitionRelaunch, ARaceJoinedBeforeARelaunchIsChargedOnceAndItsRewardPaidOnce) {
    const auto save = fresh_save("race_relaunch_save");
    {
        Driver driver(Options{.save = save, .now = "2025-03-10T12:00:00"});
        arrive_offline(driver, 23);
        ASSERT_TRUE(wait_for(driver, "UIRequestRaceTournament/join", 10));
        expect_ok(driver, "wait 0.5");
        expect_ok(driver, "tap UIRequestRaceTournament/join");
        ASSERT_TRUE(wait_for(driver, "FormPopupPlay/close", 3));
        EXPECT_EQ(count_of(driver, "coin"), 950);
    }
    {
        Driver driver(Options{.save = save, .now = "2025-03-10T13:00:00"});
        arrive_offline(driver, 23);
        ASSERT_TRUE(wait_for(driver, "UIRaceTournament/close", 12)) << "the arrival shows the joined race's board";
        EXPECT_FALSE(can_tap(driver, "UIRequestRaceTournament/join")) << "a joined race is not offered again";
        EXPECT_EQ(count_of(driver, "coin"), 950);
        expect_ok(driver, "wait 2.5");
        expect_ok(driver, "tap UIRaceTournament/close");
        expect_ok(driver, "wait 1");
        EXPECT_EQ(count_of(driver, "RaceTournament"), 1);
    }
    {
        Driver driver(Options{.save = save, .now = "2025-03-12T13:00:00"});  // past the race's 24 hours
        arrive_offline(driver, 23, 71);
        ASSERT_TRUE(wait_for(driver, "UIRaceTournament/reward", 12)) << "the ended race waits for its claim";
        expect_ok(driver, "wait 2.5");
        expect_ok(driver, "tap UIRaceTournament/reward");
        ASSERT_TRUE(wait_for(driver, "Result_Pop/get", 4));
        expect_ok(driver, "tap Result_Pop/get");
        expect_ok(driver, "wait 1.5");
        EXPECT_EQ(count_of(driver, "RaceTournament"), 0);
        EXPECT_EQ(count_of(driver, "coin"), 990);
    }
    Driver driver(Options{.save = save, .now = "2025-03-12T14:00:00"});
    arrive_offline(driver, 23, 71);
    expect_ok(driver, "wait 6");
    EXPECT_FALSE(can_tap(driver, "UIRaceTournament/reward")) << "a claimed race has no board";
    EXPECT_EQ(count_of(driver, "coin"), 990);
}

}  // namespace
}  // namespace gb::drive
