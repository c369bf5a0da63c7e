/*
 * Checks typed reads from a JSON object that fall back to the caller's default, the merging of
 * maps passed by pointer, and the sequence helpers, one of which filters lazily.
 */
#include "ui/tools/gs_data_utils.h"

#include <gtest/gtest.h>

#include "ui/tools/extensions.h"

namespace gb {
namespace {

TEST(GSDataUtils, TypedReadsWithDefaults) {
    const auto data = nlohmann::json::parse(R"({"name": "reef", "n": 2.5, "m": 3.5, "t": "42", "bad": "x",
                                                "none": null, "obj": {"a": 1}, "list": [1]})");
    EXPECT_EQ(GSDataUtils::GetString(&data, "name", "?"), "reef");
    // A JSON null counts as a missing value, and so does a null data pointer in the next check.
    EXPECT_EQ(GSDataUtils::GetString(&data, "none", "?"), "?");
    EXPECT_EQ(GSDataUtils::GetString(nullptr, "name", "?"), "?");
    EXPECT_EQ(GSDataUtils::GetInt(&data, "n", -1), 2);  // halves to even
    EXPECT_EQ(GSDataUtils::GetInt(&data, "m", -1), 4);
    EXPECT_EQ(GSDataUtils::GetInt(&data, "t", -1), 42);
    EXPECT_EQ(GSDataUtils::GetInt(&data, "missing", -1), -1);
    EXPECT_FLOAT_EQ(GSDataUtils::GetFloat(&data, "t", 0), 42);
    // The default covers missing values only; text that is present but is no number throws.
    EXPECT_THROW(GSDataUtils::GetInt(&data, "bad", 0), std::invalid_argument);
    // The result points into data itself, so it is valid only as long as data is.
    EXPECT_EQ(GSDataUtils::GetDataObject(&data, "obj", nullptr), &data["obj"]);
    EXPECT_EQ(GSDataUtils::GetDataObject(&data, "list", nullptr), nullptr);
    EXPECT_EQ(GSDataUtils::GetArray(&data, "list", nullptr), &data["list"]);
}

TEST(GSDataUtils, MergeWritesLaterMapsIntoTheFirstPresentOne) {
    std::map<std::string, int> a = {{"x", 1}, {"y", 2}}, b = {{"y", 3}, {"z", 4}};
    std::map<std::string, int>* none = nullptr;
    // Null maps are skipped and a is changed in place: y goes from 2 to 3 because the later map
    // wins, and z is added.
    EXPECT_EQ(GSDataUtils::Merge(none, &a, none, &b), &a);
    EXPECT_EQ(a, (std::map<std::string, int>{{"x", 1}, {"y", 3}, {"z", 4}}));
}

TEST(Sequences, ForEachAndALazyFilter) {
    std::vector<int> seen;
    Extensions::ForEach(std::vector<int>{1, 2, 3}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    std::vector<int> source = {1, 2, 3, 4};
    // The view refers to source and runs the test only while being read, so source must outlive
    // it.
    auto even = MyLinq::MyWhere(source, [](int v) { return v % 2 == 0; });
    source.push_back(6);  // read later, so the new element counts
    EXPECT_EQ(std::vector<int>(even.begin(), even.end()), (std::vector<int>{2, 4, 6}));
}

}  // namespace
}  // namespace gb
