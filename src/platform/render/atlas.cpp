/*
 * Turns the JSON description of an atlas into sprites in two steps. parse_atlas() checks the text
 * and converts each picture's layout; fit() then needs the size of the decoded image to check the
 * rectangles and set texture coordinates. Faults inside the parser travel as exceptions and come
 * out as the error text, and any fault empties the picture list, so a caller gets all pictures or
 * none.
 */
#include "platform/render/atlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace gb {

namespace {
using Json = nlohmann::json;

// Thrown by the checks below and caught in parse_atlas(), so it does not leave this code.
struct Fault {
    std::string text;
};

// A list of exactly `count` numbers.
std::vector<float> numbers(const Json& picture, const char* field, size_t count, const std::string& name) {
    const Json& value = picture.at(field);
    if (!value.is_array() || value.size() != count)
        throw Fault{fmt::format("picture \"{}\": \"{}\" must be a list of {} numbers", name, field, count)};
    std::vector<float> out;
    for (const Json& n : value) {
        if (!n.is_number()) throw Fault{fmt::format("picture \"{}\": \"{}\" holds a non-number", name, field)};
        out.push_back(n.get<float>());
    }
    return out;
}

// Needs "rect" and "size"; "trim", "pivot" and "slice" are optional. The texture coordinates are
// left for fit().
AtlasDescription::Entry read_picture(std::string_view atlas, const std::string& name, const Json& picture) {
    if (!picture.is_object()) throw Fault{fmt::format("picture \"{}\" is not an object", name)};
    for (const char* required : {"rect", "size"})
        if (!picture.contains(required)) throw Fault{fmt::format("picture \"{}\" has no \"{}\"", name, required)};
    AtlasDescription::Entry entry;
    Sprite& s = entry.sprite;
    s.name = fmt::format("{}/{}", atlas, name);
    auto rect = numbers(picture, "rect", 4, name);
    // The numbers are read as floats and lose their fraction here: 10.9 becomes 10. The check for
    // an empty rect comes after this, so a width of 0.5 is refused as 0.
    entry.rect = glm::ivec4(rect[0], rect[1], rect[2], rect[3]);
    auto size = numbers(picture, "size", 2, name);
    s.size = {size[0], size[1]};
    if (entry.rect.z <= 0 || entry.rect.w <= 0 || s.size.x <= 0 || s.size.y <= 0)
        throw Fault{fmt::format("picture \"{}\" has an empty rect or size", name)};
    // The file has y down from the top left, as every content file; a Sprite has y up from the bottom left.
    std::vector<float> trim{0, 0, s.size.x, s.size.y};
    if (picture.contains("trim")) trim = numbers(picture, "trim", 4, name);
    // With a size of 100x80 and a trim of [10, 5, 40, 20], trim_min is (10, 80 - 5 - 20) = (10,
    // 55) and trim_max is (50, 75).
    s.trim_min = {trim[0], s.size.y - trim[1] - trim[3]};
    s.trim_max = {trim[0] + trim[2], s.size.y - trim[1]};
    if (picture.contains("pivot")) {
        auto pivot = numbers(picture, "pivot", 2, name);
        // The pivot is a fraction of the size, so flipping it is 1 - y: [0.5, 0], the middle of
        // the top edge, becomes (0.5, 1).
        s.pivot = {pivot[0], 1 - pivot[1]};
    }
    if (picture.contains("slice")) {
        auto slice = numbers(picture, "slice", 4, name);  // left, top, right, bottom
        // The border is ordered left, bottom, right, top, so the file's [1, 2, 3, 4] is stored as
        // {1, 4, 3, 2}. Opposite edges may add up to the whole size, which leaves no middle.
        s.border = {slice[0], slice[3], slice[2], slice[1]};
        if (slice[0] < 0 || slice[1] < 0 || slice[2] < 0 || slice[3] < 0 || slice[0] + slice[2] > s.size.x ||
            slice[1] + slice[3] > s.size.y)
            throw Fault{fmt::format("picture \"{}\": \"slice\" does not fit its size", name)};
    }
    return entry;
}
}  // namespace

AtlasDescription parse_atlas(std::string_view atlas, std::string_view json) {
    AtlasDescription out;
    const size_t slash = atlas.rfind('/');
    // Without an "image" entry the picture is named after the last part of the atlas name:
    // "ui/shop" gives "shop.png".
    out.image = fmt::format("{}.png", slash == std::string_view::npos ? atlas : atlas.substr(slash + 1));
    try {
        Json root = Json::parse(json);
        if (!root.is_object()) throw Fault{"the top level is not an object"};
        if (root.contains("image")) {
            if (!root["image"].is_string()) throw Fault{"\"image\" is not a text"};
            out.image = root["image"].get<std::string>();
            // Two dots in a row are refused anywhere in the name, so "a..b.png" is a fault too.
            if (out.image.find('/') != std::string::npos || out.image.find("..") != std::string::npos)
                throw Fault{"\"image\" must name a file beside the description"};
        }
        if (root.contains("bled")) {
            if (!root["bled"].is_boolean()) throw Fault{"\"bled\" is not true or false"};
            out.bled = root["bled"].get<bool>();
        }
        if (!root.contains("pictures") || !root["pictures"].is_object()) throw Fault{"no \"pictures\" object"};
        for (auto& [name, picture] : root["pictures"].items())
            out.pictures.push_back(read_picture(atlas, name, picture));
    } catch (const Fault& fault) {
        out.error = fault.text;
    } catch (const Json::exception& e) {
        out.error = e.what();
    }
    if (!out.error.empty()) out.pictures.clear();
    return out;
}

// Expects a description without an error: a faulty one has no pictures left and would pass.
bool AtlasDescription::fit(glm::ivec2 image_size) {
    for (Entry& entry : pictures) {
        const glm::ivec4 r = entry.rect;
        if (r.x < 0 || r.y < 0 || r.x + r.z > image_size.x || r.y + r.w > image_size.y) {
            error = fmt::format("picture \"{}\": rect [{}, {}, {}, {}] lies outside the {}x{} image", entry.sprite.name,
                                r.x, r.y, r.z, r.w, image_size.x, image_size.y);
            pictures.clear();
            return false;
        }
        // A rect [64, 32, 128, 16] in a 256x128 image gives uv_min (0.25, 0.25) and uv_max (0.75,
        // 0.375). These keep y down, unlike the trim and pivot. An image side of 0 never gets
        // here, as parsed rects are at least one texel wide and high and fail the check above.
        entry.sprite.uv_min = {float(r.x) / image_size.x, float(r.y) / image_size.y};
        entry.sprite.uv_max = {float(r.x + r.z) / image_size.x, float(r.y + r.w) / image_size.y};
    }
    return true;
}

}  // namespace gb
