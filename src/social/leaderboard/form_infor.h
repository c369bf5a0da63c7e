#pragma once
// The player info panel: the player's profile picture, the coins kept up to date, and the shortcuts to the coin
// shop, the prize wheel and the recruit popup, shown from level 2 on.

#include <glm/vec2.hpp>

#include "ui/forms/form_base.h"

namespace gb {

class Image;
class Text;

class FormInfor : public FormBase {
public:
    Ref<Image> imgAvt, imgAvtOnMap;
    Ref<Text> txtCoins, txtLives;
    Ref<Object> objBarGold, objLuckyWheel, objRecruitFriend, objMoreGame;
    glm::vec2 posIPX{0, 0};  // where the panel stands on a tall screen

protected:
    void start() override;
    void update() override;

private:
    void Shortcuts();
};

}  // namespace gb
