#pragma once
// The record of one bubble kind, copied into every bubble of the kind. Its values are content of the level scene
// (the kind table, content/Tables/BallKinds.json), not of the code.

#include <string>

#include <glm/vec3.hpp>

namespace gb {

struct data {
    std::string Name;       // the kind's member name ("blue_lock_1")
    std::string tag;        // the bubble's tag, the key that every behaviour tests
    int IdExp = 0;          // pop effect index
    int IdFall = 0;         // fall effect index; 0 is none
    int chain_Color = 0;    // the underlying colour of a chained or locked kind (29-64)
    int score_exp = 0;      // points for popping it
    int score_fall = 0;     // points for dropping it
    bool target = false;    // a target to rescue
    glm::vec3 rotation{0};  // degrees counter-clockwise, given to a new board bubble
};

}  // namespace gb
