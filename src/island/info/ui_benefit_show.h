#pragma once
// The badge above a producing building: what waits in its storages, gold in entry 0 and the other product in
// entry 1, with a tick in place of the time left once a storage is full.

#include <vector>

#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class Text;

class BenefitShow : public Component {
public:
    Ref<Text> txtBenefitNumber;
    Ref<Object> objTick;
    Ref<Text> txtTime;

    virtual void SetNumber(int number);
    virtual void SetTick(bool full);
    virtual void SetTextTime(bool shown);
};

class UIBenefitShow : public Component {
public:
    std::vector<Ref<BenefitShow>> lstBenefitShow;

    virtual void Init(BoostType type, int number, bool isTick);
    virtual void Close();
    void Open();
    BenefitShow* GetBenefit(BoostType type) const;
};

}  // namespace gb
