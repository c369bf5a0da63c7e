#pragma once
// JSON resources, in plain and in member-order-keeping form. Each gives the parsed value, or nothing after one log
// line that names the file and the fault. Include this only where JSON is read: the library is heavy.

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gb {

// "Tutorial/tutlv_3", found as Resources::find does.
std::optional<nlohmann::json> load_json(std::string_view resource);
std::optional<nlohmann::ordered_json> load_ordered_json(std::string_view resource);

std::optional<nlohmann::json> read_json_file(const std::filesystem::path& file);
std::optional<nlohmann::ordered_json> read_ordered_json_file(const std::filesystem::path& file);

// source names the text in the log line.
std::optional<nlohmann::json> parse_json(std::string_view text, std::string_view source);
std::optional<nlohmann::ordered_json> parse_ordered_json(std::string_view text, std::string_view source);

}  // namespace gb
