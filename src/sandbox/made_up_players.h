#pragma once
// The stand-in's players who are not on this machine: they fill the leaderboard, are drawn as duel rivals and send
// or ask hearts to a new player. Their ids look like social-network ids.

#include <array>
#include <string_view>

namespace gb::sandbox {

struct MadeUpPlayer {
    std::string_view id;
    std::string_view name;
    int level;
    int high_score;
    int total_star;
};

inline constexpr std::array<MadeUpPlayer, 8> kMadeUpPlayers = {{
    {"1000000000000001", "Mira", 142, 4'812'300, 402},
    {"1000000000000002", "Tomas", 97, 2'950'100, 268},
    {"1000000000000003", "Aiko", 64, 1'720'450, 181},
    {"1000000000000004", "Linh", 38, 905'200, 104},
    {"1000000000000005", "Jonas", 23, 480'900, 61},
    {"1000000000000006", "Priya", 15, 262'300, 40},
    {"1000000000000007", "Mateo", 9, 121'750, 24},
    {"1000000000000008", "Yara", 5, 48'600, 12},
}};

// Who greets a new player: these send a heart, the last one asks for one.
inline constexpr std::array<std::string_view, 2> kWelcomeHearts = {kMadeUpPlayers[1].id, kMadeUpPlayers[4].id};
inline constexpr std::string_view kWelcomeAsk = kMadeUpPlayers[2].id;

}  // namespace gb::sandbox
