#pragma once
// The daily challenge's offer popup on the map.

#include "ui/forms/form_base.h"

namespace gb {

class UIDailyChallenge : public FormBase {
public:
    // TODO: daily rewards fills this in.
    virtual void Init() {}
    // The triple-reward replay bought; isInGame on the daily-challenge scene.
    // TODO: filled in by its owner.
    virtual void PurchaseSuccessful(bool isInGame) { (void)isInGame; }
};

}  // namespace gb
