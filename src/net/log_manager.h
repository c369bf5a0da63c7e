#pragma once
// The log collector's client: typed records sent and forgotten.

#include <string_view>

namespace gb {

// Where a resource went; the member name is the record's text.
enum class FlowType { source = 0, sink = 1 };
constexpr std::string_view FlowTypeName(FlowType type) {
    return type == FlowType::source ? "source" : "sink";
}

class LogManager {
public:
    // A resource record: coins or boosters gained or spent, at the player's highest level.
    // TODO: log collector fills this in.
    static void LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                            std::string_view currency, int amount, int level) {
        (void)flowType, (void)itemType, (void)itemId, (void)currency, (void)amount, (void)level;
    }
};

}  // namespace gb
