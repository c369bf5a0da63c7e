#pragma once
// The map's bottom bar: a menu button that fans a row of feature buttons out over a floor strip and back, and the
// island entry. The map controller shows and hides the bar's object; showing it opens the bar, and a second after
// opening the buttons fan out. Hiding it leaves the buttons as they are.

#include <vector>

#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class ButtonBottom;
class TweenSet;
class UIYourIsland;

class UIMapBottom : public FormBase {
public:
    static constexpr float kFanOutDelay = 1;

    std::vector<Ref<ButtonBottom>> lstButton;
    Ref<TweenSet> floor;  // "Open", "Close"
    Ref<UIYourIsland> uiYourIsland;
    bool IsOpen = false;  // the buttons are fanned out

    void Open() override;
    void Close() override;
    virtual void _MenuClick();

    void OpenButton();
    void CloseButton();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    Routine IEFanOut();
};

}  // namespace gb
