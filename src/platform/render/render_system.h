#pragma once
// Drawing a frame: the main camera's view, every enabled renderer's triangles, sorted and batched, handed to the
// graphics device. Installed on the loop's Draw stage; a headless run switches automatic drawing off and draws
// only the frames it is asked for.

#include <cstddef>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace gb {

struct FrameStats {
    int items = 0;       // meshes submitted
    int batches = 0;     // after merging
    int draw_calls = 0;  // as the device counted them
};

class RenderSystem {
public:
    static void install();
    static void uninstall();
    // Whether the Draw stage draws; on by default.
    static void set_automatic(bool automatic);
    // Draws one frame now, whatever the setting.
    static void draw_frame();
    // The view that drawing and hit tests use: the main camera's, else the design screen about the origin.
    static View current_view();
    static const FrameStats& last_frame();

    // Once a new scene has drawn its first frame, the atlases that nothing holds are released, least recently used
    // first, down to this many bytes of texture (see Sprites::release_unheld); a scene shown before makes room for
    // its own within them as it starts to build (Sprites::make_room_for_scene). The map and a level fit in them
    // together, so that a player going between them reads no atlas again.
    static constexpr size_t kKeptPictureBytes = size_t{128} << 20;
    static void set_kept_picture_bytes(size_t bytes);
};

}  // namespace gb
