#pragma once
// The field builder of a level scene: it reads the level file, lays out the board cells (rows 0 to 100 and more
// below on deep boards), places the level's bubbles, makes every shooter bubble, scrolls the board up to the
// game-over line at the start and re-aligns it after each turn. Lengths are world units; the cell pitch is 0.6
// across and 0.52 down, odd rows shifted right by half a cell and one cell short.

#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "bubble/ball_color.h"
#include "level/level_data.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace gb {

class ball;
class Box;
class bottombar;

class creatorBall : public Component {
public:
    static constexpr int columns = 12;
    static constexpr int rows = 100;
    static constexpr float kCellWidth = 0.6f;
    static constexpr float kCellHeight = 0.52f;
    static constexpr float kRestHeight = -0.35f;  // the board root never goes lower
    static inline Ref<creatorBall> Instance;

    // Scene data, set by the view.
    std::string theTemplate;   // the cell template
    std::string objBall;       // the bubble template; its name begins with "ball"
    Ref<Object> Meshes;        // the board root; its first child holds the bubbles
    Ref<Object> imgShowEarly;  // the cover that hides the board while it is built
    Ref<Object> FreeItem;      // the four free partner-item icons, children 0 red, 1 green, 2 blue, 3 yellow
    Ref<bottombar> BottomBar;

    // The board.
    Ref<Object> Bubbles;
    std::vector<Ref<Box>> squares;  // every cell in reading order, 12 r + c; empty where no cell exists
    decltype(LevelData::map) map{};
    int lastRow = 0;
    float Ymax = 35;  // above this height of the board root a re-alignment adds a row of cells
    float offsetStep = 0.3f;

    // The shooter colour rule, the intro and the special bubbles that other parts act on each turn.
    BallColor lastColor = BallColor::random;
    int samenumb = 0;
    int countDown = 0;  // taps used to speed up the intro (at most 3)
    bool flagMoveStart = false;
    std::vector<Ref<ball>> ballCountdown, ballCanon, ballGhost, ballConvolve;

    const std::vector<Ref<Box>>& Squares() const { return squares; }
    std::vector<Ref<ball>>& BallCountdown() { return ballCountdown; }
    std::vector<Ref<ball>>& BallCanon() { return ballCanon; }
    std::vector<Ref<ball>>& BallGhost() { return ballGhost; }
    std::vector<Ref<ball>>& BallConvolve() { return ballConvolve; }

    // A board bubble (newball false) or a shooter bubble (true) of `color` at world point vec; 0 draws one of the
    // level's colours. `row` has no effect.
    Ref<Object> createBall(glm::vec3 vec, BallColor color, bool newball, int row);
    // A side bubble of a split shot: a sun item bubble with the given item flags, name and tag.
    Ref<Object> CreateYellowBall(glm::vec3 vec, std::string name, std::string tag, std::array<bool, 4> yellowBoost);

    void createMesh();
    void LoadMap(const decltype(LevelData::map)& pMap);
    Routine getBallsForMesh();
    void AddMesh();

    Routine IEWaitMoveUp();
    // The intro (false) scrolls the board up to the game-over line and then shows ready-go; after a turn (true)
    // the board moves so that its lowest bubble rests on the line.
    void MoveLevelUp(bool isMoveDown);
    void MoveLevelDown() { MoveLevelUp(true); }
    void showreadygo();

    // Distinct plain colours on the board, in the order of the bubbles.
    std::vector<BallColor> getTheRestBall() const;

    void EnableGridColliders();
    void OffGridColliders();
    void EnableGridCollidersAroundSquare(const Box& sq);
    void OffGridCollidersAroundSquare(const Box& sq);
    // sq and its up to six neighbours.
    std::vector<Ref<Box>> GetSquaresAround(const Box& sq) const;

    void CheckActiveBallCountDown();
    void CheckActiveConvolveBall();
    void SendChangeSttBallGhost();
    // At level start: each ghost light or dark as its visual shows, its box collider on only while light.
    void CheckActiveFirstGame();

    // An island mini game is being played: the mode names one. A mode never written counts as none.
    static bool PlayingMiniGame();

    void createItemfree(std::array<bool, 4> lstBoosterPartner);
    void HideItemFree(std::array<bool, 4> ids);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    static bool ReadLevel();
    void ReturnToMap();
    Ref<Box> MakeCell(int r, int c);
    glm::vec3 CellPosition(int r, int c) const;
    BallColor LevelColour() const;
    BallColor ShooterColour(BallColor color);
    void File(ball& bubble);
    void endmove();
    float GameOverLine() const;

    bool m_unreadable = false;
    glm::vec3 m_origin{0};  // the builder's own position
};

}  // namespace gb
