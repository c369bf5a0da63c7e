#include "platform/anim/content_text.h"

#include <fstream>
#include <sstream>

namespace gb {

namespace {
ContentText::Reader& reader() {
    static ContentText::Reader r;
    return r;
}
std::filesystem::path& folder() {
    static std::filesystem::path f = "content";
    return f;
}
}  // namespace

std::optional<std::string> ContentText::read(std::string_view path) {
    if (reader()) return reader()(path);
    std::ifstream in(folder() / std::filesystem::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ContentText::set_reader(Reader r) {
    reader() = std::move(r);
}
void ContentText::set_folder(std::filesystem::path f) {
    folder() = std::move(f);
}

}  // namespace gb
