#pragma once
// Pictures by name. "<atlas>/<name>" loads the baked atlas <folder>/<atlas>.json (and its PNG) on first use; atlases
// may sit in subfolders ("worlds/reef/floor") and picture names may hold a '/' (the parts of a sheet), so the deepest
// atlas that holds the picture wins. The format is described in docs/content.md.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"

namespace gb {

class Sprites {
public:
    // The picture, or a visible placeholder (a magenta check, marked missing) after one log line naming it.
    static SpriteRef get(std::string_view name);
    // The picture, or nothing; logs only a damaged atlas.
    static SpriteRef find(std::string_view name);
    static bool is_missing(const SpriteRef& sprite) { return !sprite || sprite->missing; }

    // Starts decoding the atlas that would hold `name` on the picture workers (in the order asked), so that its
    // first use makes only the texture; faults are logged at that first use. Nothing for a loaded atlas. A use
    // before the workers are done reads the atlas itself rather than wait for them.
    static void read_ahead(std::string_view name);
    // Starts decoding, as read_ahead does and in the order it asked for them, the atlases that the scene of that name
    // asked for by the end of its first frame the last time it was shown and that are not loaded now.
    static void read_ahead_for_scene(std::string_view scene);
    // Before a scene is built: releases, as release_unheld does, atlases that it did not ask for on its last visit
    // (nor is expected to), until those left and those that it is expected to ask for by its first frame and will
    // read again (their sizes from their files when never read) take `keep_bytes` or less. Until that first frame,
    // each atlas it reads beyond those releases more, down to the same bytes. So the pictures of a scene gone make
    // room for the next one's instead of adding to them.
    static void make_room_for_scene(std::string_view scene, size_t keep_bytes);
    // Notes that the active scene has drawn its first frame: what it asked for by then is what its load waited for.
    static void first_frame_drawn();
    // Atlases (by name, "bubbles" or "island/sea") that the scene of that name asks for, so that even its first
    // build finds them decoding; what it asks for besides is learnt as it runs.
    static void expect_for_scene(std::string_view scene, std::span<const char* const> atlases);
    // Pictures that the scene of that name will ask for as the game stands when its load is asked for (a level's
    // world, the map's view); their atlases are decoded ahead first, even before its first visit. Atlases under the
    // folder `varying` ("worlds/") that are neither these nor expected are the game's state of an earlier visit:
    // they are neither read ahead for the scene nor spared for it by make_room_for_scene.
    static void expect_for_scene(std::string_view scene, std::function<std::vector<std::string>()> pictures,
                                 std::string varying = {});
    // Whether the workers are done with what `name` needs, or it needs nothing of them.
    static bool ready(std::string_view name);

    // The folder of baked atlases; pictures already loaded stay.
    static void set_folder(std::filesystem::path folder);
    static const std::filesystem::path& folder();

    // A picture made in memory (tests, generated art); replaces one of the same name. A trim left at its default
    // covers the whole size.
    static SpriteRef add(Sprite sprite);
    // An atlas from its description and image, as if loaded from files named after `source`; false (and one log
    // line naming `source` and the fault) when the description is damaged.
    static bool add_atlas(std::string_view atlas, std::string_view json, const Bitmap& image, std::string_view source);
    // Destroys the textures of atlases read from the folder that nothing outside holds a picture of, least recently
    // asked for first, until those atlases take `keep_bytes` or less, and drops the atlases decoded ahead that nobody
    // asked for, but for those the active scene is expected to ask for; their pictures are read again when next asked
    // for. Pictures made in memory stay.
    static void release_unheld(size_t keep_bytes = 0);
    // Forgets every picture and atlas and destroys the atlases' textures.
    static void clear();
};

}  // namespace gb
