#include "platform/render/render_system.h"

#include <utility>

#include "platform/core/errors.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/graphics_device.h"
#include "platform/render/screen.h"
#include "platform/render/sprites.h"

namespace gb {

namespace {
constexpr const char* kSystemName = "render";
constexpr const char* kReleaseSystemName = "release pictures";

struct State {
    bool automatic = true;
    DrawList list;
    FrameStats stats;
    size_t kept_picture_bytes = RenderSystem::kKeptPictureBytes;
    uint64_t scene_loads = 0;
    bool release_due = false;
};

State& state() {
    static State s;
    return s;
}

// A scene's atlases may go once the next scene has drawn its first frame: what that frame shows, and every picture
// that its objects hold, stays, with the most recently used of the rest up to the kept bytes. Whatever goes is read
// again when asked for, and a scene shown before finds the atlases it asked for then decoding on the workers as it
// builds. So a session holds the textures of about one scene and the most recent of the others, rather than of
// every scene it has shown. A scene shown before also makes room for its atlases as it starts to build, once the
// scene before it is gone, so that the two scenes' textures are not held at once over the kept bytes.
void release_after_scene_change() {
    State& s = state();
    if (s.scene_loads != Scenes::loads()) {
        s.scene_loads = Scenes::loads();  // changed at the end of this frame: the new scene draws in the next
        s.release_due = true;
    } else if (std::exchange(s.release_due, false)) {
        Sprites::first_frame_drawn();
        Sprites::release_unheld(s.kept_picture_bytes);
    }
}
}  // namespace

void RenderSystem::install() {
    state().stats = {};  // a frame drawn before belongs to an earlier app
    Loop::add_system(Loop::Stage::Draw, kSystemName, [] {
        if (state().automatic) draw_frame();
    });
    state().scene_loads = Scenes::loads();
    Loop::add_system(Loop::Stage::Save, kReleaseSystemName, &release_after_scene_change);
    // A scene's atlases start decoding on the workers as soon as its load is asked for, while the old scene plays
    // on (a loading cover's tenth of a second and more, or the rest of the frame and the old scene's teardown); those
    // not read by its build still start as it begins.
    Scenes::on_request(&Sprites::read_ahead_for_scene);
    Scenes::on_build([](const std::string& scene) {
        Sprites::make_room_for_scene(scene, state().kept_picture_bytes);
        Sprites::read_ahead_for_scene(scene);
    });
}

void RenderSystem::uninstall() {
    Loop::remove_system(kSystemName);
    Loop::remove_system(kReleaseSystemName);
    Scenes::on_build(nullptr);
    Scenes::on_request(nullptr);
}

void RenderSystem::set_kept_picture_bytes(size_t bytes) {
    state().kept_picture_bytes = bytes;
}

void RenderSystem::set_automatic(bool automatic) {
    state().automatic = automatic;
}

View RenderSystem::current_view() {
    if (const Camera* camera = Camera::main()) return camera->view();
    return Camera::default_view(Screen::size());
}

void RenderSystem::draw_frame() {
    State& s = state();
    const View view = current_view();
    const Camera* camera = Camera::main();
    s.list.clear();
    // A renderer may enable or disable others while drawing; walk a copy.
    const std::vector<Ref<Renderer>> renderers(Renderer::all().begin(), Renderer::all().end());
    for (const Ref<Renderer>& ref : renderers) {
        Renderer* renderer = ref.get();
        if (!renderer || !renderer->visible || !renderer->active_and_enabled()) continue;
        guarded(*renderer, "draw", [&] { renderer->draw(s.list, view); });
    }
    const std::vector<DrawBatch> batches = s.list.batches();
    GraphicsDevice& device = Graphics::device();
    device.begin_frame(camera ? camera->background : Color::black());
    for (const DrawBatch& batch : batches) device.draw(batch);
    device.end_frame();
    s.stats = {static_cast<int>(s.list.item_count()), static_cast<int>(batches.size()), device.draw_calls()};
}

const FrameStats& RenderSystem::last_frame() {
    return state().stats;
}

}  // namespace gb
