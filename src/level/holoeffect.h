#pragma once
// A flying gauge effect on the score canvas. In fill mode it flies to its target and fills the items named in its
// object's name ("blue", "green", "red", "yellow"); in emptying mode (a meter-emptying bubble burst) it flies to the
// whirlpool and empties every item. It starts when its object is shown and destroys itself after arriving.

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

class holoeffect : public Component {
public:
    static constexpr glm::vec2 kWhirlpool{-5, 244};  // canvas units
    glm::vec2 posTarget{0};                          // local target of the fill flight
    int button = -1;        // when 0 to 3, the item button whose place becomes posTarget as the flight starts
    glm::vec2 posStart{0};  // not read
    bool isAddFull = true;

protected:
    void on_enable() override;

private:
    Routine Empty();
    void Fill();
};

// Marks an object as an emptying effect's; it has no behaviour.
class emptyHolo : public Component {};

}  // namespace gb
