#include "platform/render/sprites.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <set>

#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/core/scene.h"
#include "platform/render/atlas.h"
#include "platform/render/atlas_reader.h"
#include "platform/render/graphics_device.h"

namespace gb {

namespace {
constexpr glm::vec2 kPlaceholderSize{64, 64};  // design pixels
constexpr int kPlaceholderTexels = 8;
constexpr size_t kAllOfThem = SIZE_MAX;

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
    // The atlases read from the folder, by texture: these may be released and read again.
    struct FolderAtlas {
        std::string name;
        std::vector<std::string> pictures;
        size_t bytes = 0;
        uint64_t asked = 0;     // when one of its pictures was last asked for
        uint64_t noted_in = 0;  // the last scene load whose atlases it was noted among
    };
    std::map<TextureId, FolderAtlas> from_folder;
    // The texture bytes of each atlas read from the folder, kept after it is released, so that room can be made for it
    // before it is read again.
    std::map<std::string, size_t, std::less<>> atlas_bytes;
    uint64_t asks = 0;
    // The atlases each scene is expected to ask for, and those it asked for the last time it was shown, in the order
    // first asked.
    struct SceneAtlases {
        std::vector<std::string> expected;
        std::function<std::vector<std::string>()> expected_now;  // pictures, as the game stands
        std::string varying;  // the folder of atlases among which expected_now chooses
        std::vector<std::string> asked;
        uint64_t shown_in = 0;               // the scene load that `asked` belongs to
        size_t by_first_frame = kAllOfThem;  // how many of `asked` it asked for by the end of its first frame
    };
    std::map<std::string, SceneAtlases, std::less<>> atlases_of_scene;
    // A scene being built, from make_room_for_scene to its first frame: the atlases spared for it, and the bytes
    // of texture it made room within.
    struct Building {
        uint64_t load = 0;
        std::vector<std::string> spared;
        size_t keep_bytes = 0;
    };
    std::optional<Building> building;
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

void note_for_scene(Cache& c, Cache::FolderAtlas& atlas) {
    if (atlas.noted_in == Scenes::loads()) return;
    atlas.noted_in = Scenes::loads();
    auto& scene = c.atlases_of_scene[Scenes::active().name()];
    if (scene.shown_in != Scenes::loads()) {
        scene.asked.clear();  // a visit before the last says nothing of the next
        scene.shown_in = Scenes::loads();
        scene.by_first_frame = kAllOfThem;
    }
    scene.asked.push_back(atlas.name);
}

const SpriteRef& asked(Cache& c, const SpriteRef& picture) {
    if (auto atlas = c.from_folder.find(picture->texture); atlas != c.from_folder.end()) {
        atlas->second.asked = ++c.asks;
        note_for_scene(c, atlas->second);
    }
    return picture;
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

void keep_within_room(Cache& c);

void adopt(Cache& c, std::string_view atlas, DecodedAtlas& decoded) {
    if (!decoded.error.empty()) log::error("{}", decoded.error);
    if (!decoded.image) return;
    Cache::FolderAtlas made{.name = std::string(atlas),
                            .bytes = static_cast<size_t>(decoded.image->size.x) * decoded.image->size.y * 4,
                            .asked = ++c.asks};
    for (const auto& entry : decoded.description.pictures) made.pictures.push_back(entry.sprite.name);
    c.atlas_bytes[made.name] = made.bytes;
    const TextureId texture = register_atlas(c, decoded.description, *decoded.image, {.bleed = false});
    note_for_scene(c, c.from_folder[texture] = std::move(made));
    keep_within_room(c);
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
        // it. One that a worker has begun is nearer done there than here. A picture that would not decode there is
        // read again here too, where its fault may be logged.
        bool done = ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!done && !c.reader.withdraw(std::string(atlas))) {
            ahead->second.wait();
            done = true;
        }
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
    if (auto it = c.pictures.find(name); it != c.pictures.end()) return asked(c, it->second);
    // The deepest folder first: "worlds/reef/floor" is "floor" of worlds/reef before "reef/floor" of worlds.
    for (size_t slash = name.rfind('/'); slash != std::string_view::npos && slash > 0;
         slash = name.rfind('/', slash - 1)) {
        load_atlas(c, name.substr(0, slash));
        if (auto it = c.pictures.find(name); it != c.pictures.end()) return it->second;
    }
    return nullptr;
}

// The atlases a scene is expected to ask for, then those it asked for besides on its last visit: all of them, or
// only those of its build and first frame, which are what its load waits for.
std::vector<std::string> atlases_of_scene(const Cache& c, std::string_view scene, bool by_first_frame) {
    auto noted = c.atlases_of_scene.find(scene);
    if (noted == c.atlases_of_scene.end()) return {};
    std::vector<std::string> atlases;
    const auto add = [&](const std::string& atlas) {
        if (std::find(atlases.begin(), atlases.end(), atlas) == atlases.end()) atlases.push_back(atlas);
    };
    // What the game's state says it will show comes first: a level's world is its biggest atlas and its first asked.
    if (noted->second.expected_now)
        for (const std::string& picture : noted->second.expected_now())
            if (auto atlas = atlas_of(c, picture)) add(*atlas);
    for (const std::string& atlas : noted->second.expected) add(atlas);
    // Of the atlases that follow the game's state, those the last visit showed say nothing of this one's.
    const std::string& varying = noted->second.varying;
    const auto& asked = noted->second.asked;
    const size_t count = by_first_frame ? std::min(asked.size(), noted->second.by_first_frame) : asked.size();
    for (size_t i = 0; i < count; ++i)
        if (varying.empty() || !asked[i].starts_with(varying)) add(asked[i]);
    return atlases;
}

bool has_texture(const Cache& c, std::string_view atlas) {
    return std::any_of(c.from_folder.begin(), c.from_folder.end(),
                       [&](const auto& made) { return made.second.name == atlas; });
}

// Destroys the textures of atlases read from the folder that nothing outside holds a picture of and that are not
// `spared`, least recently asked for first, until the atlases left and `coming` bytes more take `keep_bytes` or less.
void release(Cache& c, size_t keep_bytes, const std::vector<std::string>& spared, size_t coming) {
    size_t total = coming;
    std::vector<std::pair<uint64_t, TextureId>> unheld;  // least recently asked first
    for (const auto& [texture, atlas] : c.from_folder) {
        total += atlas.bytes;
        if (!held(c, texture, atlas.pictures) && std::find(spared.begin(), spared.end(), atlas.name) == spared.end())
            unheld.emplace_back(atlas.asked, texture);
    }
    std::sort(unheld.begin(), unheld.end());
    for (const auto& [_, texture] : unheld) {
        if (total <= keep_bytes) break;
        auto atlas = c.from_folder.find(texture);
        for (const std::string& name : atlas->second.pictures)
            if (auto picture = c.pictures.find(name);
                picture != c.pictures.end() && picture->second->texture == texture)
                c.pictures.erase(picture);
        Graphics::device().destroy_texture(texture);
        std::erase(c.textures, texture);
        c.atlases_tried.erase(atlas->second.name);
        total -= atlas->second.bytes;
        c.from_folder.erase(atlas);
    }
}

// A building scene may ask for atlases that it was not expected to (the map opening on another world): each one
// it makes pushes out textures that nothing holds and that it neither asked for nor was expected to, so that the
// old scenes' textures are not held beside its own until its first frame.
void keep_within_room(Cache& c) {
    if (!c.building || c.building->load != Scenes::loads()) return;
    std::vector<std::string> spared = c.building->spared;
    for (const auto& [_, atlas] : c.from_folder)
        if (atlas.noted_in == Scenes::loads()) spared.push_back(atlas.name);
    release(c, c.building->keep_bytes, spared, 0);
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

void Sprites::read_ahead_for_scene(std::string_view scene) {
    Cache& c = cache();
    const std::vector<std::string> atlases = atlases_of_scene(c, scene, true);
    // In the order the scene asks for them: its load is asked for before it is built, so the workers have begun on
    // the first ones by the time its build wants them, and are done with or busy on the later ones when it gets there.
    for (const std::string& atlas : atlases) {
        if (c.reading.contains(atlas) || !c.atlases_tried.emplace(atlas).second) continue;
        c.reading.emplace(atlas, c.reader.submit(c.folder, atlas));
    }
}

void Sprites::make_room_for_scene(std::string_view scene, size_t keep_bytes) {
    Cache& c = cache();
    // Of a scene not shown yet only what it is expected to ask for is known: what the scene before read ahead for it
    // (the menu the map's first pictures) is among that.
    auto noted = c.atlases_of_scene.find(scene);
    if (noted == c.atlases_of_scene.end()) return;
    // Room is made for what its load waits for; all it used stays if it can.
    size_t coming = 0;
    for (const std::string& atlas : atlases_of_scene(c, scene, true)) {
        if (has_texture(c, atlas)) continue;
        auto bytes = c.atlas_bytes.find(atlas);
        // One never read yet (a world the map has not shown) tells its size by its files' headers.
        if (bytes == c.atlas_bytes.end())
            if (auto peeked = atlas_image_bytes(c.folder, atlas)) bytes = c.atlas_bytes.emplace(atlas, *peeked).first;
        if (bytes != c.atlas_bytes.end()) coming += bytes->second;
    }
    std::vector<std::string> spared = atlases_of_scene(c, scene, false);
    release(c, keep_bytes, spared, coming);
    c.building = Cache::Building{.load = Scenes::loads(), .spared = std::move(spared), .keep_bytes = keep_bytes};
}

void Sprites::first_frame_drawn() {
    Cache& c = cache();
    c.building.reset();
    auto noted = c.atlases_of_scene.find(Scenes::active().name());
    if (noted != c.atlases_of_scene.end() && noted->second.shown_in == Scenes::loads())
        noted->second.by_first_frame = noted->second.asked.size();
}

void Sprites::expect_for_scene(std::string_view scene, std::span<const char* const> atlases) {
    auto& expected = cache().atlases_of_scene[std::string(scene)].expected;
    for (const char* atlas : atlases)
        if (std::find(expected.begin(), expected.end(), atlas) == expected.end()) expected.emplace_back(atlas);
}

void Sprites::expect_for_scene(std::string_view scene, std::function<std::vector<std::string>()> pictures,
                               std::string varying) {
    auto& noted = cache().atlases_of_scene[std::string(scene)];
    noted.expected_now = std::move(pictures);
    noted.varying = std::move(varying);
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

void Sprites::release_unheld(size_t keep_bytes) {
    Cache& c = cache();
    // Atlases decoded ahead that nothing has asked for by now hold their images for nobody: they are read again
    // when asked for. Those that the active scene is expected to ask for stay: its characters ask for theirs as
    // they first play, a frame or two after the first.
    const auto active = c.atlases_of_scene.find(Scenes::active().name());
    const auto expected = [&](const std::string& atlas) {
        return active != c.atlases_of_scene.end() &&
               std::find(active->second.expected.begin(), active->second.expected.end(), atlas) !=
                   active->second.expected.end();
    };
    for (auto ahead = c.reading.begin(); ahead != c.reading.end();) {
        if (ahead->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready || expected(ahead->first)) {
            ++ahead;
            continue;
        }
        c.atlases_tried.erase(ahead->first);
        ahead = c.reading.erase(ahead);
    }
    release(c, keep_bytes, {}, 0);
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
    c.atlas_bytes.clear();
    c.placeholder_texture = kWhiteTexture;
    c.reading.clear();
    c.building.reset();
}

}  // namespace gb
