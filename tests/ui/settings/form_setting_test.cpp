// The settings form as a player uses it: the switches save at once in their stored spellings, the list switches the
// game's language and opens on the saved one, and home covers the map and goes to the menu.

#include "ui/settings/form_setting.h"

#include <gmock/gmock.h>

#include "../forms/form_fixture.h"
#include "data/player_fixture.h"
#include "map/map_controller.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/forms/form_registry.h"
#include "ui/localization/localization_manager.h"
#include "ui/settings/views/setting_view.h"

namespace gb {
namespace {

// Each test starts from closed prefs, a fresh run of player data and English. The language is set
// by hand because the tests read labels and captions, which follow it.
struct Settings : FormFixture {
    Settings() {
        Prefs::close();
        testing::PlayerFixture::fresh_run();
        LocalizationManager::GetOrCreate().ChooseLanguage("English");
    }
    ~Settings() override { Prefs::close(); }

    // A tap, and the frames for it to land: after another test in the same process, a tap's click can come a
    // frame late.
    bool press(const std::string& role) {
        // The tap's result is kept before the frames run, so the return value says whether the
        // role was found and tapped, not what the click did.
        const bool reached = tap(role);
        frames(2);
        return reached;
    }

    // Opens the form and lets a second pass, so the taps that follow meet a form that has finished
    // opening.
    FormSetting& open() {
        FormSetting& form = add_setting_form(canvas);
        form.Open();
        seconds_pass(1);
        return form;
    }
};

// One row for each switch. The member pointers let a single loop reach a different image and
// picture pair on the same form. In each pair, index 0 is the off picture and index 1 the on
// picture.
struct SwitchCase {
    const char* role;
    bool* flag;
    std::string_view key;
    const char* off_text;
    const char* on_text;
    Ref<Image> FormSetting::*image;
    std::array<SpriteRef, 2> FormSetting::*pictures;
};

TEST_F(Settings, EachSwitchFlipsSavesItsOwnSpellingAndShowsItsState) {
    // The stored spellings differ on purpose of the check: sound and music save "False" and
    // "True", the notification switch "false" and "true". Sharing one spelling between them would
    // change what is saved under a key.
    const SwitchCase cases[] = {
        {"FormSetting/sound", &VariableSystem::isSound, "keySound", "False", "True", &FormSetting::imgSound,
         &FormSetting::sttSprSound},
        {"FormSetting/music", &VariableSystem::isMusic, "keyMusic", "False", "True", &FormSetting::imgMusic,
         &FormSetting::sttSprMusic},
        {"FormSetting/notification", &VariableSystem::isEnableNotify, "keyNotification", "false", "true",
         &FormSetting::imgNotification, &FormSetting::sttSpriNotification},
    };
    FormSetting& form = open();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.role);
        const auto& pictures = form.*c.pictures;
        // A fresh run has every one of these switches on, so the first press turns it off and the
        // second brings it back. The saved text is read right after each press, with the form
        // still open.
        EXPECT_EQ((form.*c.image)->sprite, pictures[1]);
        ASSERT_TRUE(press(c.role));
        EXPECT_FALSE(*c.flag);
        EXPECT_EQ(Prefs::get_text(c.key), c.off_text);
        EXPECT_EQ((form.*c.image)->sprite, pictures[0]);
        ASSERT_TRUE(press(c.role));
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(Prefs::get_text(c.key), c.on_text);
        EXPECT_EQ((form.*c.image)->sprite, pictures[1]);
    }
    // If both pictures were the same sprite, the image checks above would pass without showing any
    // change.
    EXPECT_NE(form.sttSprSound[0], form.sttSprSound[1]);
}

