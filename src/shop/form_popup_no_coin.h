#pragma once
// The not-enough-coins popup, one on the map and one in a level. It leads to the coin shop or the recruit-friends
// screen; the origin tag strPopupOpen ("pregameover", "boostershop", "luckywheel", "default") names the screen that
// sent the player, which the shop or the recruit screen reopens when it closes, and which closing this popup without
// going on reopens where that applies.

#include <string>

#include "ui/forms/form_base.h"

namespace gb {

class FormShop;
class UIShareLink;

class FormPopupNoCoin : public FormBase {
public:
    std::string strPopupOpen = "default";
    bool isGotoShop = false;  // closing towards the shop or the recruit screen
    Ref<FormShop> formShop;   // the coin shop of the same scene
    Ref<UIShareLink> uiShareLink;

    const std::string& StrPopupOpen() const { return strPopupOpen; }
    void StrPopupOpen(std::string tag) { strPopupOpen = std::move(tag); }

    void Open() override;
    void Close() override;
    virtual void _BuyClick();
    virtual void _FreeChests();
    // The level's close button: back to play.
    void OnClickClose();
    // The map's close button.
    void OnClickCloseOnmap();
};

// The way back of the paid wheel spin, which closed the wheel for want of coins: the map's normal wheel reopens.
void OpenNormalWheel();

}  // namespace gb
