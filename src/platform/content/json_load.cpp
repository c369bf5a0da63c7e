/*
 * Funnels the public functions through three templates that take the JSON type as a parameter, so
 * that both forms share one path: load finds a resource's file, read takes in its text, and parse
 * turns text into a value. A failure at one step comes back as nullopt through the steps above it.
 */
#include "platform/content/json_load.h"

#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace gb {

namespace {
template <class Json>
std::optional<Json> parse(std::string_view text, std::string_view source) {
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Here source is a file path or the caller's label, and the library's message tells where
        // in the text parsing stopped.
        log::error("{}: malformed JSON: {}", source, error.what());
    }
    return std::nullopt;
}

template <class Json>
std::optional<Json> read(const std::filesystem::path& file) {
    const auto text = Resources::read_file(file);
    // read_file has logged the reason already; a second line here would report one fault twice.
    if (!text) return std::nullopt;
    return parse<Json>(*text, file.string());
}

template <class Json>
std::optional<Json> load(std::string_view resource) {
    const auto file = Resources::find(resource);
    if (!file) {
        Resources::text(resource);  // logs the miss in its one form
        return std::nullopt;
    }
    return read<Json>(*file);
}
}  // namespace

std::optional<nlohmann::json> load_json(std::string_view resource) {
    return load<nlohmann::json>(resource);
}
std::optional<nlohmann::ordered_json> load_ordered_json(std::string_view resource) {
    return load<nlohmann::ordered_json>(resource);
}
std::optional<nlohmann::json> read_json_file(const std::filesystem::path& file) {
    return read<nlohmann::json>(file);
}
std::optional<nlohmann::ordered_json> read_ordered_json_file(const std::filesystem::path& file) {
    return read<nlohmann::ordered_json>(file);
}
std::optional<nlohmann::json> parse_json(std::string_view text, std::string_view source) {
    return parse<nlohmann::json>(text, source);
}
std::optional<nlohmann::ordered_json> parse_ordered_json(std::string_view text, std::string_view source) {
    return parse<nlohmann::ordered_json>(text, source);
}

}  // namespace gb
