/*
 * Starts the localization manager on a fresh engine and checks which language it takes, what it
 * loads, saves and announces, and how it fails. The control path is the same throughout: a saved
 * number or, without one, the device's locale picks a language; its file fills the table that
 * GetLocalizedValue reads; ChooseLanguage then sends "ChangeLanguage" and saves the number. Small
 * files of the test's own are found before the built ones, so a test must write them before the
 * load that should see them. Preferences and device facts outlive a manager, and the fixture
 * resets them around each test.
 */
#include "ui/localization/localization_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/key_data.h"
#include "platform/core/bus.h"
#include "ui/localization/device_language.h"
#include "ui/localization/localization_fixture.h"

namespace gb {
namespace {

// Both "_" and "-" separate the parts, and an ending such as ".UTF-8" changes nothing. For Chinese
// a named script outranks the region: zh_TW has only a region and gives Taiwanese, while
// zh-Hans-TW names the simplified script and gives English. Locales of languages without a file,
// and an empty one, give English too.
TEST(DeviceLanguage, MapsTheLocalesLanguageAndTellsTraditionalFromSimplifiedChinese) {
    const std::pair<const char*, LanguageChoose> cases[] = {
        {"pt_BR", LanguageChoose::Portuguese},
        {"pt-PT", LanguageChoose::Portuguese},
        {"es_MX.UTF-8", LanguageChoose::Spanish},
        {"ja_JP", LanguageChoose::Japanese},
        {"ko_KR", LanguageChoose::Korean},
        {"de", LanguageChoose::German},
        {"fr_CA", LanguageChoose::French},
        {"vi_VN", LanguageChoose::Vietnamese},
        {"zh_TW", LanguageChoose::Taiwanese},
        {"zh-Hant-HK", LanguageChoose::Taiwanese},
        {"zh_Hant", LanguageChoose::Taiwanese},
        {"zh_CN", LanguageChoose::English},
        {"zh-Hans-TW", LanguageChoose::English},
        {"zh", LanguageChoose::English},
        {"ru_RU", LanguageChoose::English},
        {"en_GB", LanguageChoose::English},
        {"", LanguageChoose::English},
        {"C", LanguageChoose::English},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(language_of_locale(locale), language) << locale;
}

// The numbers come from each id's place in the enum, so an id put in among the listed ones would
// shift all that follow it. Samples from the start, the middle and the end catch such a shift.
TEST(TextIds, KeepTheirNumbersWithTheGamesOwnTextsAfterTheListedOnes) {
    const std::pair<Key, int> cases[] = {
        {Key::Play, 0}, {Key::Day1, 68}, {Key::Buy, 174}, {Key::HiThere, 180}, {Key::Thankyou, 525}};
    for (const auto& [key, number] : cases) EXPECT_EQ(static_cast<int>(key), number) << key_name(key);
    // Only the order is fixed here: the ids after Thankyou may change their numbers among
    // themselves.
    EXPECT_GT(static_cast<int>(Key::ImprovePerformance), static_cast<int>(Key::Thankyou));
}

using Manager = LocalizationFixture;

TEST_F(Manager, AFirstRunTakesTheDevicesLanguageAndSavesIt) {
    language_file("Portuguese", "<Play>Jogar</Play>");
    device_locale("pt_BR");
    LocalizationManager& manager = start_manager();
    EXPECT_EQ(manager.language, LanguageChoose::Portuguese);
    // The default of -1 tells a saved number from none at all; Portuguese is saved as 1.
    EXPECT_EQ(Prefs::get_int(KeyData::keyGameLanguage, -1), 1);
    EXPECT_TRUE(manager.GetIsReady());
    EXPECT_EQ(manager.GetLocalizedValue(Key::Play), "Jogar");
    EXPECT_EQ(LocalizationManager::GetHost().get(), &manager);
    EXPECT_TRUE(manager.object().scene().name() == Scenes::kept().name());
}

// Only German has a file of the test's own, so "Play" for the other rows comes from the built
// English file. The device says French throughout, which shows that even an invalid saved number
// keeps the device from being asked.
TEST_F(Manager, ASavedChoiceWinsOverTheDeviceAndOneOutsideTheLanguagesGivesEnglish) {
    language_file("German", "<Play>Spielen</Play>");
    device_locale("fr_FR");
    // 0 to 8 are the languages, so 9 is the first number past the end and -1 the last before the
    // start.
    const std::pair<int, LanguageChoose> cases[] = {{5, LanguageChoose::German},
                                                    {0, LanguageChoose::English},
                                                    {9, LanguageChoose::English},
                                                    {-1, LanguageChoose::English},
                                                    {1000, LanguageChoose::English}};
    for (const auto& [saved, language] : cases) {
        Prefs::set_int(KeyData::keyGameLanguage, saved);
        LocalizationManager& manager = start_manager();
        EXPECT_EQ(manager.language, language) << saved;
        EXPECT_EQ(manager.GetCurrentLanguage(), language) << saved;
        EXPECT_TRUE(manager.GetIsReady()) << saved;
        EXPECT_EQ(manager.GetLocalizedValue(Key::Play), language == LanguageChoose::German ? "Spielen" : "Play");
        // The manager must be gone before the next turn, so that a new one starts and reads the
        // number saved there.
        Object::destroy(manager.object());
        frame();
    }
}

TEST_F(Manager, ASecondManagerGivesWayToTheFirst) {
    LocalizationManager& first = start_manager();
    Object& other = Object::create("LocalizeManager");
    other.add<LocalizationManager>();
    // The second manager gets a frame to withdraw before the first is checked to be still in
    // charge.
    frame();
    EXPECT_EQ(LocalizationManager::instance.get(), &first);
    EXPECT_EQ(LocalizationManager::GetHost().get(), &first);
}

TEST_F(Manager, IdsPassOneToEightAndTurnTheRestIntoEnglish) {
    LocalizationManager& manager = start_manager();
    // The range runs past both ends: 0 is English in its own right, while -2, -1, 9 and 10 become
    // English, in both directions of the conversion.
    for (int id = -2; id <= 10; ++id) {
        const LanguageChoose expected = id >= 1 && id <= 8 ? static_cast<LanguageChoose>(id) : LanguageChoose::English;
        EXPECT_EQ(manager.GetLanguage(id), expected) << id;
        EXPECT_EQ(manager.GetIDLanguage(static_cast<LanguageChoose>(id)), static_cast<int>(expected)) << id;
    }
}

// Keeps the "LG" value of each language change in the order heard, so a test can check both how
// many were sent and what they said.
struct Listener : Component {
    std::vector<std::string> heard;
    // Subscribing in awake makes the listener hear a change made right after it is added, with no
    // frame between.
    void awake() override { Notifications::subscribe(*this, "ChangeLanguage", &Listener::hear); }
    void hear(const Notification& n) { heard.push_back(n.get("LG")); }
};

TEST_F(Manager, ChoosingALanguageLoadsItTellsEveryoneAndSavesIt) {
    language_file("German", "<Play>Spielen</Play>");
    LocalizationManager& manager = start_manager();
    Listener& listener = Object::create("Listener").add<Listener>();
    manager.ChooseLanguage("German");
    EXPECT_EQ(manager.GetLocalizedValue(Key::Play), "Spielen");
    EXPECT_EQ(Prefs::get_int(KeyData::keyGameLanguage), 5);
    EXPECT_EQ(manager.GetCurrentLanguage(), LanguageChoose::German);
    EXPECT_THAT(listener.heard, ::testing::ElementsAre("German"));

    // A file of no language's name loads and is saved as English.
    language_file("Tiny", "<Play>Go on</Play>");
    manager.ChooseLanguage("Tiny");
    EXPECT_EQ(manager.GetLocalizedValue(Key::Play), "Go on");
    // A key that the loaded file lacks gives this fixed text: neither the texts loaded earlier nor
    // the English ones fill the gap.
    EXPECT_EQ(manager.GetLocalizedValue(Key::Thankyou), "Localized text not found");
    // English is number 0, so the default must be another value for this to prove that something
    // was saved.
    EXPECT_EQ(Prefs::get_int(KeyData::keyGameLanguage, -1), 0);
    EXPECT_THAT(listener.heard, ::testing::ElementsAre("German", "Tiny"));
}

// One file repeats an entry and the other does not exist. Both stop the change at loading, so the
// saved number stays at German's 5.
TEST_F(Manager, AFileThatCannotBeReadThroughEndsTheChangeBeforeItIsToldOrSaved) {
    language_file("German", "<Play>Spielen</Play>");
    LocalizationManager& manager = start_manager();
    manager.ChooseLanguage("German");
    // The listener is added after the change to German, so its list holds only what the failing
    // changes would send.
    Listener& listener = Object::create("Listener").add<Listener>();
    language_file("Twice", "<Play>One</Play><Next>Two</Next><Play>Three</Play><Open>Four</Open>");
    for (const char* name : {"Twice", "Missing"}) {
        // The successful load left the flag set; clearing it shows that a failed load does not set
        // it again.
        manager.isReady = false;
        manager.ChooseLanguage(name);
        EXPECT_FALSE(manager.GetIsReady()) << name;
        EXPECT_EQ(Prefs::get_int(KeyData::keyGameLanguage), 5) << name;
    }
    EXPECT_THAT(listener.heard, ::testing::IsEmpty());
    // The entries before the repeated one stay.
    manager.LoadLocalizedText("Twice");
    // Reading goes from top to bottom: Play and Next are taken, the second Play stops it, and Open
    // is never reached.
    EXPECT_EQ(manager.GetLocalizedValue(Key::Next), "Two");
    EXPECT_EQ(manager.GetLocalizedValue(Key::Open), "Localized text not found");
    EXPECT_THAT(logged(), ::testing::Contains(::testing::HasSubstr("\"Play\" is given twice")));
}

// The decoded "&amp;", the text inside the nested element and the CDATA section, with its leading
// space, are joined in document order. The comment between entries is no entry.
TEST_F(Manager, AnEntrysTextIsAllTheTextWithinIt) {
    LocalizationManager& manager = start_manager();
    language_file("Tiny", "<Play>Tom &amp; <b>Jerry</b><![CDATA[ <3]]></Play><!-- a note --><Next/>");
    ASSERT_TRUE(manager.LoadLocalizedText("Tiny"));
    EXPECT_EQ(manager.GetLocalizedValue(Key::Play), "Tom & Jerry <3");
    // An entry without text counts as found and gives an empty string, not the text for a missing
    // key.
    EXPECT_EQ(manager.GetLocalizedValue(Key::Next), "");
}

}  // namespace
}  // namespace gb
