#pragma once
// The map's race offer at a race's begin level: the target level, the hours, the fee or free entry for VIP, with
// the VIP offer's button for the others. Joining pays once and starts the race's countdown; both join and decline
// go on to the pre-level popup. Its motion is the tween set's "On" and "Off"; the end of "Off" calls Close.

#include "data/design/race_tournament.h"
#include "ui/forms/form_base.h"

namespace gb {

class Text;
class TweenSet;

class UIRequestRaceTournament : public FormBase {
public:
    Ref<TweenSet> popup;
    Ref<Text> txtNotify, txtTime, txtCoin, txtTargetLevel;
    Ref<Object> objPrice, objFree, objLockVIP, objButtonVIP;
    RaceTournament raceTournament;
    bool isVIP = false;

    void Open() override;
    void Close() override;
    virtual void Init();
    virtual void _CloseClick();
    virtual void _StartRaceTournament();
    virtual void _VIPClick();

private:
    void hide();
    bool m_answered = false;  // a button has been answered: the rest wait for the next opening
};

}  // namespace gb
