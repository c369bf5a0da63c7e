#pragma once
// A headless game screen with one canvas, for building forms as their views do and tapping them.

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "platform/app/headless_app.h"
#include "platform/input/input.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface.h"
#include "platform/ui/raycaster.h"
#include "ui/localization/localization_manager.h"

namespace gb {

class FormFixture : public EngineFixture {
protected:
    HeadlessApp app;
    Object& canvas = make_canvas();

    static Object& make_canvas() {
        Object& made = Object::create("Canvas");
        made.add<Canvas>();
        made.add<Raycaster>();
        return made;
    }
    void frames(int n) { app.step(n); }
    void seconds_pass(float s) { app.step(static_cast<int>(s * 60 + 0.5f)); }

    // A real press and release on the button with the role, as a player's tap; false when none would reach it.
    bool tap(const std::string& role) {
        for (const ButtonInfo& b : Interface::buttons()) {
            if (b.name != role) continue;
            Input::feed_press(0, b.centre);
            app.step();
            Input::feed_release(0, b.centre);
            app.step();
            return true;
        }
        return false;
    }

    struct ShotScreen {
        const char* name;
        void (*open)(Object& canvas);
        float seconds = 2.5f;  // of play before the shot
    };
    // Pictures for looking at: each screen on a canvas of its own, fitted as the scenes fit theirs, in every
    // language and size, as FOLDER/NAME_LANGUAGE_WxH.png in the test's temporary folder.
    void shoot_screens(const char* folder_name, std::span<const ShotScreen> screens,
                       std::initializer_list<const char*> languages = {"English", "German", "Japanese"},
                       std::initializer_list<glm::ivec2> sizes = {{720, 960}, {720, 1280}, {720, 1680}}) {
        const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / folder_name;
        std::filesystem::create_directories(folder);
        for (const char* language : languages) {
            LocalizationManager::GetOrCreate().ChooseLanguage(language);
            for (glm::ivec2 size : sizes) {
                app.resize(size);
                for (const ShotScreen& shown : screens) {
                    Object& screen = make_canvas();
                    // A long screen matches the design width.
                    screen.get<Canvas>()->match = size.y * 720 > size.x * 1280 * 1.1f ? 0.0f : 0.5f;
                    shown.open(screen);
                    seconds_pass(shown.seconds);
                    const auto file = folder / (std::string(shown.name) + "_" + language + "_" +
                                                std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
                    EXPECT_TRUE(app.shot(file)) << file;
                    Object::destroy(screen);
                    frames(1);
                }
            }
        }
        std::printf("shots in %s\n", folder.c_str());
    }
};

}  // namespace gb
