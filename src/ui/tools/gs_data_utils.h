#pragma once
// Typed reads from a decoded JSON object. Each gives defVal when the object is missing, the name is absent or its
// value is null. GetInt and GetFloat throw nlohmann::json::exception or std::invalid_argument for a value that
// cannot be converted.

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gb {

class GSDataUtils {
public:
    using Data = nlohmann::json;

    static std::string GetString(const Data* data, std::string_view name, std::string defVal);
    // Numbers are rounded to the nearest whole number, halves to even; texts are read in the game's culture.
    static int GetInt(const Data* data, std::string_view name, int defVal);
    static float GetFloat(const Data* data, std::string_view name, float defVal);
    // The value when it is an object, else defVal.
    static const Data* GetDataObject(const Data* data, std::string_view name, const Data* defVal);
    // The value when it is a list, else defVal.
    static const Data* GetArray(const Data* data, std::string_view name, const Data* defVal);

    // The first map that is there, with every later map's entries written into it in order; changed and returned.
    template <class K, class V, class... Rest>
    static std::map<K, V>* Merge(std::map<K, V>* first, Rest*... rest) {
        std::map<K, V>* target = first;
        for (std::map<K, V>* map : {rest...}) {
            if (!map) continue;
            if (!target) {
                target = map;
                continue;
            }
            for (const auto& [key, value] : *map) (*target)[key] = value;
        }
        return target;
    }
};

}  // namespace gb
