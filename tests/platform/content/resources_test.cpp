/*
 * Checks how a resource name becomes a file and how XML and JSON files are read through such
 * names. Each test writes files into one or both scratch folders, which the fixture registers as
 * content folder and override folder, then looks names up. Loaders report a failure through an
 * empty result and the log, so the tests compare both.
 */
#include "platform/content/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/json_load.h"
#include "platform/content/xml_load.h"
#include "platform/system/scratch_folder.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

struct ResourcesTest : EngineFixture {
    testing::ScratchFolder built, own;
    ResourcesTest() {
        Resources::set_content_folder(built.path());
        Resources::set_override_folder(own.path());
    }
    // The override folder is static state that outlives the fixture, so it is cleared here to keep
    // later tests from searching this one.
    ~ResourcesTest() override { Resources::set_override_folder({}); }
};

TEST_F(ResourcesTest, OverrideFolderWinsAndTheExtensionIsFound) {
    built.write("Levels/7.xml", "<map built='1'/>");
    built.write("Levels/8.xml", "<map built='1'/>");
    own.write("Levels/7.xml", "<map own='1'/>");
    built.write("vip.json", "{}");
    built.write("Levels/9.txt", "nine");

    // Level 7 exists in both folders and comes from the override; level 8 exists only in the
    // content folder, so the lookup falls back to it.
    EXPECT_EQ(Resources::find("Levels/7"), own / "Levels/7.xml");
    EXPECT_EQ(Resources::find("Levels/8"), built / "Levels/8.xml");
    EXPECT_EQ(Resources::find("vip"), built / "vip.json");
    EXPECT_EQ(Resources::text("Levels/9"), "nine");
    EXPECT_EQ(Resources::find("vip.json"), built / "vip.json");
    EXPECT_TRUE(logged().empty());
}

TEST_F(ResourcesTest, NamesThatLeaveTheFoldersFindNothing) {
    built.write("content/inside.txt", "x");
    built.write("secret.txt", "x");
    // The content folder moves one level down, so secret.txt exists just outside it and a lookup
    // that followed the names would find it.
    Resources::set_content_folder(built / "content");
    const std::string absolute = (built / "secret").string();
    // The third name would lead back to inside.txt within the folder, yet it is expected to find
    // nothing as well.
    for (std::string_view name :
         {std::string_view("../secret"), std::string_view("Levels/../../secret"), std::string_view("Levels/../inside"),
          std::string_view(""), std::string_view(absolute)})
        EXPECT_EQ(Resources::find(name), std::nullopt) << name;
    EXPECT_TRUE(Resources::find("inside"));
}

TEST_F(ResourcesTest, MissingOrMalformedFilesGiveOneLineNamingTheFileAndTheFault) {
    built.write("Levels/1.xml", "<map><tile gid='1'></map>");
    built.write("Tutorial/tutlv_3.json", "{\"tutorial\": [1, 2,}");
    struct Case {
        const char* name;
        bool xml;
        const char* mentions;
    };
    for (const Case& c : {Case{"Levels/1", true, "Levels/1.xml: malformed XML"},
                          Case{"Tutorial/tutlv_3", false, "tutlv_3.json: malformed JSON"},
                          Case{"Levels/404", true, "resource Levels/404: not found"},
                          Case{"Levels/405", false, "resource Levels/405: not found"}}) {
        // The size before each case is kept because the log grows across the loop; exactly one new
        // line is allowed per case.
        const size_t before = logged().size();
        const bool loaded = c.xml ? load_xml(c.name) != nullptr : load_json(c.name).has_value();
        EXPECT_FALSE(loaded) << c.name;
        ASSERT_EQ(logged().size(), before + 1) << c.name;
        EXPECT_THAT(logged().back(), HasSubstr(c.mentions));
    }
}

TEST_F(ResourcesTest, WellFormedFilesLoadAndOrderedJsonKeepsMemberOrder) {
    built.write("Levels/2.xml", "<map><properties><property name='LMT' value='25'/></properties></map>");
    built.write("order.json", R"({"zeta": 1, "alpha": 2})");
    const auto level = load_xml("Levels/2");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->select_node("//property[@name='LMT']").node().attribute("value").as_int(), 25);
    const auto order = load_ordered_json("order");
    ASSERT_TRUE(order);
    // Sorted members would put alpha first, so zeta shows that the order in the file was kept.
    EXPECT_EQ(order->begin().key(), "zeta");
}

}  // namespace
}  // namespace gb
