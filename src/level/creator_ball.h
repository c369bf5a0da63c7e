#pragma once
// The board builder: the board cells, the bubble lists it files, and the making of bubbles.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Box;
class ball;
enum class BallColor : int32_t;

class creatorBall : public Component {
public:
    // TODO: the level-play branch fills these in.
    static inline Ref<creatorBall> Instance;
    static inline int columns = 12;
    std::vector<Ref<Object>> squares;  // the board cells row by row, index 12 x row + column; entries may be empty
    std::vector<Ref<ball>> ballCanon;
    std::vector<Ref<ball>> ballCountdown, ballGhost;

    void EnableGridColliders();
    void OffGridColliders();
    void EnableGridCollidersAroundSquare(Box& sq);
    void OffGridCollidersAroundSquare(Box& sq);
    // A bubble of the colour (random draws one of the level's) at the position.
    Ref<Object> createBall(glm::vec3 position, BallColor color, bool newball, int row);
    // A split-shot side bubble: an item_sun bubble with the item flags, on layer 17, with a physics body.
    Ref<Object> CreateYellowBall(glm::vec3 position, const std::string& _name, const std::string& _tag,
                                 std::array<bool, 4> _yellowBoost);
};

}  // namespace gb
