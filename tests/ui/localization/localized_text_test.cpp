/*
 * Checks labels that take their text from the running localization manager by key and rewrite it
 * when the language changes. Each label is wired while its object is inactive; becoming active
 * makes it read the manager's current text, apply its case options and additions, and write the
 * result to the Text beside it. Later changes reach active labels through ChooseLanguage, with no
 * frame needed. The manager must therefore be running before a label is activated.
 */
#include "ui/localization/localized_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "ui/localization/localization_fixture.h"

namespace gb {
namespace {

struct Labels : LocalizationFixture {
    // The files are written before the manager starts, because starting it already loads a
    // language.
    Labels() {
        language_file("English", "<Play>Play on</Play><Next>élan VITAL of the sea-god</Next><Open></Open>");
        language_file("German", "<Play>Weiter spielen</Play><Next>straße</Next><Open>Öffnen</Open>");
        start_manager();
    }
    Object& root = canvas("Canvas");
    // A label as a scene sets it up: the options first, then the object becomes active.
    LocalizedText& label(Key key, auto&& options) {
        Object& o = element(root, "Label", {.size = {600, 100}});
        // Adding the component to an active object would wake it before its key and options are
        // set.
        o.set_active(false);
        // A label that still shows "before" has never been written to.
        o.add<Text>().set_text("before");
        auto& localized = o.add<LocalizedText>();
        localized.key = key;
        options(localized);
        o.set_active(true);
        return localized;
    }
    static std::string shown(const LocalizedText& l) { return l.get<Text>()->text(); }
};

TEST_F(Labels, ShowTheirTextAndFollowEveryChangeOfLanguage) {
    auto& plain = label(Key::Play, [](LocalizedText&) {});
    auto& framed = label(Key::Play, [](LocalizedText& l) {
        l.isUpper = l.isStartAddString = l.isEndAddString = true;
        l.keyStartString = "> ";
        l.keyEndString = "!";
    });
    // With isNotLocalize set, neither the activation nor a change of language touches the text.
    auto& untouched = label(Key::Play, [](LocalizedText& l) { l.isNotLocalize = true; });
    frame();
    EXPECT_EQ(shown(plain), "Play on");
    EXPECT_EQ(shown(framed), "> PLAY ON!");
    EXPECT_EQ(shown(untouched), "before");

    LocalizationManager::instance->ChooseLanguage("German");
    EXPECT_EQ(shown(plain), "Weiter spielen");
    EXPECT_EQ(shown(framed), "> WEITER SPIELEN!");
    EXPECT_EQ(shown(untouched), "before");

    // An inactive label catches up when it is shown again.
    plain.object().set_active(false);
    LocalizationManager::instance->ChooseLanguage("English");
    plain.object().set_active(true);
    EXPECT_EQ(shown(plain), "Play on");
}

TEST_F(Labels, CaseOptionsApplyInOrderAndAFailedOneKeepsThePreviousText) {
    struct Case {
        const char* name;
        void (*set)(LocalizedText&);
        const char* english;
        const char* german;
    };
    // The sample text shows what each option leaves alone. "First letter" and "title" raise only
    // the first letters, so VITAL keeps its capitals, and a hyphen starts a new word, giving
    // Sea-God. The capital of ß is ẞ and not SS, so upper then lower leads from straße through
    // STRAẞE back to straße.
    const Case cases[] = {
        {"upper", [](LocalizedText& l) { l.isUpper = true; }, "ÉLAN VITAL OF THE SEA-GOD", "STRAẞE"},
        {"upper then lower", [](LocalizedText& l) { l.isUpper = l.isLower = true; }, "élan vital of the sea-god",
         "straße"},
        {"first letter", [](LocalizedText& l) { l.isUpperFrChar = true; }, "Élan vital of the sea-god", "Straße"},
        {"title", [](LocalizedText& l) { l.isUpperAllFrChar = true; }, "Élan VITAL Of The Sea-God", "Straße"},
    };
    for (const Case& c : cases) {
        // Each turn starts from English again, since the one before ended in German.
        LocalizationManager::instance->ChooseLanguage("English");
        auto& l = label(Key::Next, c.set);
        EXPECT_EQ(shown(l), c.english) << c.name;
        LocalizationManager::instance->ChooseLanguage("German");
        EXPECT_EQ(shown(l), c.german) << c.name;
    }

    LocalizationManager::instance->ChooseLanguage("English");
    // Open is empty in the English file, so there is no letter to raise: the option fails, the
    // failure is logged and the label keeps what it showed. The German text then goes through the
    // same option normally.
    auto& empty = label(Key::Open, [](LocalizedText& l) { l.isUpperFrChar = true; });
    EXPECT_EQ(shown(empty), "before");
    EXPECT_THAT(logged(), ::testing::Contains(::testing::HasSubstr("There is no first letter")));
    LocalizationManager::instance->ChooseLanguage("German");
    EXPECT_EQ(shown(empty), "Öffnen");
    // SetText also hands back the finished text.
    EXPECT_EQ(empty.SetText(Key::Open), "Öffnen");
}

}  // namespace
}  // namespace gb
