#pragma once
// Reads a tutorial script ("Tutorial/tutlv_N", one JSON object) into its records, and gives the hint texts of the
// tutorial levels. Every value is read from its text form: booleans are "true" or "false" in any case, integers
// whole decimals, floats with a point; anything else reads as false or 0. A missing required key, or an
// "indexComplete" beyond the turns, is a fault: the script is refused with one log line naming the source and key.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "boosters/tutorial/tutorial_records.h"
#include "ui/localization/key.h"

namespace gb {

class TutorialFactory {
public:
    // source names the script in the log line.
    static std::optional<script::Tutorial> LoadTutorialData(std::string_view json,
                                                            std::string_view source = "tutorial");
    // The "turn" list; a missing key throws std::runtime_error naming it.
    static std::vector<script::TurnTutorial> LoadTurnData(const nlohmann::json& turns);
    // The hint of the current level's turn at position id; empty for a pair without one.
    static std::string GetString(int id);
    static std::string GetString(Key key);
    // The hint key of a level's turn, when it has one.
    static std::optional<Key> HintKey(int level, int position);
};

}  // namespace gb
