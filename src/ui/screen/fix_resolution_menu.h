#pragma once
// The first menu's layout fitted to the class of SetAspectRatio, once at the start step: tablets and wide phones
// shrink and move its pieces, and the logo pulses on every screen.

#include "platform/core/component.h"
#include "ui/screen/element_fit.h"

namespace gb {

class Object;

class FixResolutionMenu : public Component {
public:
    static glm::vec3 vtDir(float value) { return uniform_scale(value); }
    Ref<Object> transBg, transBanner, transTopBar, transBtnPlay, transBannerSale, transbotPn, transGemShop,
        transBgInFashion, popupInFashion, transFreeCoin, transLb, transMission, tranVip, tranDailyGift,
        transFriendsList, transAllPack, transLogo, transbtnPlay, transSub7, transSub8;

    void ResizeObj();
    // A player signed in to the social network gets the play button in its signed-in place.
    void CheckChangePosBtn();

protected:
    void start() override;

private:
    void pulse_logo(float to);
};

}  // namespace gb
