#pragma once
// Older indicators of the lives: a heart that turns into the unlimited heart while unlimited lives run, a switch
// that raises Full or NotFull as it is shown, and an empty counter component.

#include "platform/core/component.h"
#include "platform/ui/event_list.h"

namespace gb {

class liveheart : public Component {
public:
    Ref<Object> heart, heart_ul;
    int hour = 0, minutes = 0, seconds = 0;  // not read

protected:
    void on_enable() override;
};

class liveTogle : public Component {
public:
    EventList<> Full, NotFull;

protected:
    void on_enable() override;
};

class LIFESAddCounter : public Component {};

}  // namespace gb
