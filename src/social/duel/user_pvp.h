#pragma once
// One player's card on the duel result: the picture, the name, the ball number and the winner's crown. Its motion
// is the tween set's "In" and "Out"; the crown's own motion ends in the result's _DoneCrown.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;
class Text;
class TweenSet;

enum class PVPType { YOU = 0, RIVAL = 1 };

class UserPVP : public Component {
public:
    PVPType type = PVPType::YOU;
    Ref<TweenSet> motion;  // "In" and "Out"
    std::vector<Ref<Text>> arrTextName;
    Ref<Text> txtNumberBall;
    Ref<TweenSet> myCrown;  // "In"
    Ref<Image> avatar, avatarDefault;
    int ballNumber = 0;
    std::vector<SpriteRef> rivalFaces;  // drawn faces for a rival without a picture

    PVPType Type() const { return type; }
    void Init(int number);
    void SetCrown(bool state);
    void Open();
    void Close();
    static std::string GetRivalName();
};

}  // namespace gb
