#pragma once
// The transitions after a won level on the level's canvas: a rescued partner's thanks and the level-complete
// transition with the partner's cheer.

namespace gb {

class FormPreComplete;
class FormShowPartner;
class Object;

struct WinTransitions {
    FormShowPartner& thanks;
    FormPreComplete& complete;
};
// Both hidden. hero and ship are the level's character and cannon objects, which leave when a partner cheers.
WinTransitions add_win_transitions(Object& canvas, Object* hero, Object* ship);

}  // namespace gb
