#pragma once
// Switches on the object that carries the attribution service when it starts. No tracking prompt exists on this
// platform; the consent check below is offered but nothing starts it.

#include "platform/core/component.h"

namespace gb {

class ATT : public Component {
public:
    static constexpr float kConsentCheckDelay = 1;

    Ref<Object> AFobj;

    // Asks the second network to run the consent flow again one second later.
    Routine IECheckShowCMP();

protected:
    void start() override;
};

}  // namespace gb
