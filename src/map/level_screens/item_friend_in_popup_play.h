#pragma once
// A friend's score row on the pre-level popup. Only its reset runs: a default avatar, a rival's name drawn from the
// bots' name tables, and a score of 0.

#include <string>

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

    // The rival shown in row `row` (from 1) of a level's popup: the same for every opening of that level, and a
    // different person in each row.
    static std::string RivalName(int level, int row);
};

}  // namespace gb
