#pragma once
// The animated content of a popup: drives the Animator on its own object through the states "Show" and "Hide" (the
// bool "Is Show" and the trigger "Play"), and raises its events when either has played to its end. Without a graph
// it shows and hides at once. The Animator is looked up on first use and kept.

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/ui/event_list.h"

namespace gb {

class Animator;

enum class OnHideAction { None = 0, Disable = 1, Destroy = 2 };

class UIController : public Component {
public:
    // A wait for the end of one show or hide motion. It throws in the waiting routine when the controller goes.
    class PlayAsync : public Wait {
    public:
        PlayAsync(UIController& controller, bool show);
        bool keep_waiting() override;

    private:
        Ref<UIController> m_Obj;
        std::string m_ObjName;
        std::shared_ptr<bool> m_IsDone = std::make_shared<bool>(false);
    };

    bool showOnActivate = true;
    OnHideAction onHideAction = OnHideAction::Disable;
    bool isShowWhenNoController = false;
    int64_t lastShowAtFrame = -1;

    virtual void Show();
    virtual void Hide();
    void Show(std::function<void()> callback);
    void Hide(std::function<void()> callback);
    PlayAsync ShowAsync() { return PlayAsync(*this, true); }
    PlayAsync HideAsync() { return PlayAsync(*this, false); }

    bool isShow();
    // Whether its graph has been asked to show, bound to its object yet or not.
    bool isShowAsked();
    void set_isShow(bool shown);
    bool isPlaying();
    bool canTransitionToSelf();
    Animator* animator();
    EventList<>& onShow() { return m_OnShow; }
    EventList<>& onHide() { return m_OnHide; }

    // The ends of the motions; the state watcher sends them.
    virtual void OnShow();
    virtual void OnHide();

protected:
    void on_enable() override;

private:
    bool has_graph();

    EventList<> m_OnShow, m_OnHide;
    EventList<> m_OnShowDisposable, m_OnHideDisposable;
    Ref<Animator> m_animator;
    bool m_looked_up = false;
};

}  // namespace gb
