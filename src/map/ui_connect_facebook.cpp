/*
 * Opens and closes the connect prompt in two stages: Close starts the "Off" motion, and OffThis
 * hides the object when that motion ends. Closing by the close button also resumes the map's
 * arrival steps, while connecting does not.
 */
#include "map/ui_connect_facebook.h"

#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "social/felbo.h"

namespace gb {

void UIConnectFacebook::Open() {
    if (!isShowEveryDay) VariableSystem::DayOfYearLoginFacebook(VariableSystem::DayOfYear());
    isOpened = true;
    object().set_active(true);
    if (popup) popup->restart("On");
}

void UIConnectFacebook::Close() {
    if (popup) popup->restart("Off");
    // The flag lasts for one showing, so SetShowEveryDay(true) is needed before each opening on
    // demand; otherwise the next Open records the day.
    isShowEveryDay = false;
}

void UIConnectFacebook::OffThis() {
    isOpened = false;
    object().set_active(false);
}

void UIConnectFacebook::_ConnectClick() {
    PlaySound(clipBtnClick);
    Felbo::FBLogin();
    Close();
}

void UIConnectFacebook::_CloseClick() {
    if (MapController::instance) MapController::instance->OpenWhenLoadedOpenLevel();
    Close();
}

void UIConnectFacebook::OpenLastDailyGift() {
    if (MapController::instance) MapController::instance->OpenWhenLoadedOpenLevel();
    Close();
}

void UIConnectFacebook::OpenLastNewGameANewDay() {
    OpenLastDailyGift();
}

}  // namespace gb
