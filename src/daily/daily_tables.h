#pragma once
// The design tables of the prize wheels, the daily challenge's replay stock and the watch-video gift boxes, read
// from content/Design/ and checked as they are read. A file that fails gives one log line naming the file and the
// field, and its table comes back empty, so the screen that uses it offers nothing.

#include <string_view>
#include <vector>

#include "daily/daily_challenge_main.h"
#include "data/boost_type.h"
#include "data/design/gift_box.h"

namespace gb {

namespace daily_files {
inline constexpr std::string_view kPrizeWheels = "Design/prize_wheels";
inline constexpr std::string_view kReplayStock = "Design/daily_challenge_replay";
inline constexpr std::string_view kVideoGifts = "Design/video_gift_boxes";
}  // namespace daily_files

// One slice of a wheel: its weight in the draw and its prize. A prize of BoostType::None fills the lives.
struct WheelSlice {
    float weight = 1;
    BoostType prize = BoostType::None;  // Gold: coins; UnLimitTimePlay: minutes; None: lives filled
    int amount = 0;
};

struct PrizeWheelTables {
    static constexpr size_t kSlices = 12;
    std::vector<WheelSlice> normal, video;  // kSlices each, in slice order
    int timeToReset = 0;                    // seconds of the free spin's cooldown
    int payPrice = 0;                       // coins of a paid spin
};

struct RewardItem {
    RewardType Type = RewardType::None;
    int Number = 0;
};

struct VideoGiftTables {
    int videoNumberTotal = 0, videoNumberTotalOnDay = 0, coinUpToMax = 0, coinsPerVideo = 0;
    std::vector<int> thresholds;                 // the four boxes' numberMax, rising
    std::vector<std::vector<RewardItem>> gifts;  // the four boxes' lists
    std::vector<float> arrFillFactor;            // five shares of the bar, in percent, summing to 100
    std::vector<int> arrFillStep;                // five numbers of videos
};

// Empty tables when the file is missing or broken.
PrizeWheelTables LoadPrizeWheelTables();
std::vector<DailyChallengeBoosterReplay> LoadReplayStock();
VideoGiftTables LoadVideoGiftTables();

// The same from a text, for the checks' tests; file names the text in the log line.
PrizeWheelTables ReadPrizeWheelTables(std::string_view json, std::string_view file = daily_files::kPrizeWheels);
std::vector<DailyChallengeBoosterReplay> ReadReplayStock(std::string_view json,
                                                         std::string_view file = daily_files::kReplayStock);
VideoGiftTables ReadVideoGiftTables(std::string_view json, std::string_view file = daily_files::kVideoGifts);

}  // namespace gb
