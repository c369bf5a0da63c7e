/*
 * Maps a goal's group and number to the keys of its texts. The two tables hold the keys by
 * position alone, so the order of groups and entries has to match the mission files and the group
 * numbers that the rows test. The lookups take 1-based numbers, check them before indexing and
 * give no value outside the tables, in which case the goal readers leave the text empty.
 */
#include "daily/missions/mission_texts.h"

#include <array>

#include "platform/core/object.h"

namespace gb {

namespace {
using Level = std::array<Key, 5>;
// The two arrays run in parallel: position i of both belongs to level i + 1, so a key moved in one
// must be moved in the other. A list with fewer than 5 keys still compiles and leaves
// value-initialised keys at its end.
struct GroupKeys {
    Level titles, details;
};

// Groups 9, 10 and 12 keep one title for all their levels.
const std::array<GroupKeys, 13> kAchievementKeys = {{
    {{Key::JuniorCollector, Key::SeniorCollector, Key::ExpertCollector, Key::MasterCollector, Key::GreatCollector},
     {Key::UseBooster75Times, Key::UseBooster150Times, Key::UseBooster300Times, Key::UseBooster500Times,
      Key::UseBooster1000Times}},
    {{Key::GreatPop, Key::PerfectPop, Key::SuperPop, Key::InfinityPop, Key::EndGamePop},
     {Key::ShootBubbles15000Times, Key::ShootBubbles30000Times, Key::ShootBubbles70000Times,
      Key::ShootBubbles120000Times, Key::ShootBubbles200000Times}},
    {{Key::Rescuer, Key::RescueSpecialist, Key::YoureGoodPerson, Key::EveryoneLovesYou, Key::YoureNumber1},
     {Key::Saved75Babies, Key::Saved150Babies, Key::Saved300Babies, Key::Saved400Babies, Key::Saved600Babies}},
    {{Key::Newbie, Key::ARisingStar, Key::TheNorthStar, Key::ASkyFullOfStars, Key::TheMilkyWay},
     {Key::Collect20Stars, Key::Collect100Stars, Key::Collect300Stars, Key::Collect700Stars, Key::Collect1500Stars}},
    {{Key::HardWorkI, Key::HardWorkII, Key::HardWorkIII, Key::HardWorkIV, Key::ThisIsMyLife},
     {Key::Login3Days, Key::Login7Days, Key::Login15Days, Key::Login25Days, Key::Login30Days}},
    {{Key::TryAgain, Key::ICantLose, Key::HardestLevel, Key::UnlivebleLevel, Key::CantPassLevel},
     {Key::RetryLevel1Times, Key::RetryLevel20Times, Key::RetryLevel40Times, Key::RetryLevel70Times,
      Key::RetryLevel100Times}},
    {{Key::SpendSomeMoney1, Key::SpendSomeMoney2, Key::SpendMoneyWisely, Key::Richman, Key::TheRichest},
     {Key::Use500Coins, Key::Use1200Coins, Key::Use2000Coins, Key::Use5000Coins, Key::Use10000Coins}},
    {{Key::FirstLuck, Key::YoureLucky, Key::RedOrBlack, Key::SuperLuck, Key::GodOfLucky},
     {Key::FirstTimesToTryLuckyWheel, Key::SpinLuckyWheel50Times, Key::SpinLuckyWheel150Times,
      Key::SpinLuckyWheel300Times, Key::SpinLuckyWheel450Times}},
    {{Key::InviteFriends, Key::InviteFriends, Key::InviteFriends, Key::InviteFriends, Key::InviteFriends},
     {Key::Invite15friends, Key::Invite30friends, Key::Invite60friends, Key::Invite120friends, Key::Invite200friends}},
    {{Key::CompleteLevel, Key::CompleteLevel, Key::CompleteLevel, Key::CompleteLevel, Key::CompleteLevel},
     {Key::Complete10Level, Key::Complete100Level, Key::Complete200Level, Key::Complete400Level,
      Key::Complete500Level}},
    {{Key::HardLevels1, Key::HardLevels2, Key::HardLevels3, Key::HardLevels4, Key::HardLevels5},
     {Key::LoseLevel10Times, Key::LoseLevel20Times, Key::LoseLevel30Times, Key::LoseLevel40Times,
      Key::LoseLevel50Times}},
    {{Key::ScoreMan, Key::ScoreMan, Key::ScoreMan, Key::ScoreMan, Key::ScoreMan},
     {Key::Reach100000ScoreInGame, Key::Reach150000ScoreInGame, Key::Reach200000ScoreInGame,
      Key::Reach400000ScoreInGame, Key::Reach500000ScoreInGame}},
    {{Key::FriendOfPoseidon1, Key::FriendOfPoseidon2, Key::FriendOfPoseidon3, Key::FriendOfPoseidon4,
      Key::YouArePoseidon},
     {Key::UsePoseidonBubbles5Times, Key::UsePoseidonBubbles10Times, Key::UsePoseidonBubbles20Times,
      Key::UsePoseidonBubbles30Times, Key::UsePoseidonBubbles50Times}},
}};

// The lists differ in length, from 1 key in groups 3 and 6 to 6 keys in group 5, hence vectors
// instead of fixed arrays. Order matters beyond the texts: ItemDailyMission treats group 4 as the
// sharing group and the first variant of group 1 as the wheel mission.
const std::array<std::vector<Key>, 7> kMissionKeys = {{
    {Key::SpinLuckyWheel3Times, Key::Pop1000Bubbles, Key::Pop2000Bubbles, Key::Save30BabyCats, Key::Save60BabyCats},
    {Key::Win10ConsecutiveLevels, Key::SummonGoldenArthur10TimesUseYellowSpecialItems,
     Key::SummonGoldenArthur20TimesUseYellowSpecialItems},
    {Key::Use3Boosters},
    {Key::ShareFacebook1Times, Key::ShareFacebook2Times, Key::ShareFacebook3Times, Key::ShareFacebook4Times,
     Key::ShareFacebook5Times},
    {Key::SummonRedAfred10TimesUseRedSpecialItems, Key::SummonRedAfred20TimesUseRedSpecialItems,
     Key::SummonGreenCurly10TimesUseGreenSpecialItems, Key::SummonGreenCurly20TimesUseGreenSpecialItems,
     Key::SummonBlueMermew10TimesUseBlueSpecialItems, Key::SummonBlueMermew20TimesUseBlueSpecialItems},
    {Key::Win20Levels},
    {Key::PlayedTime30Min, Key::PlayedTime60Min},
}};
}  // namespace

// The bound 5 is the length of Level and has to change with it. Group 5, level 3 gives HardWorkIII
// with Login15Days, while level 6 of a group gives nothing.
std::optional<AchievementKeys> achievement_keys(int group, int level) {
    if (group < 1 || group > static_cast<int>(kAchievementKeys.size()) || level < 1 || level > 5) return {};
    const GroupKeys& keys = kAchievementKeys[static_cast<size_t>(group - 1)];
    const auto i = static_cast<size_t>(level - 1);
    return AchievementKeys{keys.titles[i], keys.details[i]};
}

// The variant counts from 1 here, unlike the saved one, which counts from 0: group 7, variant 2 is
// index 1 of its list, PlayedTime60Min.
std::optional<Key> daily_mission_key(int group, int variant) {
    if (group < 1 || group > static_cast<int>(kMissionKeys.size())) return {};
    const auto& keys = kMissionKeys[static_cast<size_t>(group - 1)];
    // The limit is the group's own length, so this test can only follow the group test: group 3
    // has one key, and variant 2 there gives nothing.
    if (variant < 1 || variant > static_cast<int>(keys.size())) return {};
    return keys[static_cast<size_t>(variant - 1)];
}

}  // namespace gb
