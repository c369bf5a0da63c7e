#pragma once
// The log collector's client: typed records sent and forgotten.

#include <string_view>

namespace gb {

// Where a resource went; the member name is the record's text.
enum class FlowType { source = 0, sink = 1 };
constexpr std::string_view FlowTypeName(FlowType type) {
    return type == FlowType::source ? "source" : "sink";
}

enum class LevelDifficulty { Normal = 0 };
// The result of a level, sent lower-cased.
enum class PassLevelStatus { Pass = 0, Fail = 1 };

class LogManager {
public:
    // The level report: the player's highest level, difficulty, whole seconds played and the result.
    // TODO: the log-collector branch fills this in.
    static void LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                         std::string_view where) {
        (void)level, (void)difficulty, (void)duration, (void)status, (void)where;
    }
    // A resource record: coins or boosters gained or spent, at the player's highest level.
    // TODO: log collector fills this in.
    static void LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                            std::string_view currency, int amount, int level) {
        (void)flowType, (void)itemType, (void)itemId, (void)currency, (void)amount, (void)level;
    }
    // An in-app purchase record: the product, the store's transaction and token, the price and where it was sold.
    // TODO: filled in by its owner
    static void LogInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                         std::string_view currencyCode, std::string_view price, std::string_view where, int level) {
        (void)productId, (void)transactionId, (void)purchaseToken, (void)currencyCode, (void)price, (void)where,
            (void)level;
    }
};

}  // namespace gb
