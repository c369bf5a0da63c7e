/*
 * Reads a text through the reader that was set, or else through Resources; a path that Resources
 * cannot find gives nothing.
 */
#include "platform/anim/content_text.h"

#include "platform/content/resources.h"

namespace gb {

namespace {
ContentText::Reader& reader() {
    static ContentText::Reader r;
    return r;
}
}  // namespace

std::optional<std::string> ContentText::read(std::string_view path) {
    if (reader()) return reader()(path);
    auto file = Resources::find(path);
    return file ? Resources::read_file(*file) : std::nullopt;
}

void ContentText::set_reader(Reader r) {
    reader() = std::move(r);
}

}  // namespace gb
