#pragma once
// The prompt to connect to the social network, opened when a player who is not signed in asks friends for lives.
// Its motion is the tween set's "On" and "Off"; the end of "Off" calls OffThis.

#include "ui/forms/form_base.h"

namespace gb {

class TweenSet;

class UIConnectFacebook : public FormBase {
public:
    Ref<TweenSet> popup;
    bool isShowEveryDay = false;  // opened on demand: today is not recorded as the day it opened by itself

    void Open() override;
    void Close() override;
    void OffThis();
    void SetShowEveryDay(bool value) { isShowEveryDay = value; }
    void _ConnectClick();
    void _CloseClick();
    void OpenLastDailyGift();
    void OpenLastNewGameANewDay();
};

}  // namespace gb
