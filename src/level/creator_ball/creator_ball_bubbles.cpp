/*
 * Makes the level's bubbles, chooses their colours and keeps the lists of special ones. LoadMap
 * calls createBall for the filled cells, and createBall settles the colour, initialises the
 * bubble, places it and files it by tag and name. Shooter bubbles also pass through ShooterColour
 * and make_shooter, which moves them from the board's bubble node to the camera. The later checks
 * walk the filed lists, where entries may have gone empty, and arm countdown and vine bubbles or
 * set the ghosts' light.
 */
#include <algorithm>
#include <map>
#include <string_view>

#include "bubble/ball.h"
#include "bubble/ball_shapes.h"
#include "bubble/check_ball_ghost.h"
#include "data/variable_system.h"
#include "level/box.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/system/random.h"

namespace gb {

namespace {

constexpr int kBoardLayer = 9;
constexpr int kShooterLayer = 17;
constexpr float kOccupantRadius = 0.2f;
constexpr glm::vec2 kBouncerBox{0.7f, 0.45f};
constexpr int kCountdownReach = 7;  // rows above the deepest row at which a countdown starts
constexpr int kConvolveReach = 9;

// The map must not be empty: with no entry, the iterator would be end() and could not be read. The
// keys play no part in the draw.
BallColor any_of(const std::map<int, BallColor>& colours) {
    auto it = colours.begin();
    std::advance(it, Random::range(0, static_cast<int>(colours.size())));
    return it->second;
}

// The levels whose tutorials deal the same colour twice on purpose.
bool repeats_allowed(int level) {
    return level == 4 || level == 11;
}

void make_shooter(Object& bubble, ball& b) {
    bubble.set_layer(kShooterLayer);
    // Leaving the bubble node keeps a shot bubble out of the walks over Bubbles' children, both in
    // getTheRestBall and in the search for the board's lowest bubble. Without a main camera it
    // stays under that node.
    if (Camera* camera = Camera::main()) bubble.set_parent(&camera->object());
    b.rigid2D =
        bubble.add<Rigidbody>(Rigidbody::Options{.gravity_scale = 0, .freeze_rotation = true, .continuous = true});
    if (auto* circle = bubble.get<CircleCollider>()) circle->set_enabled(false);
    shape_as_shot(bubble);
}

}  // namespace

// A colour of the level. When the file named none (a board with no blue, green, red or yellow bubble), the colours
// in play, then those with a weight, then blue: never a draw from nothing.
BallColor creatorBall::LevelColour() const {
    if (!LevelData::colorsDict.empty()) return any_of(LevelData::colorsDict);
    if (!mainscript::colorsDict.empty()) return any_of(mainscript::colorsDict);
    if (!LevelData::percent_colors.empty()) {
        const auto pick = Random::range(0, static_cast<int>(LevelData::percent_colors.size()));
        return LevelData::percent_colors[static_cast<size_t>(pick)].first;
    }
    return BallColor::blue;
}

// The shooter's colour rule: the level's first colour first, and no colour twice in a row while two are in play.
BallColor creatorBall::ShooterColour(BallColor color) {
    // With no colours in play the request passes unchanged, and neither lastColor nor the pending
    // first colour is touched.
    if (mainscript::colorsDict.empty()) return color;
    const GameState state = GamePlay::Instance ? GamePlay::Instance->GameStatus() : GameState::Playing;
    // Outside play and tutorials any level colour will do. lastColor is not updated here, so the
    // no-repeat rule later goes on from the last colour dealt in play.
    if (state != GameState::Playing && state != GameState::Tutorial && state != GameState::PreTutorial)
        return LevelColour();
    mainscript* level = mainscript::Instance.get();
    if (level && level->firstball && LevelData::firstColor != 0) {
        // Cleared on use, so the level's first colour is dealt once. It replaces whatever colour
        // was asked for, and still goes through the repeat test below.
        level->firstball = false;
        color = static_cast<BallColor>(LevelData::firstColor);
    }
    // The size test keeps the loop from running for ever: if blue were the last colour and the
    // only one in play, no draw could differ. With blue and red in play and blue dealt last, a
    // request for blue is redrawn until red comes up. A request that already differs from
    // lastColor is kept without a draw.
    if (color == lastColor && mainscript::colorsDict.size() >= 2 && !repeats_allowed(VariableSystem::levelCurrent)) {
        while (color == lastColor) {
            ++samenumb;
            color = any_of(mainscript::colorsDict);
        }
    }
    // samenumb counts the redraws of a single call and is back at 0 before the method returns.
    samenumb = 0;
    lastColor = color;
    return color;
}

Ref<Object> creatorBall::createBall(glm::vec3 vec, BallColor color, bool newball, int row) {
    (void)row;
    // A random request becomes a real colour first, so that the shooter rule has something to
    // compare with lastColor.
    if (color == BallColor::random) color = LevelColour();
    if (newball) color = ShooterColour(color);
    Object& bubble = Templates::instantiate(objBall, Bubbles.get());
    bubble.set_position(m_origin);
    bubble.set_rotation(object().rotation());
    ball* b = bubble.get<ball>();
    if (!b) b = &bubble.add<ball>();
    // Must come before the lines below and before File, which read the rotation, tag and name from
    // ballData.
    b->InitBall(color, "Create Ball");
    bubble.set_local_rotation(b->ballData.rotation.z);
    bubble.set_position(glm::vec3(vec.x, vec.y, 0));
    bubble.set_name(objBall + std::to_string(Object::count()));
    if (bubble.compare_tag("reaction"))
        if (auto* box = bubble.get<BoxCollider>()) box->set_size(kBouncerBox);
    if (newball)
        make_shooter(bubble, *b);
    else
        b->set_enabled(false);
    // Shooter bubbles are filed as well as board bubbles; the side bubbles of CreateYellowBall are
    // not.
    File(*b);
    return bubble;
}

Ref<Object> creatorBall::CreateYellowBall(glm::vec3 vec, std::string name, std::string tag,
                                          std::array<bool, 4> yellowBoost) {
    Object& bubble = Templates::instantiate(objBall, Bubbles.get());
    bubble.set_position(vec);
    ball* b = bubble.get<ball>();
    if (!b) b = &bubble.add<ball>();
    b->InitBall(BallColor::item_sun, "Create Ball Yellow");
    b->SetYellowBoost(yellowBoost);
    bubble.set_position(glm::vec3(vec.x, vec.y, 0));
    bubble.set_name(std::move(name));
    bubble.set_tag(std::move(tag));
    make_shooter(bubble, *b);
    return bubble;
}

// Matches parts of the tag and name, and the tests are independent, so one bubble can enter
// several lists. Nothing is removed here, so readers of the lists must test each entry before use.
void creatorBall::File(ball& bubble) {
    const std::string_view tag = bubble.ballData.tag, name = bubble.ballData.Name;
    if (tag.find("ball_holo_clean") != std::string_view::npos) ballCountdown.emplace_back(bubble);
    if (tag.find("canon") != std::string_view::npos) ballCanon.emplace_back(bubble);
    if (name.find("ball_ghost") != std::string_view::npos) ballGhost.emplace_back(bubble);
    if (name.find("convolve_off") != std::string_view::npos || name.find("convolve_on") != std::string_view::npos)
        ballConvolve.emplace_back(bubble);
}

void creatorBall::LoadMap(const decltype(LevelData::map)& pMap) {
    map = pMap;
    // createMesh must have run, since squares is indexed without a bounds check. Kinds below 1 and
    // places without a cell are skipped. Row 3, column 5 reads index 12 * 3 + 5 = 41. Row 100 has
    // cells but receives no bubble from the map.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int kind = pMap[r][c];
            const int index = columns * r + c;
            const Ref<Box>& cell = squares[static_cast<size_t>(index)];
            if (kind >= 1 && cell) createBall(cell->object().position(), static_cast<BallColor>(kind), false, r);
        }
}

