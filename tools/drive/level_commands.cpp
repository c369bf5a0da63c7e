// A level started directly, and what its board shows: the state, the moves, the score, the targets and the queue.

#include <algorithm>
#include <cctype>

#include "bubble/ball.h"
#include "data/variable_system.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "level/box.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "scenes/game.h"
#include "scenes/level_scene.h"

namespace gb::drive {

namespace {
constexpr int kMostLoadFrames = 600;

nlohmann::json level(Driver& driver, const Arguments& args) {
    if (args.size() < 1) throw CommandError("level wants a number or a mini-game name");
    if (!driver.launched()) driver.launch();
    const std::string& which = args.text(0);
    // A word that starts as a number is a level; any other names an island mini game.
    if (std::isdigit(static_cast<unsigned char>(which.front())) || which.front() == '-') {
        int n = static_cast<int>(args.number(0));
        if (n < 1) throw CommandError("levels start at 1");
        VariableSystem::LevelMax(std::max(VariableSystem::LevelMax(), n));
        VariableSystem::levelCurrent = n;
        VariableSystem::MiniGameMode("None");
    } else {
        VariableSystem::MiniGameMode(which);
    }
    // From a level (its win or loss showing) the level scene loads anew: the reply waits for the new one, not the old.
    const uint64_t loads_before = Scenes::loads();
    Scenes::load(kLevelScene);
    for (int i = 0; i < kMostLoadFrames && (Scenes::loads() == loads_before || Scenes::active().name() != kLevelScene);
         ++i)
        driver.step();
    driver.step();
    return {{"scene", Scenes::active().name()}, {"state", game::level_state()}};
}

std::string tag_in(const Ref<Object>& slot) {
    Grid* grid = slot ? slot->get<Grid>() : nullptr;
    return grid && grid->busy ? grid->busy->tag() : std::string();
}

nlohmann::json board(Driver&, const Arguments&) {
    mainscript* main = mainscript::Instance.get();
    if (!main || !GamePlay::Instance) throw CommandError("no level is running");
    nlohmann::json bubbles = nlohmann::json::array();
    if (main->Balls)
        for (ball* b : main->Balls->get_all_in_children<ball>()) {
            const glm::vec3 at = b->object().position();
            const Box* cell = b->mesh ? b->mesh->get<Box>() : nullptr;
            bubbles.push_back({{"row", cell ? nlohmann::json(cell->row) : nlohmann::json()},
                               {"col", cell ? nlohmann::json(cell->col) : nlohmann::json()},
                               {"kind", static_cast<int>(b->MainColor())},
                               {"tag", b->object().tag()},
                               {"x", at.x},
                               {"y", at.y}});
        }
    return {{"state", game::level_state()},        {"level", VariableSystem::levelCurrent},
            {"moves", LevelData::limitAmount},     {"score", main->Score()},
            {"targets", main->TargetCounter2()},   {"goal", LevelData::target_num},
            {"loaded", tag_in(main->boxCatapult)}, {"next", tag_in(main->boxSecond)},
            {"charges", main->itemfree},           {"bubbles", bubbles}};
}
// A press and a release at a world point, as a finger there would make them.
nlohmann::json shoot(Driver& driver, const Arguments& args) {
    Camera* eye = Camera::main();
    if (!eye) throw CommandError("no camera is showing a level");
    const glm::vec2 at = eye->world_to_screen({args.number(0), args.number(1)});
    Input::feed_press(0, at);
    driver.step();
    driver.step();
    Input::feed_release(0, at);
    driver.step();
    return {{"x", at.x}, {"y", at.y}};
}
}  // namespace

void install_level_commands() {
    Driver::add_command("shoot", shoot);
    Driver::add_command("level", level);
    Driver::add_command("board", board);
}

}  // namespace gb::drive
