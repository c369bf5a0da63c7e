#pragma once
// The base of every popup and form. A form stays in its scene and is shown and hidden; forms chain by calling each
// other's Open and Close, and several may be open at once. Open shows the dim cover at 180/255 and the animated
// content; Close hides the content, fades the dim out over about 0.23 s and deactivates the form about 0.6 s
// later (scaled time), playing the close sound on the way. Opening again cancels a close that is under way.
//
// The base plays only the close sound: screens play clipOpen and clipBtnClick on their own actions.

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class AudioSource;
class Image;
class UIController;

class FormBase : public Component {
public:
    static constexpr float kDimAlpha = 180.0f / 255;

    bool isOpened = false;  // from Open until the form has finished closing
    // From Close until the form goes: its buttons still take presses while it moves out, and a press that starts
    // something on the form (a scene load) would die with it half-way.
    bool isClosing = false;
    Ref<Image> imgPanelHide;
    Ref<UIController> uiController;
    Ref<AudioSource> audioSource;  // without one, clips play through the kit's shared source
    const char* clipOpen = nullptr;
    const char* clipClose = nullptr;
    const char* clipBtnClick = nullptr;

    virtual void Open();
    virtual void Close();
    // Plays the clip while sound is on; on audioSource it replaces what that source plays.
    void PlaySound(const char* clip);

private:
    void set_dim(float alpha);
    Routine IEFadeDim();
    Routine IEClose();

    RoutineHandle m_fade, m_close;
};

}  // namespace gb
