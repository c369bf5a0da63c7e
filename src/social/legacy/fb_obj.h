#pragma once
// Hides an object (its own when objNeo is unset) for a player marked as signed in under the older keys "flagFB"
// and "FBlogout". Nothing in this version writes those keys.

#include "platform/core/component.h"

namespace gb {

class FBobj : public Component {
public:
    Ref<Object> objNeo;

protected:
    void awake() override;
};

}  // namespace gb
