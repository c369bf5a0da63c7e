/*
 * Turns XML text, files and named resources into parsed documents: load_xml finds the path,
 * read_xml_file reads its text, and parse_xml parses it and rejects a document without a root.
 */
#include "platform/content/xml_load.h"

#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace gb {

// load_buffer parses a copy of the text, so the document stays valid after the local text of
// read_xml_file is gone.
std::unique_ptr<pugi::xml_document> parse_xml(std::string_view text, std::string_view source) {
    auto document = std::make_unique<pugi::xml_document>();
    const auto result = document->load_buffer(text.data(), text.size());
    if (!result) {
        log::error("{}: malformed XML at byte {}: {}", source, result.offset, result.description());
        return nullptr;
    }
    if (!document->document_element()) {
        log::error("{}: no root element", source);
        return nullptr;
    }
    return document;
}

std::unique_ptr<pugi::xml_document> read_xml_file(const std::filesystem::path& file) {
    const auto text = Resources::read_file(file);
    return text ? parse_xml(*text, file.string()) : nullptr;
}

std::unique_ptr<pugi::xml_document> load_xml(std::string_view resource) {
    const auto file = Resources::find(resource);
    if (!file) {
        Resources::text(resource);  // logs the miss in its one form
        return nullptr;
    }
    return read_xml_file(*file);
}

}  // namespace gb
