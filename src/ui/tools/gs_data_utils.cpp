#include "ui/tools/gs_data_utils.h"

#include <stdexcept>

#include "platform/system/culture.h"

namespace gb {

namespace {
const nlohmann::json* member(const nlohmann::json* data, std::string_view name) {
    if (!data || !data->is_object()) return nullptr;
    const auto found = data->find(name);
    if (found == data->end() || found->is_null()) return nullptr;
    return &*found;
}

double number_of(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        if (auto parsed = culture::parse_double(value.get<std::string>(), {.group_separators = true})) return *parsed;
        throw std::invalid_argument("not a number: " + value.get<std::string>());
    }
    throw std::invalid_argument("not a number: " + value.dump());
}
}  // namespace

std::string GSDataUtils::GetString(const Data* data, std::string_view name, std::string defVal) {
    const Data* value = member(data, name);
    if (!value) return defVal;
    return value->is_string() ? value->get<std::string>() : value->dump();
}

int GSDataUtils::GetInt(const Data* data, std::string_view name, int defVal) {
    const Data* value = member(data, name);
    if (!value) return defVal;
    if (value->is_string()) {
        if (auto parsed = culture::parse_int(value->get<std::string>())) return *parsed;
        throw std::invalid_argument("not a whole number: " + value->get<std::string>());
    }
    const double rounded = culture::round_half_even(number_of(*value));
    if (rounded < INT32_MIN || rounded > INT32_MAX) throw std::invalid_argument("out of range: " + value->dump());
    return static_cast<int>(rounded);
}

float GSDataUtils::GetFloat(const Data* data, std::string_view name, float defVal) {
    const Data* value = member(data, name);
    if (!value) return defVal;
    return static_cast<float>(number_of(*value));
}

const GSDataUtils::Data* GSDataUtils::GetDataObject(const Data* data, std::string_view name, const Data* defVal) {
    const Data* value = member(data, name);
    return value && value->is_object() ? value : defVal;
}

const GSDataUtils::Data* GSDataUtils::GetArray(const Data* data, std::string_view name, const Data* defVal) {
    const Data* value = member(data, name);
    return value && value->is_array() ? value : defVal;
}

}  // namespace gb
