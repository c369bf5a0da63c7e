#include "platform/app/headless_app.h"

#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/input/input.h"
#include "platform/render/graphics_device.h"
#include "platform/render/recording_device.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_device.h"
#include "platform/render/sprites.h"
#include "platform/ui/interface_view.h"

namespace gb {

HeadlessApp::HeadlessApp(HeadlessOptions options) {
    auto device = SdlDevice::offscreen(options.size);
    m_device = device.get();
    if (device) {
        Graphics::set_device(std::move(device));
    } else {
        // Steps still run; only shots fail.
        Graphics::set_device(std::make_unique<RecordingDevice>(options.size));
    }
    Loop::add_system(Loop::Stage::Input, "input", &Input::begin_frame, {.first = true});
    InterfaceView::set_source(&RenderSystem::current_view);
    RenderSystem::install();
    RenderSystem::set_automatic(false);
}

HeadlessApp::~HeadlessApp() {
    if (!m_quit) quit();
    RenderSystem::uninstall();
    RenderSystem::set_automatic(true);
    // The pictures go with the device that holds their textures, and so do the atlases decoded ahead for this run,
    // which would otherwise wait between runs, megabytes of them, for the next run in the process to take them.
    Sprites::clear();
    Graphics::set_device(nullptr);
}

void HeadlessApp::step(int frames) {
    for (int i = 0; i < frames; ++i) Loop::frame(kStep);
}

std::optional<Bitmap> HeadlessApp::draw() {
    RenderSystem::draw_frame();
    return Graphics::device().read_frame();
}

bool HeadlessApp::shot(const std::filesystem::path& png) {
    auto frame = draw();
    if (!frame) {
        log::error("{}: no frame to write", png.string());
        return false;
    }
    return frame->save_png(png);
}

void HeadlessApp::quit() {
    m_quit = true;
    Loop::shut_down();
}

glm::ivec2 HeadlessApp::size() const {
    return Graphics::device().output_size();
}

void HeadlessApp::resize(glm::ivec2 size) {
    if (m_device && &Graphics::device() == m_device) m_device->resize(size);
}

}  // namespace gb