Routine creatorBall::getBallsForMesh() {
    for (const Ref<Box>& cell : squares) {
        if (!cell) continue;
        const glm::vec2 centre = cell->object().position();
        // The radius of 0.2 is under half the cell pitch both ways (0.3 across, 0.26 down), so the
        // circle stays near its own cell's centre. Busy is called for each collider found.
        for (const Ref<Collider>& found :
             Physics::overlap_circle_all(centre, kOccupantRadius, Layers::bit(kBoardLayer)))
            cell->Busy(found->object());
    }
    co_await seconds(0.5f);
}

std::vector<BallColor> creatorBall::getTheRestBall() const {
    static const std::pair<std::string_view, BallColor> kColours[] = {
        {"red", BallColor::red},   {"green", BallColor::green}, {"yellow", BallColor::yellow},
        {"blue", BallColor::blue}, {"pink", BallColor::pink},   {"violet", BallColor::violet}};
    std::vector<BallColor> rest;
    if (!Bubbles) return rest;
    for (Object* bubble : Bubbles->children())
        for (auto [tag, colour] : kColours)
            if (bubble->compare_tag(tag) && std::ranges::find(rest, colour) == rest.end()) rest.push_back(colour);
    return rest;
}

namespace {
// Arms the listed bubbles whose cells lie within reach rows of the deepest row.
void arm(std::vector<Ref<ball>>& list, int reach, bool ball::*armed, const char* gone, const char* armed_trace) {
    // Without a mainscript the deepest row counts as 0, which puts every listed cell within reach.
    const int deepest = mainscript::Instance ? mainscript::Instance->maxRow : 0;
    for (const Ref<ball>& entry : list) {
        if (!entry) {
            log::debug("{}", gone);
            continue;
        }
        ball& b = *entry;
        const Box* cell = b.mesh ? b.mesh->get<Box>() : nullptr;
        // With the deepest row at 20 and a reach of 7, a bubble in row 13 is armed and one in row
        // 12 is not. Bubbles already armed or without a cell are passed over, so repeated calls do
        // no harm, and nothing here disarms a bubble.
        if (b.*armed || !cell || deepest - cell->row > reach) continue;
        b.*armed = true;
        if (armed_trace) log::debug("{}", armed_trace);
    }
}
}  // namespace

