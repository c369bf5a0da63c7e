#pragma once
// The left column of the map: lives bar, the daily watch-video button, the timed pack button, the race button and
// the VIP offer button. Below level 2 it shows none of them.

#include <glm/vec2.hpp>

#include "ui/forms/form_base.h"

namespace gb {

class UIPackOnMap;
class UIRaceTournamentOnMap;
class UIWatchVideoGetGift;

class UILeftMap : public FormBase {
public:
    static constexpr int kPackLevel = 23;
    static constexpr float kPackLength = 60;  // in the unit of the button's countdown

    glm::vec2 posIPX{0};  // the column's place on long screens
    Ref<Object> objBarHeart, objButtonWatchVideoOnDay, objButtonSubcription;
    Ref<gb::UIPackOnMap> UIPackOnMap;
    Ref<gb::UIRaceTournamentOnMap> UIRaceTournamentOnMap;
    Ref<UIWatchVideoGetGift> uiWatchVideoOnDay;

    // Draws the day's pack on a new day and shows its button; called by the map's arrival.
    void InitPack();
    virtual void CloseSubcription();
    virtual void CloseUIPackOnMap();
    virtual void InitRaceTournamentOnMap();
    virtual void _WatchVideoOnDayClick();

protected:
    void start() override;
};

}  // namespace gb
