// The colours of new shooter bubbles: only colours still on the board, by the level's weights; and the queue's
// recolouring when a colour leaves the board.

#include <algorithm>
#include <exception>
#include <string>

#include "bubble/ball.h"
#include "data/variable_system.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/system/random.h"
#include "ui/tools/random_by_weight.h"

namespace gb {

namespace {

// Children of Balls on other layers add no colour to the board scan.
constexpr int kBoardLayer = 9;

struct ColourTag {
    std::string_view tag;
    BallColor colour;
};
constexpr ColourTag kColourTags[] = {{"blue", BallColor::blue},     {"green", BallColor::green},
                                     {"red", BallColor::red},       {"yellow", BallColor::yellow},
                                     {"violet", BallColor::violet}, {"pink", BallColor::pink}};

std::optional<BallColor> colour_of_tag(const Object& bubble) {
    for (auto [tag, colour] : kColourTags)
        if (bubble.compare_tag(tag)) return colour;
    return std::nullopt;
}

// A bubble with no circle collider, or with one switched off, does not pass, so GetColorsInGame
// does not count its colour by tag.
bool circle_live(const Object& bubble) {
    const auto* circle = bubble.get<CircleCollider>();
    return circle && circle->active_and_enabled();
}

// Keeps the map a set of distinct plain colours under consecutive keys. Values outside 1 to 6 and
// colours already held are dropped without using up a key, so red, blue, red gives key 0 for red
// and key 1 for blue.
void add_colour(std::map<int, BallColor>& colours, int& key, BallColor colour) {
    if (static_cast<int>(colour) < 1 || static_cast<int>(colour) > 6) return;
    if (std::ranges::any_of(colours, [&](const auto& entry) { return entry.second == colour; })) return;
    colours[key++] = colour;
}

// The map must not be empty, since the iterator is dereferenced whatever the size; both callers
// check first. Each entry has an equal chance, however many bubbles of that colour the board
// holds.
template <class Map>
BallColor uniform_of(const Map& colours) {
    auto it = colours.begin();
    std::advance(it, Random::range(0, static_cast<int>(colours.size())));
    return it->second;
}

// The colour to fall back on when nothing on the board can be weighed: one in play, else one with a weight, else
// blue.
BallColor fallback_colour() {
    if (!mainscript::colorsDict.empty()) return uniform_of(mainscript::colorsDict);
    const auto& weights = LevelData::percent_colors;
    // The weights themselves are ignored here: each listed pair is equally likely.
    if (!weights.empty()) return weights[static_cast<size_t>(Random::range(0, static_cast<int>(weights.size())))].first;
    return BallColor::blue;
}

// Relies on the enum keeping the item kinds together, from item_fire to item_water.
bool item_bubble(BallColor kind) {
    return kind >= BallColor::item_fire && kind <= BallColor::item_water;
}

// The rainbow and Poseidon bubbles come from the player's stock: recolouring one would take it without a refund.
bool stock_bubble(BallColor kind) {
    return kind == BallColor::rainbow || kind == BallColor::dragon;
}

}  // namespace

// Rebuilds colorsDict from the board and tells whether the number of colours changed. Only the
// counts are compared: going from red and blue to red and green returns false, though the map's
// contents are new.
bool mainscript::GetColorsInGame() {
    const size_t before = colorsDict.size();
    colorsDict.clear();
    int key = 0;
    try {
        // The map is already cleared here, so a missing board reports a change if any colour was
        // held before.
        if (!Balls) return colorsDict.size() != before;
        for (Object* child : Balls->children()) {
            if (auto colour = colour_of_tag(*child); colour && circle_live(*child)) {
                if (child->layer() != kBoardLayer) continue;
                add_colour(colorsDict, key, *colour);
            } else if ((child->compare_tag("chain") || child->compare_tag("lock")) && child->layer() == kBoardLayer) {
                // Chained and locked bubbles are tagged by their state rather than their colour,
                // so the colour comes from the ball component, with no collider check.
                if (const ball* b = child->get<ball>()) add_colour(colorsDict, key, b->mainColor);
            }
        }
    } catch (const std::exception& failure) {
        // Colours gathered before the exception stay in the map, and the comparison below still
        // runs on them.
        log::error("bug while in mainscript destroyaloneball : {}", failure.what());
    }
    return colorsDict.size() != before;
}

Ref<Object> mainscript::createFirstBall(glm::vec3 vec, std::string_view label) {
    (void)label;
    // The rescan comes before the draw because fallback_colour, further down this path, reads
    // colorsDict.
    if (firstball) GetColorsInGame();
    if (GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Win)
        return createFirstBall(vec, BallColor::random);
    return createFirstBallAuthority(vec, LevelData::percent_colors);
}

Ref<Object> mainscript::createFirstBall(glm::vec3 vec, BallColor color) {
    // The level's own creator goes first and the shared instance stands in for it; with neither,
    // the caller gets an empty reference.
    creatorBall* builder = creatBall ? creatBall.get() : creatorBall::Instance.get();
    return builder ? builder->createBall(vec, color, true, 1) : Ref<Object>();
}

Ref<Object> mainscript::createFirstBall(glm::vec3 vec, const std::vector<BallColor>& colors) {
    if (colors.empty()) return createFirstBall(vec, BallColor::random);
    return createFirstBall(vec, colors[static_cast<size_t>(Random::range(0, static_cast<int>(colors.size())))]);
}

// Draws by weight among the colours that getTheRestBall also returns. With weights red 50, blue
// 30, green 20 and a rest of blue and green, drawn is {30, 20} and names is {blue, green}, so
// index 1 gives green. A single match is taken without a draw, and with no match the first colour
// of the rest is used.
Ref<Object> mainscript::createFirstBallAuthority(glm::vec3 vec, const std::vector<std::pair<BallColor, int>>& weights) {
    creatorBall* builder = creatBall ? creatBall.get() : creatorBall::Instance.get();
    if (!builder) return {};
    const std::vector<BallColor> rest = builder->getTheRestBall();
    // These two lists are filled in step: the index drawn from the weights picks the colour at the
    // same place in names.
    std::vector<int> drawn;
    std::vector<BallColor> names;
    for (auto [colour, weight] : weights)
        if (std::ranges::find(rest, colour) != rest.end()) {
            drawn.push_back(weight);
            names.push_back(colour);
        }
    BallColor colour = BallColor::random;
    if (drawn.size() >= 2) {
        colour = names[static_cast<size_t>(RandomByWeight::RandomElement(drawn))];
    } else if (!names.empty()) {
        colour = names.back();
    } else if (!rest.empty()) {
        colour = rest.front();
    } else {
        // No plain colour is left on the board: nothing to weigh.
        colour = fallback_colour();
    }
    return builder->createBall(vec, colour, true, 1);
}

Ref<Object> mainscript::createFirstBallAuthority(glm::vec3 vec, BallColor color) {
    // Draws from 501 to 999 keep the requested colour, a little under half of them. Otherwise the
    // colour comes evenly from the rest, where the requested one can turn up again.
    if (Random::range(0, 1000) > 500) return createFirstBall(vec, color);
    creatorBall* builder = creatBall ? creatBall.get() : creatorBall::Instance.get();
    const std::vector<BallColor> rest = builder ? builder->getTheRestBall() : std::vector<BallColor>{};
    if (rest.empty()) return createFirstBall(vec, fallback_colour());
    return createFirstBall(vec, rest[static_cast<size_t>(Random::range(0, static_cast<int>(rest.size())))]);
}

bool mainscript::findInArray(const std::vector<Ref<Object>>& list, const Object* obj) {
    return std::ranges::any_of(list, [&](const Ref<Object>& entry) { return entry.get() == obj; });
}

int mainscript::findMatch(const std::vector<int>& chances) {
    // An empty list and a list of one both give 0 without a draw, so a caller with an empty list
    // must not use the result as an index.
    if (chances.size() <= 1) return 0;
    const int draw = Random::range(0, 100);
    for (size_t i = 0; i + 1 < chances.size(); ++i)
        if (chances[i] < draw) return static_cast<int>(i);
    return static_cast<int>(chances.size()) - 1;
}

// Goes through the queue from the catapult back and redraws each bubble whose colour is missing
// from colorsDict. With red and blue in play, a queued green becomes red or blue, while a queued
// blue is left as it is. It does not rescan the board, so GetColorsInGame has to run beforehand.
void mainscript::SetColorsForNewBall(std::string_view label) {
    if (creatorBall::PlayingMiniGame() && VariableSystem::MiniGameMode().find("Rainbow") != std::string::npos) return;
    log::info("=================> Set color for new ball: {}", label);
    try {
        const std::array<std::pair<Ref<Object>, const char*>, 3> slots{{{boxCatapult, "Set color for new ball 1"},
                                                                        {boxSecond, "Set color for new ball 2"},
                                                                        {boxFirst, "Set color for new ball 3"}}};
        for (size_t i = 0; i < slots.size(); ++i) {
            const auto& [slot, trace] = slots[i];
            const Grid* grid = slot ? slot->get<Grid>() : nullptr;
            ball* queued = grid && grid->busy ? grid->busy->get<ball>() : nullptr;
            // The check for an empty map also protects uniform_of below, which needs at least one
            // entry.
            if (!queued || colorsDict.empty()) continue;
            // An item in either of the first two slots ends the whole pass, not just its own slot:
            // one in boxSecond leaves boxFirst untouched, though the catapult has already been
            // handled.
            if (i < 2 && item_bubble(queued->mainColor)) return;
            // Only the catapult's stock bubble is passed over, and the slots behind it are still
            // checked.
            if (i == 0 && stock_bubble(queued->mainColor)) continue;
            const bool inPlay =
                std::ranges::any_of(colorsDict, [&](const auto& entry) { return entry.second == queued->mainColor; });
            if (!inPlay) queued->InitBall(uniform_of(colorsDict), trace);
        }
    } catch (const std::exception& failure) {
        log::warn("warning : {}", failure.what());
    }
}

// The queue is touched only when the number of colours changed, two frame ends after the scan.
// SetColorsForNewBall reads colorsDict at that later moment, so a rescan in between would be the
// one it follows.
Routine mainscript::checkcoloringame() {
    if (GetColorsInGame()) {
        co_await end_of_frame();
        co_await end_of_frame();
        SetColorsForNewBall("check color in game");
    }
    co_await end_of_frame();
}

}  // namespace gb
