// The reference lists as shipped, and a broken list file.

#include "data/download/content_references.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

struct ContentReferencesTest : EngineFixture {
    // Matches a substring, so an expected message need not repeat whatever else the log line
    // carries.
    bool Logged(std::string_view text) const {
        return std::any_of(logged().begin(), logged().end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

// The level scene and the map take these by position, one per world theme.
TEST_F(ContentReferencesTest, ShippedListsHoldAPictureOfEveryWorldInThemeOrder) {
    ContentReferenceLists lists;
    ASSERT_TRUE(LoadContentReferences(lists));
    const char* themes[] = {"beach", "reef", "jungle", "harbour", "volcano", "ice", "night", "storm", "ruins", "lair"};
    // The three sizes are asserted, not just expected, because the loop indexes up to the number
    // of themes and a shorter list would be read past its end.
    ASSERT_EQ(lists.lstBackgroundReference.size(), std::size(themes));
    ASSERT_EQ(lists.lstFloorReference.size(), std::size(themes));
    ASSERT_EQ(lists.lstMapPrefabReference.size(), std::size(themes));
    for (size_t i = 0; i < std::size(themes); ++i) {
        // Position 0 has to yield worlds/beach/background and position 9 worlds/lair/background,
        // so swapping two entries fails even though the count still fits.
        EXPECT_EQ(lists.lstBackgroundReference[i].yields(), std::string("worlds/") + themes[i] + "/background");
        EXPECT_EQ(lists.lstFloorReference[i].yields(), std::string("worlds/") + themes[i] + "/floor");
    }
}

TEST_F(ContentReferencesTest, ABrokenListNamesTheFileAndTheFieldAndChangesNothing) {
    ContentReferenceLists lists;
    // This seeded entry is the witness: a reader that cleared or partly filled the lists before
    // finding the fault would lose it.
    lists.lstHomeAudioReference = {{"music/kept", ""}};
    EXPECT_FALSE(ReadContentReferences(R"({"lstHomeAudioReference": []})", lists));
    EXPECT_TRUE(Logged("Design/downloads: lstHomeAudioReference: is empty"));
    // Here the fault sits inside an element, so the message must carry the index as well as the
    // field.
    EXPECT_FALSE(ReadContentReferences(R"({"lstHomeAudioReference": [{"atlas": ""}]})", lists));
    EXPECT_TRUE(Logged("Design/downloads: lstHomeAudioReference[0].atlas: names no atlas"));
    ASSERT_EQ(lists.lstHomeAudioReference.size(), 1u);
    EXPECT_EQ(lists.lstHomeAudioReference[0].asset, "music/kept");
}

}  // namespace
}  // namespace gb
