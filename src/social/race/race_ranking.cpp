/*
 * Simulates a race field around one real player. RankUser limits the place earned by level with
 * the best place that the elapsed time allows. FirstRanking draws the opening board, and ReRank
 * later takes that board, lifts out the player's old line and lets SortRank shuffle the nearer
 * rivals around the new place. Places count from 1 while vector indexes count from 0, so
 * conversions by one recur throughout. Nothing is stored here: callers keep the board and the
 * place between calls.
 */
#include "social/race/race_ranking.h"

#include <algorithm>

#include "social/felbo.h"
#include "ui/localization/localization_manager.h"
#include "ui/tools/core_utils.h"

namespace gb {

namespace {
constexpr int kPhases = 6;        // entries 0 to 5 end a phase; entry 6 is the last phase's limit
constexpr int kFirstDrawLow = 4;  // the first board's places are drawn from 4 to 20
constexpr int kProgressFloor = 5;
}  // namespace

int BestPlaceAllowed(const RankRaceTournamentBase& base, double total, double elapsed) {
    const auto& entries = base.lstRankBase;
    if (entries.empty()) return 1;
    // The starting value means that no phase end matched. With a total of 1000 and a first
    // TimeFactor of 0.1, 99 elapsed seconds select entry 0; at exactly 100 the strict comparison
    // moves on to the next entry.
    int phase = kPhases;
    for (int k = 0; k < kPhases && k < static_cast<int>(entries.size()); ++k)
        if (elapsed < total * entries[static_cast<size_t>(k)].TimeFactor) {
            phase = k;
            break;
        }
    // Keeps the index inside a table shorter than seven entries; with four entries and no match, 6
    // becomes 3.
    phase = std::min(phase, static_cast<int>(entries.size()) - 1);
    return entries[static_cast<size_t>(phase)].RankMax;
}

int PlaceByProgress(const RankRaceTournamentBase& base, int level, int savedPlace) {
    if (level <= base.X) {
        // The draw of 5 up to the place above the saved one is empty once the player stands 5th or better.
        return savedPlace <= kProgressFloor + 1 ? kProgressFloor : CoreUtils::Random(kProgressFloor, savedPlace - 1);
    }
    if (level <= base.Y) return 3;
    // Tested before the fallback, so levels above Y up to and including MAX give 2nd place, and
    // only a level beyond MAX gives 1st.
    if (level > base.MAX) return 1;
    return 2;
}

int RankUser(const RankRaceTournamentBase& base, int level, int savedPlace, double total, double elapsed) {
    const int allowed = BestPlaceAllowed(base, total, elapsed);
    const int earned = PlaceByProgress(base, level, savedPlace);
    // A larger number is a worse place, so max picks the stricter limit: 2 earned with 7 allowed
    // gives 7.
    return std::clamp(std::max(earned, allowed), 1, kRaceLines);
}

Rank PlayerLine(const std::string& name, int level) {
    // The saved board keeps its names in one text, each ended by "|": the player's own may not hold one.
    return {name.empty() ? std::string("ME") : Felbo::ListEntry(name, '|'), level, 0};
}

std::vector<Rank> FirstRanking(int beginLevel, const std::string& playerName, int avatarCount, int& place) {
    place = CoreUtils::Random(kFirstDrawLow, kRaceLines);
    std::vector<Rank> lines;
    for (int i = 0; i < kRaceLines; ++i) {
        if (i == place - 1) {
            lines.push_back(PlayerLine(playerName, beginLevel + 1));
            continue;
        }
        // With no avatars the index is 0 and no draw is made, as the range would end at -1.
        const int avatar = avatarCount > 0 ? CoreUtils::Random(0, avatarCount - 1) : 0;
        lines.emplace_back(CoreUtils::RandomName(), beginLevel + 1, avatar);
    }
    return lines;
}

int RivalsInPlay(int level, int begin, int target) {
    static constexpr struct {
        int ahead;
        int rivals;
    } kBands[] = {{4, 19}, {7, 15}, {11, 9}, {14, 6}, {16, 5}, {17, 3}};
    // The first matching band wins, so the bands must stay in ascending order. From begin level
    // 10, level 14 is 4 ahead and gives 19 rivals, while level 18 is 8 ahead and gives 9.
    for (const auto& band : kBands)
        if (level <= begin + band.ahead) return band.rivals;
    return level >= target - 1 ? 2 : 0;
}

Rank RandomBots(std::vector<Rank>& pool) {
    // The pool must not be empty, since the upper bound would be -1; SortRank checks this before
    // it calls.
    const int drawn = CoreUtils::Random(0, static_cast<int>(pool.size()) - 1);
    Rank line = pool[static_cast<size_t>(drawn)];
    pool.erase(pool.begin() + drawn);
    return line;
}

std::vector<Rank> SortRank(const std::vector<Rank>& top, const Rank& player, int index) {
    std::vector<Rank> work = top;
    index = std::clamp(index, 0, static_cast<int>(work.size()));
    work.insert(work.begin() + index, player);
    Rank reference = work.front();
    std::vector<Rank> pool = top;
    // Every slot starts as the player's line and the rivals overwrite the others, so the slot at
    // index needs no write of its own.
    std::vector<Rank> result(work.size(), player);
    for (int i = 0; i < static_cast<int>(work.size()); ++i) {
        if (i == index || pool.empty()) continue;
        const Rank line = RandomBots(pool);
        // A rival never drops below its own saved level. With the player at level 30 and index 2
        // and rivals at 28, 27 and 25, drawing the 27 for slot 0 gives 28, which the next step
        // lifts to 30.
        int level = std::max({work[static_cast<size_t>(i)].Level, line.Level, reference.Level});
        if (i < index) level = std::max(level, player.Level);
        if (line.Name == reference.Name) reference = work[static_cast<size_t>(i)];
        result[static_cast<size_t>(i)] = Rank(line.Name, level, line.avatarId);
    }
    return result;
}

std::vector<Rank> ReRank(const std::vector<Rank>& saved, int savedPlace, int place, const Rank& player, int begin,
                         int target) {
    // At least `place` rivals are taken, so that index place - 1 fits the top section. With 0 in
    // play and place 3, three rivals are shuffled around the player and the other 16 keep their
    // order below.
    const int inPlay = std::min(std::max(RivalsInPlay(player.Level, begin, target), place), kRaceRivals);
    std::vector<Rank> rivals;
    for (int i = 0; i < static_cast<int>(saved.size()); ++i)
        if (i != savedPlace - 1) rivals.push_back(saved[static_cast<size_t>(i)]);
    const auto split = rivals.begin() + std::min(inPlay, static_cast<int>(rivals.size()));
    std::vector<Rank> board = SortRank({rivals.begin(), split}, player, place - 1);
    board.insert(board.end(), split, rivals.end());
    return board;
}

std::string PlaceSuffix(int place) {
    const Key key = place == 1   ? Key::PlaceSuffixFirst
                    : place == 2 ? Key::PlaceSuffixSecond
                    : place == 3 ? Key::PlaceSuffixThird
                                 : Key::PlaceSuffixOther;
    // In the player's language ("16e", "16位"; none in Chinese and Vietnamese), English until the texts are read.
    if (const LocalizationManager* texts = LocalizationManager::instance.get(); texts && texts->GetIsReady()) {
        std::string suffix = texts->GetLocalizedValue(key);
        if (suffix != texts->missingTextString) return suffix;
    }
    // Places 4 to 20 all take "th" in English, so the default covers the rest of the board.
    switch (place) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace gb
