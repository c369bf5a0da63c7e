/*
 * Draws every picture of one atlas onto a single labelled page and writes it as a PNG. The names
 * come from the atlas's JSON description, and their sorted order fixes each picture's cell, filled
 * row by row. Each picture is scaled to its cell and captioned with its name; an atlas that yields
 * no names gives false before a page is made.
 */
#include "sheet/atlas_sheet.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "sheet/sheet_page.h"

namespace gb::sheet {
namespace {

constexpr float kCell = 200, kGap = 8, kName = 22, kMargin = 12, kMostUpscale = 2;
constexpr int kColumns = 8;

// A file that can't be read gives an empty list without a log line; one of the wrong shape is
// logged as well.
std::vector<std::string> picture_names(const std::string& atlas) {
    const auto file = Sprites::folder() / (atlas + ".json");
    auto text = Resources::read_file(file);
    if (!text) return {};
    auto json = nlohmann::json::parse(*text, nullptr, false);
    // The object test must come first, since looking up a key in an array or a text is an error.
    if (!json.is_object() || !json["pictures"].is_object()) {
        log::error("{}: not an atlas description", file.string());
        return {};
    }
    std::vector<std::string> names;
    const std::string prefix = atlas + "/";
    for (const auto& [name, _] : json["pictures"].items()) names.push_back(prefix + name);
    std::sort(names.begin(), names.end());
    return names;
}

// Fits the picture's drawn texels into the cell: the object stands so that their centre is the cell's.
void place_picture(SheetPage& page, const SpriteRef& sprite, glm::vec2 centre, float room) {
    const glm::vec2 drawn = sprite->trim_max - sprite->trim_min;
    // With 184 of room, a picture 368 wide is halved and one 20 wide is only doubled; the 1 avoids
    // dividing by zero when nothing is drawn.
    const float scale = std::min(kMostUpscale, room / std::max({drawn.x, drawn.y, 1.0f}));
    // The offset from the pivot to the drawn centre. The object is moved the opposite way; y keeps
    // its sign because the page's y runs down and the picture's up.
    const glm::vec2 middle = (sprite->trim_min + sprite->trim_max) / 2.0f - sprite->pivot * sprite->size;
    Object& o = page.place(sprite->name, centre + scale * glm::vec2(-middle.x, middle.y), scale);
    o.add<SpriteRenderer>(sprite);
}

}  // namespace

bool write_atlas_sheet(HeadlessApp& app, const std::string& atlas, const std::filesystem::path& png) {
    const auto names = picture_names(atlas);
    if (names.empty()) return false;
    const int columns = std::min<int>(kColumns, static_cast<int>(names.size()));
    // Rounds up: 20 names in 8 columns take 3 rows. The names are not empty here, so columns is at
    // least 1.
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    const float pitch = kCell + kGap;
    SheetPage page(app, {static_cast<int>(2 * kMargin + columns * pitch),
                         static_cast<int>(2 * kMargin + 30 + rows * (pitch + kName))});
    page.label(atlas, {kMargin, 4}, {columns * pitch, 30}, 24);
    for (size_t i = 0; i < names.size(); ++i) {
        const size_t column = i % columns, row = i / columns;
        const glm::vec2 top_left{kMargin + column * pitch, kMargin + 30 + row * (pitch + kName)};
        page.panel(top_left, {kCell, kCell});
        place_picture(page, Sprites::get(names[i]), top_left + kCell / 2, kCell - 2 * kGap);
        page.label(names[i].substr(atlas.size() + 1), top_left + glm::vec2(0, kCell), {kCell, kName}, 15);
    }
    return page.write(png);
}

}  // namespace gb::sheet
