#pragma once
// Text files of content by path ("skeletons/jack.json"), for the skeleton and effect loaders: the resources, unless
// a test reads from memory instead.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/log.h"

namespace gb {

class ContentText {
public:
    using Reader = std::function<std::optional<std::string>(std::string_view path)>;

    // The file's text, or nothing when it cannot be read.
    static std::optional<std::string> read(std::string_view path);
    // Replaces where texts come from; an empty function goes back to the folder.
    static void set_reader(Reader reader);
};

// Parsed content by name, each read once: in the folder "effects", "pop" is effects/pop.json. A file that is missing
// or damaged gives one log line and stays empty.
template <class T>
class ContentCache {
public:
    using Parse = std::shared_ptr<const T> (*)(std::string_view name, std::string_view json);

    ContentCache(std::string folder, Parse parse) : m_folder(std::move(folder)), m_parse(parse) {}

    std::string file_of(std::string_view name) const { return m_folder + "/" + std::string(name) + ".json"; }

    std::shared_ptr<const T> load(std::string_view name) {
        if (auto it = m_loaded.find(name); it != m_loaded.end()) return it->second;
        std::shared_ptr<const T> data;
        if (auto json = ContentText::read(file_of(name)))
            data = m_parse(name, *json);
        else
            log::error("{}: cannot read the file", file_of(name));
        m_loaded.emplace(std::string(name), data);
        return data;
    }
    void clear() { m_loaded.clear(); }

private:
    std::string m_folder;
    Parse m_parse;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> m_loaded;
};

}  // namespace gb
