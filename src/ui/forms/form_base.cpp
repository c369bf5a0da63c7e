/*
 * Runs a form's opening and closing around its optional UIController. Open sets everything at
 * once, while Close starts two routines side by side, one fading the dim cover and one playing the
 * sound and then deactivating the form. Their handles are kept so that a later Open or Close can
 * stop them. Without a UIController, Close finishes within the call.
 */
#include "ui/forms/form_base.h"

#include <cstdint>

#include "data/variable_system.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/render/color.h"
#include "platform/ui/image.h"
#include "ui/forms/ui_controller.h"
#include "ui/kit/sounds.h"

namespace gb {

namespace {
constexpr float kFadeDelay = 0.05f;
constexpr float kFadeStepSeconds = 0.01f;
constexpr uint8_t kDimByte = 180;
constexpr uint8_t kFadeStep = 10;
constexpr float kCloseSoundDelay = 0.1f;
constexpr float kCloseRest = 0.5f;  // after the sound, until the form goes
}  // namespace

void FormBase::Open() {
    // A close still under way would hide the form that is being opened again.
    m_fade.stop();
    m_close.stop();
    object().set_active(true);
    set_dim(kDimAlpha);
    isOpened = true;
    isClosing = false;
    if (uiController) uiController->Show();
}

void FormBase::Close() {
    if (!uiController) {
        PlaySound(clipClose);
        object().set_active(false);
        isOpened = false;
        return;
    }
    uiController->Hide();
    isClosing = true;
    m_fade.stop();
    // A second Close starts both waits over, so only one pair of routines runs.
    m_close.stop();
    m_fade = start_routine(IEFadeDim());
    m_close = start_routine(IEClose());
}

void FormBase::PlaySound(const char* clip) {
    // A form whose clipClose was left null closes silently.
    if (!VariableSystem::isSound || !clip) return;
    if (!audioSource) {
        kit::play_sound(clip);
        return;
    }
    audioSource->clip = Audio::clip(clip);
    audioSource->play();
}

void FormBase::set_dim(float alpha) {
    if (imgPanelHide) imgPanelHide->set_color(Color::black(alpha));
}

Routine FormBase::IEFadeDim() {
    co_await seconds(kFadeDelay);
    // Takes the alpha bytes 170, 160 and so on to 0, which is 18 values with 17 waits between
    // them. kDimByte must stay a multiple of kFadeStep: the unsigned byte would otherwise wrap
    // past 0 and brighten the cover again.
    for (uint8_t alpha = kDimByte - kFadeStep;; alpha -= kFadeStep) {
        set_dim(alpha / 255.0f);
        if (alpha == 0) break;
        co_await seconds(kFadeStepSeconds);
    }
}

Routine FormBase::IEClose() {
    co_await seconds(kCloseSoundDelay);
    PlaySound(clipClose);
    co_await seconds(kCloseRest);
    isOpened = false;
    isClosing = false;
    object().set_active(false);
}

}  // namespace gb
