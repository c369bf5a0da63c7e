#pragma once
// What a summoned hero offers: the bubble that called him, his four animation names and the steps of his act.

#include <string>

#include "platform/core/ref.h"

namespace gb {

class ball;

class IPartner {
public:
    virtual ~IPartner() = default;
    virtual void set_ballPartner(Ref<ball> value) = 0;
    virtual Ref<ball> ballPartner() const = 0;
    virtual const std::string& animAppear() const = 0;
    virtual const std::string& animAttack() const = 0;
    virtual const std::string& animCharging() const = 0;
    virtual const std::string& animFinish() const = 0;
    virtual void Active() = 0;
    virtual void UpdateFillAmount(float amount) = 0;
    virtual void ShowMask() = 0;
    virtual void Attack() = 0;
    virtual void Charging() = 0;
    virtual void Finish() = 0;
};

}  // namespace gb
