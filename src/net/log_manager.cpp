/*
 * Turns game events into collector records and posts them. Each call copies its text views into
 * strings the record owns, and the record lives only for the statement that builds and sends it.
 * Level and resource names go out in lower case, while ad and purchase texts keep their case. The
 * flag given to Send makes no difference to how a record is posted.
 */
#include "net/log_manager.h"

#include "net/records/log_records.h"
#include "platform/ui/unicode.h"

namespace gb {

using namespace QXNetWork;

// There is no error value: whatever is not Interstitial is written as "RewardedVideo".
std::string_view MemberName(AdsType type) {
    return type == AdsType::Interstitial ? "Interstitial" : "RewardedVideo";
}

std::string_view MemberName(LevelDifficulty difficulty) {
    constexpr std::string_view kNames[] = {"Easy", "Normal", "Hard", "Hell", "God"};
    return kNames[static_cast<int>(difficulty)];
}

std::string_view MemberName(PassLevelStatus status) {
    constexpr std::string_view kNames[] = {"Fail", "Pass", "FailAfterPassed", "Repass"};
    return kNames[static_cast<int>(status)];
}

void LogManager::LogAds(std::string_view sessionId, AdsType type, std::string_view adId, std::string_view adSource,
                        std::string_view adName, std::string_view adWhere, int level) {
    CSAdLog(std::string(sessionId), std::string(MemberName(type)), std::string(adId), std::string(adSource),
            std::string(adName), std::string(adWhere), level)
        .Send(true);
}

// The currency alone keeps its case, so "Sink" becomes "sink" but "Coin" stays "Coin".
void LogManager::LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                             std::string_view currency, int amount, int level) {
    CSResourceLog(unicode::lower(flowType), unicode::lower(itemType), unicode::lower(itemId), std::string(currency),
                  amount, level)
        .Send(true);
}

void LogManager::LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                          std::string_view where) {
    CSLevelLog(level, unicode::lower(MemberName(difficulty)), duration, unicode::lower(MemberName(status)),
               std::string(where))
        .Send(false);
}

// The price stays a text from here to the JSON, so it is written exactly as the caller formatted
// it, with no rounding or number parsing.
void LogManager::LogInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                          std::string_view currencyCode, std::string_view price, std::string_view where, int level) {
    CSInAppLog(std::string(productId), std::string(transactionId), std::string(purchaseToken),
               std::string(currencyCode), std::string(price), std::string(where), level)
        .Send(false);
}

}  // namespace gb
