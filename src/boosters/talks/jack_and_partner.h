#pragma once
// A conversation between Jack and a partner over the map, typed by the typewriter: Before plays on the first arrival
// at the partner's rescue level, After when the freed partner's cage first shows open. Jack's and the partner's
// portrait panels take turns being large ("ZoomIn") and small ("ZoomOut"), and leave by "Off"; the speech bar opens
// by "ZoomIn" and closes by "ZoomOut". Its end saves the conversation's flag and hands the map its pre-level step.
// Open and Close only show and hide the object. The partner classes hold the lines, flags and choreography.

#include <string>
#include <vector>

#include "ui/forms/form_base.h"
#include "ui/localization/key.h"

namespace gb {

class RunningText;
class Text;
class TweenSet;

class JackAndPartner : public FormBase {
public:
    enum class StatePartner { Before = 0, After = 1 };

    static constexpr float kFadeInSeconds = 0.2f;
    static constexpr float kFadeOutSeconds = 0.6f;

    Ref<TweenSet> objJack, objPartner;  // the portrait panels' tweens, on the panels
    Ref<TweenSet> popup;                // the speech bar's
    Ref<Object> btnGo;
    Ref<Text> txtNotify;
    float timeDelayRunText = 2;
    std::vector<std::string> arrJackAndPartnerSaid;
    std::vector<std::string> strings;
    Ref<RunningText> runningText;
    bool isDone = false;
    StatePartner statePartner = StatePartner::Before;
    bool isGoClick = false;

    void Open() override;
    void Close() override;
    virtual void Init(StatePartner state);
    virtual void GetStringJackSaid() = 0;
    virtual void GetStringAfter() = 0;
    virtual std::string GetString(Key key);
    // After each line's pause, with the line's index counted from 0.
    virtual void DoneStep(int index);
    virtual void OpenJack();
    virtual void CloseJack();
    virtual void ZoomOutJack();
    virtual void ZoomInJack();
    virtual void OpenPartner();
    virtual void ClosePartner();
    virtual void ZoomOutPartner();
    virtual void ZoomInPartner();
    virtual void OnBar();
    virtual void _DoneOnBar();
    virtual void OffBar();
    virtual void _Done();
    virtual void _GoClick();
    virtual void InitBefore() = 0;
    virtual void InitAfter() = 0;

    // The saved flag that the end of each state sets.
    virtual void SaveFlag(StatePartner state) = 0;
    // The lines of the state's list, in order, into `strings`; the After lists are the partner classes'.
    virtual void SetStringTextRun() = 0;
    // The backdrop's and the partner figure's steps, which the partner classes own.
    virtual void OnAvatar() = 0;
    virtual void OffAvatar() = 0;

protected:
    void awake() override;
    void update() override;
    void Restart(Ref<TweenSet>& tweens, std::string_view id);
    void ShowPanel(Ref<TweenSet>& panel, bool shown);
};

}  // namespace gb
