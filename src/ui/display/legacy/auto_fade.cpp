/*
 * Covers the screen with a colour, optionally changes the scene, and uncovers it again. The static
 * calls go through one instance that outlives scenes; LoadLevel stores the target, and the IEFade
 * routine reads it once the cover is opaque. FadeOut and FadeIn are a separate path, which tweens
 * a caller's own canvas group and leaves the cover and m_Fading alone.
 */
#include "ui/display/legacy/auto_fade.h"

#include <algorithm>

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
constexpr int kAboveAll = 32000;
}

AutoFade& AutoFade::Instance() {
    // awake sets m_Instance, so the dereference below relies on it having run by the time add
    // returns.
    if (!m_Instance) Object::create("AutoFade").add<AutoFade>();
    return *m_Instance;
}

bool AutoFade::Fading() {
    // Asks without creating the instance, unlike Instance().
    return m_Instance && m_Instance->m_Fading;
}

void AutoFade::awake() {
    // The object must survive the scene load, as the routine that fades back in runs on it.
    object().keep();
    m_Instance = this;
    Canvas& canvas = object().add<Canvas>();
    canvas.order = kAboveAll;
    Object& cover = Object::create("Cover", &object());
    cover.add<RectTransform>(RectSpec::stretch());
    m_cover = cover.add<Image>();
    // The cover spans the screen even at alpha 0, so it must not catch the pointer meant for what
    // lies below.
    m_cover->raycast_target = false;
    DrawQuad(Color::black(), 0);
}

void AutoFade::LoadLevel(const std::string& scene, float fade_out, float fade_in, Color color) {
    AutoFade& fade = Instance();
    // Checked before the target is written, since a running fade may not have read its own yet.
    if (fade.m_Fading) return;
    fade.levelName = scene;
    fade.Fade(fade_out, fade_in, color, true);
}

void AutoFade::LoadLevel(int index, float fade_out, float fade_in, Color color) {
    AutoFade& fade = Instance();
    if (fade.m_Fading) return;
    // An empty name is what makes IEFade use the index.
    fade.levelName.clear();
    fade.levelIndex = index;
    fade.Fade(fade_out, fade_in, color, true);
}

void AutoFade::StartFade(float fade_out, float fade_in, Color color) {
    Fade(fade_out, fade_in, color, false);
}

void AutoFade::Fade(float fade_out, float fade_in, Color color, bool load) {
    m_Fading = true;
    start_routine(IEFade(fade_out, fade_in, color, load));
}

Routine AutoFade::IEFade(float fade_out, float fade_in, Color color, bool load) {
    float t = 0;
    while (t < 1) {
        co_await end_of_frame();
        // With fade_out 0.5 a frame of 0.1 s adds 0.2, so about five frames cover the screen; the
        // clamp makes t land on exactly 1.
        t = std::clamp(t + Time::delta / fade_out, 0.0f, 1.0f);
        DrawQuad(color, t);
    }
    // t is 1 here, so the change of scene happens behind a full cover.
    if (load) Scenes::load(levelName.empty() ? Scenes::name_at(levelIndex) : levelName);
    while (t > 0) {
        co_await end_of_frame();
        t = std::clamp(t - Time::delta / fade_in, 0.0f, 1.0f);
        DrawQuad(color, t);
    }
    m_Fading = false;
}

void AutoFade::DrawQuad(Color color, float alpha) {
    if (m_cover) m_cover->set_color(color.with_alpha(alpha));
}

void AutoFade::FadeOut(const std::string& scene, Object& cover, float seconds) {
    AutoFade& fade = Instance();
    fade.m_after_fade_out = scene;
    // The tween may finish after the instance is gone, so the callback holds a Ref and tests it.
    fade.ChangeAlpha(cover, 1, 0, seconds, [target = Ref<AutoFade>(fade)] {
        if (target) target->CallBackOut();
    });
}

void AutoFade::FadeIn(Object& cover, float seconds) {
    Instance().ChangeAlpha(cover, 0, 1, seconds, {});
}

// The fade starts from the group's own opacity, whatever fromAlpha says.
void AutoFade::ChangeAlpha(Object& cover, float, float toAlpha, float seconds, std::function<void()> done) {
    // Without a canvas group no tween starts and done is not called, so FadeOut then loads no
    // scene.
    if (!cover.get<CanvasGroup>()) return;
    Tween faded = tween::fade(cover, toAlpha, seconds);
    if (done) faded.on_complete(std::move(done));
}

void AutoFade::CallBackOut() {
    if (!m_after_fade_out.empty()) Scenes::load(m_after_fade_out);
}

}  // namespace gb
