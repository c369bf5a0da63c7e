#pragma once
// The level's pause screen: sound and music switches, resume, replay and the way back to the map. Home before the
// first shot gives back the life that starting took; after it the quit confirmation asks first. Replay reloads the
// level at once and spends another life. While the level is won or lost it does not open: the result stands.

#include <array>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"

namespace gb {

class FormQuit;
class Image;

class FormPause : public FormBase {
public:
    static constexpr float kAdvertHideDelay = 0.25f;

    Ref<FormQuit> formQuit;
    Ref<Image> imgSound, imgMusic;
    std::array<SpriteRef, 2> sttSprSound, sttSprMusic;  // 0 off, 1 on
    Ref<Object> btnReplay;                              // hidden in the daily challenge, where replay would skip levels

    void Open() override;
    void Close() override;
    void ChangeSound();
    void ChangeMusic();
    void backHome();
    void ReplayGame();
    void OnClickClose();
    void LoginFb();

private:
    void ShowSwitches();
    void Leave(const char* scene);
    bool m_leaving = false;  // a scene load has started; further presses do nothing
};

}  // namespace gb
