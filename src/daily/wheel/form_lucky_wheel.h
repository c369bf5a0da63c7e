#pragma once
// A prize wheel's popup: the normal wheel (big prizes, free spin) or the video wheel (small prizes). It maps the won
// slice to its prize from the design table.

#include <string>
#include <vector>

#include "daily/daily_tables.h"
#include "ui/forms/form_base.h"

namespace gb {

class MiniGame_Controller;
class UILuckyWheel;

class FormLuckyWheel : public FormBase {
public:
    static constexpr int kNormalVideoReward = 3, kVideoVideoReward = 11;

    Ref<MiniGame_Controller> miniGameController;
    Ref<UILuckyWheel> chooser;  // the tabs it is shown behind; opening the wheel opens them on its tab
    bool isNormal = true;
    std::string keyNextSpin = "nextspin";  // the saved key of this wheel's video cooldown
    std::vector<WheelSlice> prizes;        // by slice, from the design table

    bool IsNormal() const { return isNormal; }
    void Open() override;
    // Only while no spin runs.
    void Close() override;
    bool CheckSpinning() const;
    const std::string& GetKeyNextSpin() const { return keyNextSpin; }
    void WatchVideoToSpin();
    // Grants slice Id_item's prize and refreshes the map's lives.
    void LuckyWheelResult(int Id_item);
    void GetRewardNormal(int id);
    void GetRewardVideo(int id);

private:
    void grant(int id);
};

}  // namespace gb
