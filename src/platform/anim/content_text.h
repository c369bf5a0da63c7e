#pragma once
// Text files of content by path ("skeletons/jack.json"), for the skeleton and effect loaders: the resources, unless
// a test reads from memory instead.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gb {

class ContentText {
public:
    using Reader = std::function<std::optional<std::string>(std::string_view path)>;

    // The file's text, or nothing when it cannot be read.
    static std::optional<std::string> read(std::string_view path);
    // Replaces where texts come from; an empty function goes back to the folder.
    static void set_reader(Reader reader);
};

}  // namespace gb