TEST_F(Settings, OpensOnASwitchThatIsOffShowingItOff) {
    // The flag changes before the form is built, so the picture comes from the state at opening
    // and not from a press. Sound stays on, which shows that each switch reads its own flag.
    VariableSystem::isMusic = false;
    FormSetting& form = open();
    EXPECT_EQ(form.imgMusic->sprite, form.sttSprMusic[0]);
    EXPECT_EQ(form.imgSound->sprite, form.sttSprSound[1]);
}

TEST_F(Settings, ChoosingFromTheListSwitchesTheGameAndItsLabelsToThatLanguage) {
    FormSetting& form = open();
    // The first press opens the list and the second picks a row. The number at the end of the role
    // is the row's index, and the same number is saved: row 5 is German, stored as 5.
    ASSERT_TRUE(press("FormSetting/language"));
    ASSERT_TRUE(press("FormSetting/language/5"));
    EXPECT_EQ(Prefs::get_int("GameLanguage"), 5);
    EXPECT_EQ(LocalizationManager::instance->GetLocalizedValue(Key::Play), "Spielen");
    EXPECT_EQ(form.myDropdown->caption->text(), "Deutsch");
    // One more frame passes before the texts on screen are collected, so a label outside the list
    // is seen in the new language too.
    frames(1);
    const auto texts = Interface::texts();
    EXPECT_THAT(texts, ::testing::Contains(::testing::Field(&TextInfo::text, "Einstellungen")));
}

TEST_F(Settings, TheListOpensOnTheSavedLanguageAndAnUnknownOneReadsAsEnglish) {
    // Numbers 3 and 8 are rows of the list, while 12 and -1 are not and show English. The fallback
    // touches only the caption: the saved 12 stays 12.
    const std::pair<int, const char*> cases[] = {{3, "日本語"}, {8, "Tiếng Việt"}, {12, "English"}, {-1, "English"}};
    for (const auto& [saved, shown] : cases) {
        SCOPED_TRACE(saved);
        Prefs::set_int("GameLanguage", saved);
        // Each pass builds its form on a canvas of its own and destroys it at the end, so no form
        // from an earlier language stays on screen.
        Object& screen = make_canvas();
        FormSetting& form = add_setting_form(screen);
        form.Open();
        EXPECT_EQ(form.myDropdown->caption->text(), shown);
        EXPECT_EQ(Prefs::get_int("GameLanguage"), saved);  // opening changes nothing
        Object::destroy(screen);
        frames(1);
    }
}

TEST_F(Settings, ShowsTheVersionOfTheGameInItsLanguage) {
    FormSetting& form = open();
    EXPECT_EQ(form.txtVersion->text(), "Version: 1.4");
    // The form is listed under its class name while it is open.
    EXPECT_THAT(open_form_classes(), ::testing::Contains("FormSetting"));
    ASSERT_TRUE(press("FormSetting/language"));
    ASSERT_TRUE(press("FormSetting/language/6"));
    EXPECT_EQ(form.txtVersion->text(), "Version\u00a0: 1.4");  // French keeps the colon on the line
}

TEST_F(Settings, HomeCoversTheMapAndLoadsTheMenu) {
    Scenes::add(FormSetting::kMenuScene, [](Scene&) { Object::create("MenuMarker"); });
    Object& map = Object::create("Map");
    auto& controller = map.add<MapController>();
    // The form reaches the map through this static reference, so it is set by hand here. The cover
    // starts inactive, which makes its later active state the work of the home button.
    MapController::instance = controller;
    Object& cover = Object::create("Loading", &canvas);
    cover.set_active(false);
    controller.objLoading = cover;

    open();
    ASSERT_TRUE(press("FormSetting/home"));
    // Right after the press the map must still exist with its cover up: the cover comes first and
    // the load later. The half second below gives the load its time.
    ASSERT_TRUE(MapController::instance) << "map gone";
    EXPECT_TRUE(cover.active_self());
    seconds_pass(0.5f);
    EXPECT_EQ(Scenes::active().name(), FormSetting::kMenuScene);
}

}  // namespace
}  // namespace gb
