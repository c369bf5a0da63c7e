#pragma once
// The darkening behind the boss while he makes his entrance: shown and faded in on On, faded out on Off. The fade
// advances by the frame time at each fixed physics step; without its fade effect the overlay is only shown and
// hidden.

#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class Graphic;

class UIBossOpenNewMap : public FormBase {
public:
    float fadeInValue = 0.8f;
    float fadeOutValue = 0;
    Ref<Graphic> BG;  // its alpha, 0 to 1, is the darkness

    void Open() override;
    void Close() override;
    virtual void On(float delay);
    virtual void Off(float delay);
    virtual void BGFade(bool fadeIn, float target, float delay);

private:
    Routine IEFade(bool fadeIn, float target, float delay);

    RoutineHandle m_fade;
};

}  // namespace gb
