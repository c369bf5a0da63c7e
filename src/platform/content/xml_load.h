#pragma once
// XML resources. Each gives a parsed document, or nothing after one log line that names the file and the fault
// (with the offset of a syntax error).

#include <filesystem>
#include <memory>
#include <string_view>

#include <pugixml.hpp>

namespace gb {

// "Levels/7", found as Resources::find does.
std::unique_ptr<pugi::xml_document> load_xml(std::string_view resource);
std::unique_ptr<pugi::xml_document> read_xml_file(const std::filesystem::path& file);
// source names the text in the log line.
std::unique_ptr<pugi::xml_document> parse_xml(std::string_view text, std::string_view source);

}  // namespace gb
