#pragma once
// A friend's score row on the pre-level popup. Only its reset runs: a default avatar, "Player" and the row's id,
// and a score of 0.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Image;
class Text;

class ItemFriendInPopupPlay : public Component {
public:
    int id = 0;
    Ref<Image> imgAvt;
    Ref<Object> mask;
    Ref<Object> avtDefault;
    Ref<Text> txtName;
    Ref<Text> txtScore;
    Ref<Object> sprNone;

    virtual void ResetStates();
};

}  // namespace gb
