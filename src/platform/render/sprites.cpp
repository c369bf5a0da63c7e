#include "platform/render/sprites.h"

#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <set>

#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/render/atlas.h"
#include "platform/render/atlas_reader.h"
#include "platform/render/graphics_device.h"

namespace gb {

namespace {
constexpr glm::vec2 kPlaceholderSize{64, 64};  // design pixels
constexpr int kPlaceholderTexels = 8;

// The built or installed content's atlases.
std::filesystem::path default_folder() {
    return Resources::default_content_folder() / "atlases";
}

struct Cache {
    std::filesystem::path folder = default_folder();
    uint64_t generation = 0;
    std::map<std::string, SpriteRef, std::less<>> pictures;
    std::map<std::string, SpriteRef, std::less<>> placeholders;
    std::set<std::string, std::less<>> atlases_tried;
    std::vector<TextureId> textures;
    // The atlases read from the folder, with the names of their pictures: these may be released and read again.
    std::map<std::string, std::pair<TextureId, std::vector<std::string>>, std::less<>> from_folder;
    TextureId placeholder_texture = kWhiteTexture;
    std::map<std::string, std::future<DecodedAtlas>, std::less<>> reading;  // read ahead, not yet asked for
    AtlasReader reader;  // last, so that it stops before the futures it feeds go
};

Cache& cache() {
    static Cache c;
    // Texture ids of a replaced device mean nothing: start over.
    if (c.generation != Graphics::generation()) {
        c.pictures.clear();
        c.placeholders.clear();
        c.atlases_tried.clear();
        c.textures.clear();
        c.from_folder.clear();
        c.placeholder_texture = kWhiteTexture;
        c.generation = Graphics::generation();
    }
    return c;
}

TextureId register_atlas(Cache& c, AtlasDescription& atlas, const Bitmap& image, TextureOptions options) {
    const TextureId texture = Graphics::device().create_texture(image, options).id;
    c.textures.push_back(texture);
    for (auto& entry : atlas.pictures) {
        entry.sprite.texture = texture;
        std::string name = entry.sprite.name;
        c.pictures[name] = std::make_shared<const Sprite>(std::move(entry.sprite));
    }
    return texture;
}

void adopt(Cache& c, std::string_view atlas, DecodedAtlas& decoded) {
    if (!decoded.error.empty()) log::error("{}", decoded.error);
    if (!decoded.image) return;
    std::vector<std::string> names;
    for (const auto& entry : decoded.description.pictures) names.push_back(entry.sprite.name);
    const TextureId texture = register_atlas(c, decoded.description, *decoded.image, {.bleed = false});
    c.from_folder[std::string(atlas)] = {texture, std::move(names)};
}

// Whether anyone but the cache holds one of the atlas's pictures.
bool held(const Cache& c, TextureId texture, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto it = c.pictures.find(name);
        if (it != c.pictures.end() && it->second->texture == texture && it->second.use_count() > 1) return true;
    }
    return false;
}

void load_atlas(Cache& c, std::string_view atlas) {
    if (auto ahead = c.reading.find(atlas); ahead != c.reading.end()) {
        // Wanted before the worker got through its queue to it: read here rather than wait for the atlases before
        // it, and let the worker's copy go. A picture that would not decode there is read again here too, where
        // its fault may be logged.
        const bool done = ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        DecodedAtlas decoded = done ? ahead->second.get() : DecodedAtlas{};
        c.reading.erase(ahead);
        if (!done || (decoded.exists && decoded.error.empty() && !decoded.image))
            decoded = read_atlas(c.folder, std::string(atlas), false);
        adopt(c, atlas, decoded);
        return;
    }
    if (!c.atlases_tried.emplace(atlas).second) return;
    DecodedAtlas decoded = read_atlas(c.folder, std::string(atlas), false);
    adopt(c, atlas, decoded);
}

// The deepest atlas under which a picture of that name would be looked for first, if one exists.
std::optional<std::string> atlas_of(const Cache& c, std::string_view name) {
    for (size_t slash = name.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = name.rfind('/', slash - 1)) {
        const std::string atlas(name.substr(0, slash));
        if (std::filesystem::exists(c.folder / (atlas + ".json"))) return atlas;
    }
    return std::nullopt;
}

SpriteRef lookup(Cache& c, std::string_view name) {
    if (auto it = c.pictures.find(name); it != c.pictures.end()) return it->second;
    // The deepest folder first: "worlds/reef/floor" is "floor" of worlds/reef before "reef/floor" of worlds.
    for (size_t slash = name.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = name.rfind('/', slash - 1)) {
        load_atlas(c, name.substr(0, slash));
        if (auto it = c.pictures.find(name); it != c.pictures.end()) return it->second;
    }
    return nullptr;
}

TextureId placeholder_texture(Cache& c) {
    if (c.placeholder_texture != kWhiteTexture) return c.placeholder_texture;
    Bitmap check = Bitmap::filled({kPlaceholderTexels, kPlaceholderTexels}, Color::white());
    for (int y = 0; y < kPlaceholderTexels; ++y)
        for (int x = 0; x < kPlaceholderTexels; ++x)
            if ((x / 2 + y / 2) % 2 == 0) check.set(x, y, Color::bytes(255, 0, 255));
    c.placeholder_texture = Graphics::device().create_texture(check, {.smooth = false, .bleed = false}).id;
    return c.placeholder_texture;
}
}  // namespace

