#pragma once
// An older popup hub that no scene uses: its show and hide do nothing, and its test step wipes the saved state.

#include "platform/core/component.h"

namespace gb {

class Object;

class Popup_mn : public Component {
public:
    static inline Ref<Popup_mn> instance;

    void showPopup(Object& popup);
    void hidePopup(Object& popup);
    // Deletes every saved key, then saves "Score0" and "Score1" as 1.
    void testDebug();

protected:
    void awake() override;
};

}  // namespace gb
