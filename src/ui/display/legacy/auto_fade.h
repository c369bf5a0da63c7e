#pragma once
// An older full-screen fade with a scene change, which nothing calls: the screen fades to a colour, the scene
// loads, and it fades back. One kept instance does it, made on first use; a fade asked for while one runs is
// ignored. The cover is a canvas of its own above every other.

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/color.h"

namespace gb {

class Image;

class AutoFade : public Component {
public:
    static inline Ref<AutoFade> m_Instance;
    std::string levelName;
    int levelIndex = 0;  // the scene's place in the order of adding, read when levelName is empty
    bool m_Fading = false;

    static AutoFade& Instance();
    static bool Fading();
    static void LoadLevel(const std::string& scene, float fade_out, float fade_in, Color color);
    static void LoadLevel(int index, float fade_out, float fade_in, Color color);
    // Fades out and back in without a change of scene.
    void StartFade(float fade_out, float fade_in, Color color);
    // Fades a cover's canvas group out over the seconds, then loads the scene.
    static void FadeOut(const std::string& scene, Object& cover, float seconds);
    static void FadeIn(Object& cover, float seconds);
    void ChangeAlpha(Object& cover, float fromAlpha, float toAlpha, float seconds, std::function<void()> done);
    void CallBackOut();
    void DrawQuad(Color color, float alpha);

protected:
    void awake() override;

private:
    void Fade(float fade_out, float fade_in, Color color, bool load);
    Routine IEFade(float fade_out, float fade_in, Color color, bool load);

    Ref<Image> m_cover;
    std::string m_after_fade_out;
};

}  // namespace gb
