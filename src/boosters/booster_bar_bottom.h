#pragma once
// One button of the booster bar and its marks: on or locked, a count badge, the infinity mark, the add (buy) mark
// and the in-use highlight. Unset objects and null list entries are skipped.

#include <vector>

#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class bottombar;
class Text;

class BoosterBarBottom : public Component {
public:
    Ref<bottombar> myParent;
    BoostType type = BoostType::None;
    Ref<Text> txtNumber;
    std::vector<Ref<Object>> lstObjectLock;
    std::vector<Ref<Object>> lstObjectOn;
    Ref<Object> objInfinity;
    Ref<Object> objNumber;
    Ref<Object> objEffectUse;
    Ref<Object> objAdd;

    BoostType Type() const { return type; }

    virtual void Open();
    virtual void Close();
    virtual void Infinity();
    virtual void Lock();
    virtual void OpenEffectUse();
    virtual void CloseEffectUse();
    virtual void OpenAdd();
    virtual void CloseAdd();
    virtual void OpenNumber(int number);
    virtual void CloseNumber();
    virtual void _Click();

    void SetObjectLockActive(bool state);
    void SetObjectOnActive(bool state);
    void SetInfinity(bool state);
    void SetObjectNumber(bool state);
    void SetEffectUseActive(bool state);
    void SetObjectAdd(bool state);
    void SetTextNumber(int number);
};

}  // namespace gb
