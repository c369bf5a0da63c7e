#pragma once
// A rival's score row on the pre-level popup. No flow fills it: the popup keeps the list for the scene.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Text;

class ItemFriendBot : public Component {
public:
    std::vector<Ref<Object>> lstAvatar;
    Ref<Text> txtName;
    Ref<Text> txtScore;
    int scoreBot = 0;
};

}  // namespace gb
