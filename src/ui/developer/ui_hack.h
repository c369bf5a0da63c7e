#pragma once
// The hidden developer panel of the menu. Its switches only remember their state; Apply (the button, or Return)
// carries them out in a fixed order: the tamper-resistant clock, clearing every saved value, opening all levels,
// developer mode, the log viewer, hiding the panel, then the level, star and coin fields, the push-log switch and
// skipping rewarded videos. A field that is not a whole number stops the steps there. Escape or Close hides it.
// Nothing here is saved by the panel itself: each effect is saved as its setter saves.

#include <optional>
#include <string_view>

#include "ui/forms/form_base.h"

namespace gb {

class TextField;
class Toggle;

class UIHack : public FormBase {
public:
    Ref<Object> PopupReporter;  // the log viewer
    Ref<Toggle> toggleCheatTime, toggleOpenLog;
    Ref<TextField> inputLevelOpen, inputStar, inputGold;

    bool isCheatTime = false, isClearData = false, isOpenFullLevel = false, isBuyShop = false, isOnReporter = false,
         isOpenPushLog = false, isSkipVideoAds = false;

    bool IsCheatTime() const { return isCheatTime; }
    void IsCheatTime(bool value) { isCheatTime = value; }
    bool IsClearData() const { return isClearData; }
    void IsClearData(bool value) { isClearData = value; }
    bool IsOpenFullLevel() const { return isOpenFullLevel; }
    void IsOpenFullLevel(bool value) { isOpenFullLevel = value; }
    bool IsBuyShop() const { return isBuyShop; }
    void IsBuyShop(bool value) { isBuyShop = value; }
    bool IsOnReporter() const { return isOnReporter; }
    void IsOnReporter(bool value) { isOnReporter = value; }
    bool IsOpenPushLog() const { return isOpenPushLog; }
    void IsOpenPushLog(bool value) { isOpenPushLog = value; }
    bool IsSkipVideoAds() const { return isSkipVideoAds; }
    void IsSkipVideoAds(bool value) { isSkipVideoAds = value; }

    // Shows the panel with the clock and push-log switches as they are saved now.
    void Open() override;

    virtual void _ActiveClick();
    virtual void _CloseClick();
    virtual void _ReporterClick(bool on);
    virtual void _BuyShop(bool on);
    virtual void _OpenFullLevel(bool on);
    virtual void _ClearData(bool on);
    virtual void _CheatTime(bool on);
    virtual void _OpenPushLog(bool on);
    virtual void _SkipVideoAds(bool on);

    // The whole number a field holds: nothing for an empty field, and a failure for any other text.
    struct FieldNumber {
        bool present = false;
        bool whole = true;
        int value = 0;
    };
    static FieldNumber ReadField(std::string_view text);

protected:
    void update() override;

private:
    // False when the field's text stopped the apply steps.
    bool apply_level();
    bool apply_star();
    bool apply_gold();
};

}  // namespace gb
