/*
 * Checks that updating a key keeps its place in the iteration order, while erasing and inserting
 * it again moves it to the end.
 */
#include "platform/base/ordered_map.h"

#include <string>

#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(OrderedMap, KeepsFirstInsertionOrderThroughUpdatesAndErasures) {
    OrderedMap<std::string, int> colours;
    colours["red"] = 1;
    colours["blue"] = 2;
    colours.set("red", 3);
    colours["green"] = 4;
    colours.erase("blue");
    colours["blue"] = 5;
    std::string order;
    for (auto& [name, value] : colours) order += name + "=" + std::to_string(value) + " ";
    EXPECT_EQ(order, "red=3 green=4 blue=5 ");
    EXPECT_FALSE(colours.contains("violet"));
    // With blue erased first, green has moved up to index 1.
    EXPECT_EQ(colours.at_index(1).first, "green");
}

}  // namespace
}  // namespace gb