void creatorBall::CheckActiveBallCountDown() {
    arm(ballCountdown, kCountdownReach, &ball::isActiveCountdown, "co bong null-- nhung khong sao",
        "====================> UNG CAI BUNG");
}

void creatorBall::CheckActiveConvolveBall() {
    arm(ballConvolve, kConvolveReach, &ball::isActiveConvolve, "co bong day leo null -- nhung khong sao", nullptr);
}

void creatorBall::SendChangeSttBallGhost() {
    Notifications::post("changeSttGhost");
}

void creatorBall::CheckActiveFirstGame() {
    static constexpr std::string_view kDarkKinds[] = {"118", "120", "122", "124", "126", "128"};
    for (const Ref<ball>& entry : ballGhost) {
        auto* ghost = entry ? entry->get<CheckBallGhost>() : nullptr;
        if (!ghost) continue;
        const Object& bubble = entry->object();
        // The visual is the bubble's first child, and its name decides the state. Any of the
        // listed numbers anywhere in the name makes the ghost dark.
        const std::string visual = bubble.child_count() > 0 ? bubble.child(0).name() : "";
        const bool dark = std::ranges::any_of(
            kDarkKinds, [&](std::string_view kind) { return visual.find(kind) != std::string::npos; });
        ghost->SetLight(!dark);
    }
}

}  // namespace gb
