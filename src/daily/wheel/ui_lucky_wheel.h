#pragma once
// The chooser that shows one of the two prize wheels at a time behind two tabs, with the wheel music.

#include "ui/forms/form_base.h"

namespace gb {

class ButtonOnOff;
class FormLuckyWheel;
class TweenSet;

class UILuckyWheel : public FormBase {
public:
    Ref<TweenSet> popup;  // "Open" and "Close"
    Ref<FormLuckyWheel> luckyWheelNormal, luckyWheelVideo;
    Ref<ButtonOnOff> btnNormal, btnVideo;
    int idSelect = 0;  // 0 the video tab, 1 the normal tab

    void Open() override;
    void Close() override;
    // Opens with the video tab.
    virtual void Init();
    virtual void _CloseClick();
    virtual void _NormalClick();
    virtual void _VideoClick();
    bool CheckSpinning() const;
    // The end of the "Close" motion.
    void DoneClose();
    // Opens with the tab of that wheel, as a wheel reopened after the coin shop asks.
    void OpenOn(FormLuckyWheel& wheel);

private:
    void select_video(bool video);
};

}  // namespace gb
