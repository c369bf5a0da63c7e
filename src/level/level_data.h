#pragma once
// The level being played, read from its level file ("Levels/7", "Levels/Rainbow2"): targets, moves, star scores,
// bar boosters, partner-item charges, first colour, colour weights and the 100 x 12 tile map. Static for the whole
// run; each reading replaces the map, the colour set and the weights, and the other fields only where the file
// names them. A file that cannot be read changes nothing.

#include <array>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "bubble/ball_color.h"

namespace gb {

class LevelData {
public:
    static constexpr int kRows = 100;
    static constexpr int kColumns = 12;
    static constexpr int kTiles = kRows * kColumns;
    static constexpr int kLastKind = 159;

    static inline std::array<std::array<int, kColumns>, kRows> map{};
    static inline float target_num = 0;
    static inline float MaxAmount = 0;
    static inline float limitAmount = 40;
    static inline float WinAmount = 0;
    static inline std::array<int, 4> Boost{};
    static inline int firstColor = 0;
    // Partner items by item index: 0 red, 1 green, 2 blue, 3 yellow.
    static inline std::array<float, 4> Value_Item{};
    static inline std::array<bool, 4> Id_item{};
    static inline float prob_blue = 0, prob_green = 0, prob_red = 0, prob_yellow = 0, prob_violet = 0, prob_pink = 0;
    // The weights in the order blue, red, green, yellow, pink, violet; the next-colour draw relies on it.
    static inline std::vector<std::pair<BallColor, int>> percent_colors;
    // The plain colour families met among the tiles, keyed 0, 1, ... in order of first appearance.
    static inline std::map<int, BallColor> colorsDict;
    static inline int key = 0;

    // Each reads "Levels/" + the level (or the mini-game mode) and zeroes WinAmount; false, after a log line, when
    // the file is missing or malformed, and then no field has changed.
    static bool LoadDataFromXML(int currentLevel);
    static bool LoadDataFromXMLMiniGame();
    // source names the text in log lines.
    static bool ProcessGameDataFromXML(std::string_view text, std::string_view source);

    static float LimitAmount() { return limitAmount; }
    static void LimitAmount(float value) { limitAmount = value < 0 ? 0 : value; }
    static int star1() { return s_star1; }
    static void star1(int value) { s_star1 = value; }
    static int star2() { return s_star2; }
    static void star2(int value) { s_star2 = value; }
    static int star3() { return s_star3; }
    static void star3(int value) { s_star3 = value; }

    // Membership of the four plain colour families (the plain kind, its target, changing, chain and lock, minus and
    // plus, meter filler, mask, ghost and balloon forms).
    static bool CheckBallBlueColor(BallColor kind);
    static bool CheckBallGreenColor(BallColor kind);
    static bool CheckBallRedColor(BallColor kind);
    static bool CheckBallYellowColor(BallColor kind);
    // blue, green, red or yellow for a member of that family, else random (0).
    static BallColor GetBallColor(BallColor kind);
    // Column 11 of an odd row has no cell.
    static bool CellExists(int row, int column) { return (column + kColumns * row) % (2 * kColumns) != 23; }

private:
    static bool Load(std::string_view resource);
    static inline int s_star1 = 0, s_star2 = 0, s_star3 = 0;
};

}  // namespace gb
