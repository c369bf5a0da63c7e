#pragma once
// A cell of an older calendar: not open, opened, or ready to take. Nothing calls it.

#include "platform/core/component.h"

namespace gb {

class RectTransform;
class tabs_controller;

class ItemDailyReward : public Component {
public:
    static constexpr float kCoinLow = -83.1f, kCoinHigh = -30;

    Ref<Object> objLight, btnGet, objDone;
    Ref<RectTransform> recTxtCoin;

    void NotOpen();
    void Opened();
    void OnGet();
    void OnClickGet(int id) { (void)id; }
};

class FashionShop : public Component {
public:
    Ref<tabs_controller> Tab;

protected:
    void on_enable() override;
};

}  // namespace gb
