#include "platform/render/render_system.h"

#include "platform/core/errors.h"
#include "platform/core/loop.h"
#include "platform/render/camera.h"
#include "platform/render/graphics_device.h"
#include "platform/render/screen.h"

namespace gb {

namespace {
constexpr const char* kSystemName = "render";

struct State {
    bool automatic = true;
    DrawList list;
    FrameStats stats;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void RenderSystem::install() {
    state().stats = {};  // a frame drawn before belongs to an earlier app
    Loop::add_system(Loop::Stage::Draw, kSystemName, [] {
        if (state().automatic) draw_frame();
    });
}

void RenderSystem::uninstall() {
    Loop::remove_system(kSystemName);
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
