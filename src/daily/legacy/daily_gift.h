#pragma once
// The older daily gift calendar, which no current screen shows: 30 day cells and one coin amount by day.

#include <vector>

#include "platform/core/component.h"

namespace gb {

class CanvasGroup;
class Text;

class DailyGift : public Component {
public:
    static inline Ref<DailyGift> current;
    static constexpr int kDays = 30;

    Ref<Object> GroupDay;  // day cells: children 0 and 1 carry tweens, 2 the unclaimed face, 3 the claimed face
    int dailygift = 0;     // today's cell, 0-29
    int PrevDay = 0;
    Ref<Object> Cur_Day;
    Ref<Text> txtCoinPopup;
    bool isDoubleReward = false;
    Ref<Object> objDoubleReward, PopupSucess;
    Ref<CanvasGroup> btnGet;
    std::vector<int> arritem = std::vector<int>(14);

    void Init();
    void ShowInit();
    void ShowAd();

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    void show_cells(bool playToday);
};

}  // namespace gb
