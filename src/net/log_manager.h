#pragma once
// The front of the log collector: each call builds one record and sends it at once, fire and forget. There is no
// queue and no retry; a record made while offline is lost.

#include <string>
#include <string_view>

namespace gb {

// Where a resource went; the member name is the record's text.
enum class FlowType { source = 0, sink = 1 };
constexpr std::string_view FlowTypeName(FlowType type) {
    return type == FlowType::source ? "source" : "sink";
}

enum class AdsType { RewardedVideo = 0, Interstitial = 1 };
enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2, Hell = 3, God = 4 };
enum class PassLevelStatus { Fail = 0, Pass = 1, FailAfterPassed = 2, Repass = 3 };

std::string_view MemberName(AdsType type);
std::string_view MemberName(LevelDifficulty difficulty);
std::string_view MemberName(PassLevelStatus status);

class LogManager {
public:
    // An advert watched; type goes out as its member name, unchanged.
    static void LogAds(std::string_view sessionId, AdsType type, std::string_view adId, std::string_view adSource,
                       std::string_view adName, std::string_view adWhere, int level);
    // Coins or boosters gained or spent, at the player's highest level. The flow, item type and item id go out in
    // lower case; the currency as given.
    static void LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                            std::string_view currency, int amount, int level);
    // A level ended; difficulty and status go out as their member names in lower case. duration is in seconds.
    static void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                         std::string_view where);
    // A purchase started.
    static void LogInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                         std::string_view currencyCode, std::string_view price, std::string_view where, int level);
};

}  // namespace gb
