/*
 * Opens the SDL window with its renderer, runs the game's frames in it and takes both down again.
 * App::open builds the parts in order and undoes the earlier ones when a later one fails. App::run
 * then alternates pump(), which hands waiting events to the EventPump, with frame(), which
 * advances the Loop, until the pump reports closing. The loop is shut down at the end of run(),
 * while window and device still exist; the destructor releases those afterwards.
 */
#include "platform/app/app.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include <SDL.h>

#include "platform/app/event_pump.h"
#include "platform/app/window_size.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/core/loop.h"
#include "platform/input/input.h"
#include "platform/render/atlas.h"
#include "platform/render/bitmap.h"
#include "platform/render/graphics_device.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_device.h"
#include "platform/ui/interface_view.h"

namespace gb {

namespace {
constexpr float kLongestFrame = 0.25f;  // seconds; a stall (a debugger, a dragged window) is not replayed
constexpr Uint32 kBackgroundWaitMs = 100;
constexpr std::string_view kIconAtlas = "logo";
constexpr std::string_view kIconPicture = "logo/icon";

// The baked window icon, cut out of its atlas. Without it the window keeps the desktop's default icon: a missing
// or damaged picture gives one log line and never stops the game.
void set_window_icon(SDL_Window* window) {
    const std::filesystem::path json_path =
        Resources::content_folder() / "atlases" / (std::string(kIconAtlas) + ".json");
    auto text = Resources::read_file(json_path);
    if (!text) return;
    AtlasDescription description = parse_atlas(kIconAtlas, *text);
    auto image = description.error.empty() ? Bitmap::load(json_path.parent_path() / description.image) : std::nullopt;
    if (!image) {
        if (!description.error.empty()) log::error("{}: {}", json_path.string(), description.error);
        return;
    }
    // The check against the decoded picture's real size comes before any rect is used to index its
    // pixels.
    if (!description.fit(image->size)) {
        log::error("{}: {}", json_path.string(), description.error);
        return;
    }
    const auto entry = std::find_if(description.pictures.begin(), description.pictures.end(),
                                    [](const AtlasDescription::Entry& e) { return e.sprite.name == kIconPicture; });
    if (entry == description.pictures.end()) {
        log::error("{}: no picture {}", json_path.string(), kIconPicture);
        return;
    }
    const glm::ivec4 r = entry->rect;
    // The surface borrows the atlas pixels instead of copying them, so `image` must outlive it.
    // The pitch is a whole atlas row, which lets the rect be read in place: in an atlas 512 wide,
    // a rect at x 10, y 2 starts at byte (2 * 512 + 10) * 4 = 4136, and its rows are 2048 bytes
    // apart.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(&image->rgba[(static_cast<size_t>(r.y) * image->size.x + r.x) * 4], r.z, r.w,
                                           32, image->size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}
}  // namespace

// Returns null on failure, with SDL back as it was found. The global systems are installed only
// after the last step that can fail, so the failure paths need not remove them.
std::unique_ptr<App> App::open(AppOptions options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "%s needs a display to open its window: %s\n", options.title.c_str(), SDL_GetError());
        return nullptr;
    }
    // If the query fails the rect stays zero, and fit_window then returns the design size
    // unchanged.
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    const glm::ivec2 size = fit_window(options.design_size, {usable.w, usable.h});
    // Hidden until its first picture: a start from a cold disk would otherwise show an empty black window.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.show_at_first_picture ? SDL_WINDOW_HIDDEN : 0);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
        std::fprintf(stderr, "%s cannot open its window: %s\n", options.title.c_str(), SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto device = SdlDevice::for_window(window, {.vsync = options.vsync});
    if (!device) {
        std::fprintf(stderr, "%s cannot draw into its window: %s\n", options.title.c_str(), SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    set_window_icon(window);
    // The narrowest shape at height 240 is 102.86 wide, rounded up to 103 so that the smallest
    // window is still within the held aspects.
    SDL_SetWindowMinimumSize(window, static_cast<int>(std::ceil(240 * kNarrowestAspect)), 240);
    Graphics::set_device(std::move(device));

    // The constructor is private, which rules out make_unique.
    std::unique_ptr<App> app(new App());
    app->m_options = std::move(options);
    app->m_window = window;
    app->m_pump = std::make_unique<EventPump>();
    Loop::add_system(Loop::Stage::Input, "input", &Input::begin_frame, {.first = true});
    InterfaceView::set_source(&RenderSystem::current_view);
    RenderSystem::install();
    RenderSystem::set_automatic(true);
    return app;
}

// Does not shut the loop down; run() does that, so a caller that drives pump() and frame() itself
// has to see to it before this.
App::~App() {
    RenderSystem::uninstall();
    Graphics::set_device(nullptr);  // the renderer goes before its window
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 App::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {w, h};
}

// Maximised and fullscreen windows keep the size the desktop gave them.
void App::hold_window_aspect() {
    if (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    const glm::ivec2 size = window_size();
    const glm::ivec2 held = hold_aspect(size);
    // Setting a size brings another size event. The size is then already a held one, so the
    // comparison ends the cycle.
    if (held != size) SDL_SetWindowSize(m_window, held.x, held.y);
}

// Empties the queue before correcting the shape once, however many size events were waiting. The
// window size is read anew for each event, because it scales finger positions.
bool App::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) m_pump->handle(event, glm::vec2(window_size()));
    if (m_pump->take_resized()) hold_window_aspect();
    return !m_pump->closing();
}

void App::frame(float real_seconds) {
    Loop::frame(real_seconds);
}

int App::run() {
    const Uint64 ticks_per_second = SDL_GetPerformanceFrequency();
    // At least 1, so that a frame rate of zero cannot divide by zero.
    const double frame_budget = 1.0 / std::max(1, m_options.frame_rate);
    Uint64 last = SDL_GetPerformanceCounter();
    bool shown = false;
    while (pump()) {
        // The wait is given no event to fill, so whatever wakes it stays queued for the next
        // pump(), which is where a restore or a close is noticed.
        if (Loop::in_background()) {
            // Nothing runs while minimised; time away is not one long frame on return.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticks_per_second;
        last = now;
        // A stall of 2 s advances the game by 0.25 s.
        frame(static_cast<float>(std::min<double>(elapsed, kLongestFrame)));
        // Waits for a frame that drew something, not just for the first frame. On a window that is
        // already visible the show call changes nothing.
        if (!shown && RenderSystem::last_frame().items > 0) {
            shown = true;
            SDL_ShowWindow(m_window);
            log::info("first frame shown");  // the start's end, for tools/scripts/measure.sh
        }
        // Vsync paces the frames where it works; the cap keeps a software renderer from spinning.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks_per_second;
        // At 60 frames per second the budget is 16.67 ms: a frame that took 4 ms sleeps 12 ms,
        // while one that took over 15 ms, as under vsync, does not sleep, since a delay could make
        // it miss the next refresh.
        if (spent < frame_budget * 0.9) SDL_Delay(static_cast<Uint32>((frame_budget - spent) * 1000));
    }
    Loop::shut_down();
    return 0;
}

}  // namespace gb
