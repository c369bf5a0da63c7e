#pragma once
// The island's button on the map: hidden for a new player, locked with its unlock level until the player gets
// there, announced once by a hint whose unlock animation opens the padlock, and from then on a plain button. A tap
// probes the connection and asks the map to enter the island.

#include <string>

#include "platform/core/routine.h"
#include "ui/display/setup_animation.h"
#include "ui/forms/form_base.h"

namespace gb {

class Text;
class Canvas;
class UIYourIsland;

// The padlock's cut-out animation: closed, rattling, springing open.
class YourIslandLockAnimation : public SetupAnimationCanvas {
public:
    std::string lockAnim, unlockAnim, openAnim;
    virtual void SetLock();
    virtual void SetUnlock();
    virtual void SetOpen();
};

class UIYourIslandUnlock : public Component {
public:
    static constexpr float kOpenSeconds = 0.3f;
    Ref<Object> objLight, objButtonUnlock, objTextUnlock;
    Ref<YourIslandLockAnimation> myAnim;
    Ref<UIYourIsland> uiParent;

    virtual void Open();
    virtual void Close();
    virtual void _UnlockClick();

private:
    Routine IEUnlock();
};

// The first-visit hint: an invitation to unlock the island, then a prompt to enter it.
class UITutorialYourIsland : public FormBase {
public:
    Ref<Object> popupUnlock, popupTut;  // each with "Open" and "Close"
    Ref<Object> objDim;                 // keeps the map out of reach while the invitation shows
    Ref<UIYourIsland> uiParent;

    void Open() override;
    void Close() override;
    void _OnClickUnlockNow();
    void OnPopupUnlockClose();
    // The end of the invitation's "Close": takes the hint and plays the unlock. The prompt that follows only
    // points at the button, so the map's own popups may open again.
    void SetUnlockYourInsland();
    void OpenTutorialPlay();
};

class UIYourIsland : public FormBase {
public:
    static constexpr int kFirstLevel = 2;
    static constexpr int kLiftedOrder = 3;
    static constexpr float kHintDelay = 1;

    Ref<Object> objLock;
    Ref<UIYourIslandUnlock> uiUnlock;
    Ref<Object> objOpened;
    Ref<Text> txtLock;
    Ref<UITutorialYourIsland> uiTutorialYourIsland;

    void Open() override;
    void Close() override;
    virtual void Init();
    virtual void DoneUnlock();
    virtual void _Click();
    void SetUnlock();
    void OnSetAutoUnlock();
    void SetOpened();
    void SetLock();
    void SetTextLock();
    bool CheckActive() const;

private:
    Routine IEOpenHint();
    void Drop();
};

}  // namespace gb
