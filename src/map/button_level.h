#pragma once
// One level button of the map, named by its level number. It holds the open state, the stars and which of its
// looks plays; its view draws the looks (look_changed) and hands the tap to Click.

#include <array>
#include <functional>

#include "platform/core/component.h"

namespace gb {

class Button;
class Text;

class ButtonLevel : public Component {
public:
    enum class Look { None, Lock, Completed, Current, NewOpen };

    Ref<Button> button;
    Ref<Text> txtLevel;
    Ref<Object> imgBtn;     // shown instead of the number when isChangeImage is set
    Ref<Object> objStarOn;  // the star holder
    std::array<Ref<Object>, 3> lstStarOn;
    bool isChangeImage = false;
    bool isOpen = false;
    int level = 0;
    int countAvtOnLevel = 0;
    Look look = Look::None;
    bool lookRestarted = false;  // the last look was asked to start from its first frame
    std::function<void(ButtonLevel&)> look_changed;

    int CountAvtOnLevel() const { return countAvtOnLevel; }
    void CountAvtOnLevel(int value) { countAvtOnLevel = value; }

    void Open();
    void Close();
    void SetAnimLock() { SetLook(Look::Lock, false); }
    void SetAnimCompleted() { SetLook(Look::Completed, false); }
    void SetAnimCurrent() { SetLook(Look::Current, false); }
    void DoResetAnimCurrent() { SetLook(Look::Current, true); }
    void SetAnimNewOpen() { SetLook(Look::NewOpen, true); }
    void SetTextLevel();
    void SetOpenLevel(int stars);
    void Click();

    static constexpr float kSmallStarChild = 35;

protected:
    void awake() override;

private:
    void SetLook(Look next, bool restart);
};

}  // namespace gb
