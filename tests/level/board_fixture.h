#pragma once
// A level scene cut down to the board: the builder, its cells and bubbles, the level state and controller, with
// level files written to an override folder. Frames run without drawing.

#include <filesystem>
#include <fstream>
#include <string>

#include "bubble/data_ball.h"
#include "data/player_fixture.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/level_file.h"
#include "level/mainscript.h"
#include "level/views/board_view.h"
#include "platform/content/resources.h"
#include "platform/core/loop.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace gb::testing {

struct BoardFixture : PlayerFixture {
    static constexpr const char* kInput = "input";
    std::filesystem::path folder = testing::own_folder("board");
    GamePlay* play = nullptr;
    mainscript* level = nullptr;
    BoardScene board;

    BoardFixture() {
        std::filesystem::create_directories(folder / "Levels");
        Resources::set_override_folder(folder);
        VariableSystem::MiniGameMode("None");
        mainscript::colorsDict.clear();
        Loop::add_system(Loop::Stage::Input, kInput, &Input::begin_frame);
    }
    ~BoardFixture() override {
        Loop::remove_system(kInput);
        Resources::set_override_folder({});
        std::filesystem::remove_all(folder);
        creatorBall::Instance.reset();
    }
    void write(int number, const LevelFile& file) { write(std::to_string(number), file); }
    void write(const std::string& name, const LevelFile& file) {
        std::ofstream(folder / "Levels" / (name + ".xml")) << file.text();
    }
    // Builds the board of a level as the level scene does; its first frame has run.
    creatorBall& open(int number) {
        build(number);
        return *board.builder;
    }
    void build(int number) {
        VariableSystem::levelCurrent = number;
        Object& controller = Object::create("GamePlay");
        play = &controller.add<GamePlay>();
        GamePlay::Instance = *play;
        level = &controller.add<mainscript>();
        mainscript::Instance = *level;
        board = build_board();
        frame();
    }
    void seconds_pass(float s) { run(s); }
    GameState state() const { return play->GameStatus(); }
};

}  // namespace gb::testing
