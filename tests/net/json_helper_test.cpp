#include "net/json_helper.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(JsonHelper, IndentsByBracketsOutsideTextsOnly) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {R"({"a":[1]})", "{\n    \"a\": [\n        1\n    ]\n}"},
        {R"({"t":"x,y:{z}[","b":2})", "{\n    \"t\": \"x,y:{z}[\",\n    \"b\": 2\n}"},
        // An escaped quote stays inside the text; an escaped backslash before a quote does not.
        {R"({"q":"a\",b","r":"c\\","s":1})", "{\n    \"q\": \"a\\\",b\",\n    \"r\": \"c\\\\\",\n    \"s\": 1\n}"},
        // More closings than openings never indent below the margin.
        {"]]}1", "\n]\n]\n}1"},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonHelper::FormatJson(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace gb
