#pragma once
// The map's download popup of the island pictures: the progress of the first download, and a confirmation when
// the player asks to stop. Stopping only closes the popup; the download goes on, and a later tap enters at once.

#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class Image;
class Text;

class UIYourIslandLoadData : public FormBase {
public:
    static constexpr float kEnterDelay = 1;

    Ref<Object> popupNotification, popupLoad, tweenAnimationNotification;  // tweens "Open" and "Close"
    Ref<Image> imgFillAmount;
    Ref<Text> txtPercent;
    int count = 0;
    bool isCancelLoadData = false;

    void Open() override;
    void Close() override;
    // Opens the download popup at 0 %.
    virtual void Init();
    // Shows loaded x 100 / count per cent.
    virtual void LoadData(int loaded);
    // Enters the island scene a second later, unless the cancel confirmation shows.
    virtual void LoadSceneYourIsland();
    virtual void _DoneCloseNotification();
    virtual void _CloseClick();
    virtual void _OKClick();
    virtual void _CancelClick();
    void SetFillAmount(float percent, float duration);

private:
    Routine IEEnter();
};

}  // namespace gb
