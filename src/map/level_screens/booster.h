#pragma once
// One start-booster widget of the pre-level popup: its stock, a buy mark when there is none, a lock mark, and the
// marks shown while it is selected. Selecting it sets the use flag of its type, which the level applies at its
// start; nothing is spent here.

#include <vector>

#include "data/boost_type.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

class Text;

class Booster : public Component {
public:
    BoostType type = BoostType::None;
    int number = 0;
    Ref<Text> txtNumber;
    Ref<Object> objNumber;
    std::vector<Ref<Object>> lstObjectSelected;  // without any, a selection changes no use flag
    Ref<Object> objAdd;
    Ref<Object> objLock;
    bool isLock = false;
    bool isSelected = false;

    int Number() const { return number; }

    virtual void Init(int number, bool isLock);
    virtual void Lock();
    virtual void UnLock();
    virtual void ActiveSelected(bool state);
    virtual void ActiveAdd(bool state);
    virtual void ActiveNumber(bool state);
    virtual void SetNumber(int number);
    // Toggles the selection; with no stock it opens the booster shop of the scene loaded, map first.
    virtual void Click();

    // The stock of a start-booster type; 0 for any other type.
    static int GetNumberBooster(BoostType type);
    // The use flag of a start-booster type; null for any other.
    static bool* use_flag(BoostType type);
    // Clears the six use flags.
    static void ResetUseBooster();
};

}  // namespace gb
