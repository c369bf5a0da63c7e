/*
 * Builds boards from level files written by the tests and checks the cell grid, the bubbles made
 * from tiles, the scrolls of the board and the colours of new bubbles. Most tests write a
 * LevelFile, call open to get the creatorBall that built the board, then drive it directly or let
 * time pass. The board geometry recurs throughout: cells are 0.6 wide, rows 0.52 high, and odd
 * rows are shifted by half a cell. The last test leaves the builder aside and compares the
 * visiting order of the two group searches.
 */
#include "level/creator_ball/creator_ball.h"

#include <tuple>

#include <gtest/gtest.h>

#include "bubble/ball.h"
#include "level/board_fixture.h"
#include "level/box.h"
#include "level/breath_first_search.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace gb {
namespace {

using testing::BoardFixture;
using testing::LevelFile;

constexpr float kLine = 0.4f;  // the game-over line

struct Board : BoardFixture {
    // A board with `rows` full rows of alternating blue and red, the last row's first cell a green target.
    LevelFile rows_of(int rows) {
        LevelFile file;
        file.set("LMT", "20").set("TG", "1").set("FirstColor", "1");
        // Even rows get 12 tiles and odd rows 11, so two rows make 23. Even columns take code 1
        // and odd columns code 3, except for the 8 in the last row's first cell.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 12 - r % 2; ++c) file.tile(r, c, r == rows - 1 && c == 0 ? 8 : 1 + 2 * (c % 2));
        return file;
    }
    // Gives the smallest y among the bubbles, or 1e9 when the board holds none.
    float lowest_bubble() const {
        float lowest = 1e9f;
        for (Object* b : board.bubbles->children()) lowest = std::min(lowest, b->position().y);
        return lowest;
    }
    // Squares are stored 12 to a row, odd rows included, so cell (1, 10) is index 22. Column 11 of
    // an odd row is an empty reference and must not be asked for.
    Box& cell(int r, int c) {
        const int at = 12 * r + c;
        return *board.builder->squares[static_cast<size_t>(at)];
    }
};

TEST_F(Board, CellsTileTheBoardInReadingOrder) {
    write(1, rows_of(2));
    creatorBall& builder = open(1);
    // Each of the 101 rows, 0 to 100, keeps 12 slots, which lets an index be worked out without
    // knowing how many odd rows come before it.
    ASSERT_EQ(builder.squares.size(), 101u * 12u);
    EXPECT_FALSE(builder.squares[23]) << "column 11 of an odd row has no cell";
    EXPECT_EQ(builder.lastRow, 100);
    const Box& odd = *builder.squares[22];
    EXPECT_EQ(odd.row, 1);
    EXPECT_EQ(odd.col, 10);
    EXPECT_FLOAT_EQ(odd.offset, 0.3f);
    EXPECT_EQ(odd.object().name(), "square22");
    const glm::vec3 at = odd.object().local_position();
    // Column 10 lies at -3.3 + 6 = 2.7, and the odd row's shift brings it to 3.0. Row 1 is one row
    // height under 5.45, at 4.93. Both are local, so moving the parent does not change them.
    EXPECT_NEAR(at.x, -3.3f + 0.6f * 10 + 0.3f, 1e-5f);
    EXPECT_NEAR(at.y, 5.45f - 0.52f, 1e-5f);
    EXPECT_EQ(odd.object().local_scale(), glm::vec2(0.6f, 0.52f));
    // Cell colliders start switched off and are enabled only around a chosen cell. The empty slots
    // of the odd rows have to be skipped.
    for (const Ref<Box>& c : builder.squares)
        if (c) {
            ASSERT_FALSE(c->get<BoxCollider>()->enabled());
        }

    const float root = board.meshes->position().y;
    builder.Ymax = root - 1;
    // One call adds one row of 12 slots and raises Ymax by a row height, from root - 1 to root -
    // 0.48.
    builder.AddMesh();
    EXPECT_EQ(builder.lastRow, 101);
    EXPECT_EQ(builder.squares.size(), 102u * 12u);
    EXPECT_FALSE(builder.squares.back()) << "row 101 is odd";
    EXPECT_FLOAT_EQ(builder.Ymax, root - 1 + 0.52f);
}

TEST_F(Board, TheCellsAroundACellAreItsSixNeighbours) {
    write(1, rows_of(2));
    creatorBall& builder = open(1);
    struct Case {
        int row, col;
        std::vector<std::pair<int, int>> around;
    };
    // Each list holds the cell itself and its neighbours in reading order, and the comparison is
    // sensitive to that order. Because odd rows sit half a cell to the right, (2, 4) touches
    // columns 3 and 4 of the rows next to it, while (3, 4) touches columns 4 and 5. The other
    // cases lie at the edges, where places outside the grid drop out.
    const Case cases[] = {
        {2, 4, {{1, 3}, {1, 4}, {2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 4}}},
        {3, 4, {{2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 4}, {4, 5}}},
        {0, 0, {{0, 0}, {0, 1}, {1, 0}}},
        {1, 10, {{0, 10}, {0, 11}, {1, 9}, {1, 10}, {2, 10}, {2, 11}}},
        {2, 11, {{1, 10}, {2, 10}, {2, 11}, {3, 10}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> found;
        for (const Ref<Box>& n : builder.GetSquaresAround(cell(c.row, c.col))) found.emplace_back(n->row, n->col);
        EXPECT_EQ(found, c.around) << c.row << "," << c.col;
    }
    // In row 3 the cell (2, 4) reaches columns 3 and 4, so column 5 has to stay off.
    builder.EnableGridCollidersAroundSquare(cell(2, 4));
    EXPECT_TRUE(cell(3, 3).get<BoxCollider>()->enabled());
    EXPECT_FALSE(cell(3, 5).get<BoxCollider>()->enabled());
    builder.OffGridCollidersAroundSquare(cell(2, 4));
    EXPECT_FALSE(cell(3, 3).get<BoxCollider>()->enabled());
}

TEST_F(Board, TilesBecomeBoardBubblesInTheirCells) {
    LevelFile file = rows_of(1);
    // These five follow the 12 tiles of row 0, so the bubble of (1, 1) is child 12 and that of (1,
    // 3) is child 14. Cell (1, 0) stays empty.
    file.tile(1, 1, 21).tile(1, 2, 113).tile(1, 3, 92).tile(1, 4, 118).tile(1, 5, 146);
    write(1, file);
    creatorBall& builder = open(1);
    ASSERT_EQ(board.bubbles->child_count(), 12u + 5u);
    const Object& first = board.bubbles->child(0);
    EXPECT_TRUE(first.name().starts_with("ball"));
    EXPECT_EQ(first.tag(), "green");
    EXPECT_TRUE(first.get<ball>()->ballData.target);
    EXPECT_EQ(first.layer(), 9);
    EXPECT_FALSE(first.get<ball>()->enabled()) << "board bubbles wait for a shot";
    EXPECT_EQ(glm::vec2(first.position()), glm::vec2(cell(0, 0).object().position()));

    const Object& bouncer = board.bubbles->child(12);
    EXPECT_EQ(bouncer.tag(), "reaction");
    EXPECT_EQ(bouncer.get<BoxCollider>()->size(), glm::vec2(0.7f, 0.45f));
    EXPECT_EQ(builder.ballCountdown.size(), 1u);
    EXPECT_EQ(builder.ballCanon.size(), 1u);
    EXPECT_EQ(builder.ballGhost.size(), 1u);
    EXPECT_EQ(builder.ballConvolve.size(), 1u);

    // The occupancy scan links each cell and its bubble, and finds the deepest row.
    EXPECT_EQ(cell(1, 3).Busy().get(), &board.bubbles->child(14));
    EXPECT_EQ(board.bubbles->child(14).get<ball>()->mesh.get(), &cell(1, 3).object());
    EXPECT_FALSE(cell(2, 0).Busy());
    EXPECT_EQ(level->maxRow, 1);

    EXPECT_TRUE(BreathFirstSearch::Instance) << "the pop order's search lives beside the builder";
    const std::vector<BallColor> rest = builder.getTheRestBall();
    // The order counts too. It matches the first appearance along row 0: green in column 0, red in
    // column 1, blue in column 2. The special tiles of row 1 add no colour.
    EXPECT_EQ(rest, (std::vector<BallColor>{BallColor::green, BallColor::red, BallColor::blue}));
}

// The mode names the file of a mini game; a mode that was never written plays the numbered level.
TEST_F(Board, AMiniGameBuildsTheBoardOfItsMode) {
    write("GodSea7", LevelFile{}.tile(0, 0, 4).tile(0, 1, 4));
    write(3, LevelFile{}.tile(0, 0, 2));
    for (auto [mode, bubbles, tag] : {std::tuple{"GodSea7", 2u, "yellow"}, {"", 1u, "green"}}) {
        // The mode has to be set before open, which builds the board. Both rounds open level 3,
        // yet the first gets the two yellow bubbles of the mode's own file. Shutting the loop down
        // ends one round before the next begins.
        VariableSystem::MiniGameMode(mode);
        open(3);
        EXPECT_EQ(board.bubbles->child_count(), bubbles) << mode;
        EXPECT_EQ(board.bubbles->child(0).tag(), tag) << mode;
        Loop::shut_down();
    }
}

TEST_F(Board, TheIntroScrollsTheLowestBubbleToTheLineAtTheIntroPace) {
    write(1, rows_of(12));
    creatorBall& builder = open(1);
    seconds_pass(1.2f);  // the cover: 0.7 s, then 0.6 s more
    // Brings the total to 1.4 s, just past the 1.3 s of the cover, so the scroll has begun but is
    // far from done.
    seconds_pass(0.2f);
    EXPECT_EQ(state(), GameState::BlockedGame);
    EXPECT_FLOAT_EQ(Time::scale, 0.4f);
    EXPECT_TRUE(builder.flagMoveStart);
    // The last of the 12 rows lies 0.52 * 11 = 5.72 under the first, at -6.27.
    const float d = kLine - (-0.55f - 0.52f * 11);  // 6.67 below the line
    // Taps speed the scroll up three times at most.
    for (int tap = 0; tap < 4; ++tap) {
        // A tap takes two frames, one that sees the press and one that sees the release. The
        // fourth tap is there to show that the scale stays at 1.3.
        Input::feed_press(0, {360, 640});
        frame();
        Input::feed_release(0, {360, 640});
        frame();
    }
    EXPECT_FLOAT_EQ(Time::scale, 1.3f);
    EXPECT_EQ(builder.countDown, 3);
    // 0.07 * 6.67 is about 0.47, so the minimum of 1 s applies. At scale 1.3 that lasts about 0.77
    // s of real time, and 0.1 s is added as a margin.
    seconds_pass(std::max(0.07f * d, 1.0f) / 1.3f + 0.1f);
    EXPECT_EQ(state(), GameState::PreTutorial);
    EXPECT_FLOAT_EQ(Time::scale, 1);
    EXPECT_FALSE(builder.flagMoveStart);
    EXPECT_NEAR(lowest_bubble(), kLine, 1e-3f);
}

// With nothing to scroll the level still reaches ready-go instead of waiting blocked at the intro pace.
TEST_F(Board, ABoardAtTheLineGoesStraightToReadyGo) {
    write(1, rows_of(9));
    open(1);
    // Nine rows reach down to -0.55 - 0.52 * 8 = -4.71, which is still above -6. The border is
    // moved before any time passes, so the intro finds it there.
    Object::find("GameOverBorder")->set_position(glm::vec2(0, -6));  // under every bubble
    seconds_pass(1.5f);
    EXPECT_EQ(state(), GameState::PreTutorial);
    EXPECT_FLOAT_EQ(Time::scale, 1);
}

TEST_F(Board, AfterATurnTheBoardComesDownToTheLineButNoLowerThanItsRest) {
    write(1, rows_of(12));
    creatorBall& builder = open(1);
    // At scale 0.4 the 1 s scroll takes 2.5 s, which ends about 3.8 s after opening.
    seconds_pass(4.5f);  // the cover, then a scroll of 1 s at the intro pace
    ASSERT_EQ(state(), GameState::PreTutorial);
    Object& meshes = *board.meshes;
    struct Case {
        float above, moved;
    };
    // The lowest bubble sits this far above the line, and the board then moves down this far.
    for (const Case c : {Case{0.4f, 0}, Case{0.8f, 0.8f}}) {
        const float start = lowest_bubble();
        // Shifts the whole board by its root, since the bubbles move with it, until the lowest one
        // is exactly c.above over the line.
        meshes.set_position(meshes.position() + glm::vec3(0, kLine + c.above - start, 0));
        const float root = meshes.position().y;
        builder.MoveLevelDown();
        // The flag is set within the call itself, before any frame runs, and only when there is a
        // move to make.
        EXPECT_EQ(level->mapmoving, c.moved > 0);
        seconds_pass(1.3f);
        EXPECT_NEAR(meshes.position().y, root - c.moved, 1e-3f) << c.above;
        EXPECT_FALSE(level->mapmoving);
    }
    meshes.set_position(glm::vec2(0, -0.1f));
    for (Object* b : board.bubbles->children()) Object::destroy(*b);
    // Lets the destroyed bubbles go before the next map is loaded into the same board.
    frame();
    LevelFile top;
    top.tile(0, 0, 1);
    write(2, top);
    ASSERT_TRUE(LevelData::LoadDataFromXML(2));
    builder.LoadMap(LevelData::map);
    // The only bubble is in the top row, far above the line, so the move is ended by the rest
    // height and not by the line.
    builder.MoveLevelDown();
    seconds_pass(1.3f);
    EXPECT_NEAR(meshes.position().y, creatorBall::kRestHeight, 1e-4f);
}

TEST_F(Board, ShooterBubblesFlyFromTheCameraInTheLevelsColours) {
    write(1, rows_of(3));
    creatorBall& builder = open(1);
    // Exactly two colours are put in play, so avoiding the last one leaves a single choice.
    mainscript::colorsDict = {{0, BallColor::blue}, {1, BallColor::red}};
    play->set_GameStatus(GameState::Playing);
    // Red is asked for, but the file's FirstColor of 1 decides the first shooter bubble.
    Ref<Object> first = builder.createBall({0, -3.15f, 0}, BallColor::red, true, 1);
    EXPECT_EQ(first->tag(), "blue") << "the level's first colour comes first";
    EXPECT_EQ(first->layer(), 17);
    EXPECT_EQ(first->parent(), &Camera::main()->object());
    EXPECT_TRUE(first->get<ball>()->rigid2D);
    EXPECT_FALSE(first->get<CircleCollider>()->enabled());
    // If the last colour were not excluded, 20 draws from two colours would pass by luck about
    // once in a million runs.
    for (int i = 0; i < 20; ++i) {
        const BallColor before = builder.lastColor;
        Ref<Object> next = builder.createBall({0, -3.15f, 0}, before, true, 1);
        EXPECT_NE(next->get<ball>()->mainColor, before) << "no colour twice in a row while two are in play";
    }
}

// A level whose file names no plain colour still gets bubbles of a colour for its random tiles and cannons.
TEST_F(Board, ARandomColourNeverComesFromAnEmptySet) {
    write(1, rows_of(3));
    creatorBall& builder = open(1);
    // The sources are taken away step by step: percent_colors supplies pink, blue comes once that
    // is cleared as well, and then the entry in mainscript::colorsDict supplies yellow. Pink and
    // yellow are each the only entry of their set, so the random draw has a fixed result.
    LevelData::colorsDict.clear();
    LevelData::percent_colors = {{BallColor::pink, 3}};
    EXPECT_EQ(builder.createBall({0, 0, 0}, BallColor::random, false, 0)->tag(), "pink");
    LevelData::percent_colors.clear();
    EXPECT_EQ(builder.createBall({0, 0, 0}, BallColor::random, false, 0)->tag(), "blue");
    mainscript::colorsDict = {{0, BallColor::yellow}};
    EXPECT_EQ(builder.createBall({0, 0, 0}, BallColor::random, false, 0)->tag(), "yellow");
}

TEST_F(Board, AnUnreadableLevelGoesBackToTheMapUnbuilt) {
    bool map_loaded = false;
    // This scene only records that it was loaded. Cells are named by index, so a missing square0
    // shows that not even the first one was made.
    Scenes::add("MapNew", [&](Scene&) { map_loaded = true; });
    build(5000);  // no such file
    EXPECT_TRUE(map_loaded);
    EXPECT_FALSE(Object::find("square0"));
}

using GroupOrder = EngineFixture;

TEST_F(GroupOrder, VisitsAGroupOutwardsInIndexOrder) {
    // A row of bubbles 0.6 apart, listed out of order, with one out of reach.
    const float xs[] = {1.2f, 0, 0.6f, 1.8f, 9};
    std::vector<Ref<Object>> group;
    for (float x : xs) {
        Object& b = Object::create("ball");
        b.set_position(glm::vec2(x, 0));
        group.emplace_back(b);
    }
    Object& host = Object::create("search");
    auto& search = host.add<BreathFirstSearch>();
    // From index 0 at x = 1.2 the bubbles 0.6 away are 2 and 3, and index 1 is reached only
    // through 2. Breadth first takes 2 and 3 before 1; depth first follows 2 to 1 and then returns
    // for 3. Index 4 at x = 9 touches nothing and is left out.
    EXPECT_EQ(search.ExcuteSearch(group), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(host.add<DepthFirstSearch>().ExcuteSearch(group), (std::vector<int>{0, 2, 1, 3}));
}

}  // namespace
}  // namespace gb