SpriteRef Sprites::find(std::string_view name) {
    return lookup(cache(), name);
}

SpriteRef Sprites::get(std::string_view name) {
    Cache& c = cache();
    if (SpriteRef found = lookup(c, name)) return found;
    if (auto it = c.placeholders.find(name); it != c.placeholders.end()) return it->second;
    log::error("missing picture \"{}\" (no atlas under {} holds it)", name, c.folder.string());
    Sprite placeholder{.name = std::string(name), .texture = placeholder_texture(c), .size = kPlaceholderSize};
    placeholder.trim_max = kPlaceholderSize;
    placeholder.missing = true;
    auto made = std::make_shared<const Sprite>(std::move(placeholder));
    c.placeholders.emplace(std::string(name), made);
    return made;
}

void Sprites::read_ahead(std::string_view name) {
    Cache& c = cache();
    if (c.pictures.contains(name)) return;
    const auto atlas = atlas_of(c, name);
    if (!atlas || c.reading.contains(*atlas) || !c.atlases_tried.emplace(*atlas).second) return;
    c.reading.emplace(*atlas, c.reader.submit(c.folder, *atlas));
}

bool Sprites::ready(std::string_view name) {
    Cache& c = cache();
    if (c.pictures.contains(name)) return true;
    const auto atlas = atlas_of(c, name);
    if (!atlas) return true;
    const auto ahead = c.reading.find(*atlas);
    return ahead == c.reading.end() || ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Sprites::set_folder(std::filesystem::path folder) {
    Cache& c = cache();
    c.folder = std::move(folder);
    c.atlases_tried.clear();
    c.placeholders.clear();
    c.reading.clear();  // what the worker still reads from the old folder is dropped when done
}

const std::filesystem::path& Sprites::folder() {
    return cache().folder;
}

SpriteRef Sprites::add(Sprite sprite) {
    if (sprite.trim_min == glm::vec2(0, 0) && sprite.trim_max == glm::vec2(1, 1)) sprite.trim_max = sprite.size;
    Cache& c = cache();
    std::string name = sprite.name;
    auto made = std::make_shared<const Sprite>(std::move(sprite));
    c.placeholders.erase(name);
    c.pictures[name] = made;
    return made;
}

bool Sprites::add_atlas(std::string_view atlas, std::string_view json, const Bitmap& image, std::string_view source) {
    AtlasDescription description = parse_atlas(atlas, json);
    if (description.error.empty()) description.fit(image.size);
    if (!description.error.empty()) {
        log::error("{}: {}", source, description.error);
        return false;
    }
    Cache& c = cache();
    c.atlases_tried.emplace(atlas);
    register_atlas(c, description, image, {});
    return true;
}

void Sprites::release_unheld() {
    Cache& c = cache();
    for (auto it = c.from_folder.begin(); it != c.from_folder.end();) {
        const auto& [texture, names] = it->second;
        if (held(c, texture, names)) {
            ++it;
            continue;
        }
        for (const std::string& name : names)
            if (auto picture = c.pictures.find(name);
                picture != c.pictures.end() && picture->second->texture == texture)
                c.pictures.erase(picture);
        Graphics::device().destroy_texture(texture);
        std::erase(c.textures, texture);
        c.atlases_tried.erase(it->first);
        it = c.from_folder.erase(it);
    }
}

void Sprites::clear() {
    Cache& c = cache();
    for (TextureId id : c.textures) Graphics::device().destroy_texture(id);
    if (c.placeholder_texture != kWhiteTexture) Graphics::device().destroy_texture(c.placeholder_texture);
    c.pictures.clear();
    c.placeholders.clear();
    c.atlases_tried.clear();
    c.textures.clear();
    c.from_folder.clear();
    c.placeholder_texture = kWhiteTexture;
    c.reading.clear();
}

}  // namespace gb
