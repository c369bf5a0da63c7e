// The nine language files as the game ships them: each one reads, names every text id once and nothing else, gives
// every text with the same placeholders as English, and every character of it, in capitals too, is in the game's
// fonts.

#include <map>
#include <regex>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/resources.h"
#include "platform/content/xml_load.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/unicode.h"
#include "ui/localization/key.h"
#include "ui/localization/language_choose.h"

namespace gb {
namespace {

using Entries = std::map<std::string, std::vector<std::string>>;  // key name to each text given for it

Entries read_language(std::string_view language) {
    Entries entries;
    auto document = read_xml_file(Resources::default_content_folder() / "Localize" / (std::string(language) + ".xml"));
    if (!document) return entries;
    for (pugi::xml_node entry : document->document_element().children())
        if (entry.type() == pugi::node_element) entries[entry.name()].push_back(entry.text().get());
    return entries;
}

// "{0}", "{1:00}": each placeholder once, in order of its text.
std::multiset<std::string> placeholders(const std::string& text) {
    static const std::regex pattern(R"(\{\d+(:[^}]*)?\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// A place's suffix: some languages write none.
bool may_be_empty(std::string_view name) {
    return name.starts_with("PlaceSuffix");
}

class LanguageFiles : public UiFixture, public ::testing::WithParamInterface<LanguageChoose> {};

TEST_P(LanguageFiles, GiveEveryTextIdOnceWithATextAndTheSamePlaceholdersAsEnglish) {
    const std::string_view language = language_name(GetParam());
    const Entries entries = read_language(language);
    const Entries english = read_language("English");
    ASSERT_FALSE(entries.empty()) << language << " does not read";

    std::set<std::string> ids;
    for (std::string_view name : kKeyNames) {
        ids.emplace(name);
        auto found = entries.find(std::string(name));
        if (found == entries.end()) {
            ADD_FAILURE() << language << " lacks " << name;
            continue;
        }
        EXPECT_EQ(found->second.size(), 1u) << language << " gives " << name << " more than once";
        const std::string& text = found->second.front();
        EXPECT_TRUE(unicode::decode(text).find_first_not_of(U" \t\r\n") != std::u32string::npos || may_be_empty(name))
            << language << ": " << name << " is empty";
        EXPECT_EQ(placeholders(text), placeholders(english.at(std::string(name)).front())) << language << ": " << name;
    }
    for (const auto& [name, texts] : entries) EXPECT_TRUE(ids.contains(name)) << language << " names " << name;
}

TEST_P(LanguageFiles, DrawEveryCharacterWithTheGamesFonts) {
    const std::string_view language = language_name(GetParam());
    Text& label = element(canvas("Canvas"), "Label", {.size = {4000, 2000}}).add<Text>();
    const Entries entries = read_language(language);
    ASSERT_FALSE(entries.empty()) << language << " does not read";
    std::set<std::string> missing;
    for (const auto& [name, texts] : entries) {
        // Labels may show a text in capitals.
        for (const std::string& shown : {texts.front(), unicode::upper(texts.front())}) {
            label.set_text(shown);
            for (char32_t c : label.missing_glyphs()) missing.insert(name + " " + unicode::encode(c));
        }
    }
    EXPECT_THAT(missing, ::testing::IsEmpty()) << language;
}

INSTANTIATE_TEST_SUITE_P(, LanguageFiles, ::testing::ValuesIn([] {
                             std::vector<LanguageChoose> all;
                             for (size_t i = 0; i < kLanguageNames.size(); ++i)
                                 all.push_back(static_cast<LanguageChoose>(i));
                             return all;
                         }()),
                         [](const auto& info) { return std::string(language_name(info.param)); });

}  // namespace
}  // namespace gb
