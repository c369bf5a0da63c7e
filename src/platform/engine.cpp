#include "platform/engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <string>

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/content/settings.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/system/device.h"
#include "platform/system/random.h"
#include "platform/system/save_folder.h"
#include "platform/ui/event_system.h"
#include "platform/ui/font.h"
#include "platform/ui/glyph_atlas.h"

namespace gb {

namespace {
std::optional<SystemTime> start_time(const EngineOptions& options) {
    if (!options.now) return std::nullopt;
    auto reading = culture::parse_date_time(*options.now);
    if (!reading) {
        log::error("The start time \"{}\" is no date and time; the machine's clock is used", *options.now);
        return std::nullopt;
    }
    return from_local(*reading);
}

// Pictures are decoded into buffers of many megabytes, on the picture workers too. With the C library's sliding
// threshold such a buffer, once one has been freed, comes from a heap that keeps its pages, and a session held some
// 150 MB of them; at a fixed threshold each goes back to the system as it is freed.
void return_large_buffers() {
#if defined(__GLIBC__)
    constexpr int kLargeBuffer = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}
}  // namespace

// A texture made in fresh memory costs its first touch of every page: an 18 MB one took 13 to 17 ms under load, and
// 2 ms in memory used before. In huge pages it takes a fraction of the faults. The C library reads this choice only
// from its environment at start, so the program is run again with it added; it stays set for the second run.
void Engine::use_huge_pages(char** argv) {
#if defined(__GLIBC__)
    constexpr const char* kVariable = "GLIBC_TUNABLES";
    constexpr const char* kHugePages = "glibc.malloc.hugetlb=1";
    const char* tunables = std::getenv(kVariable);
    std::string wanted = tunables ? tunables : "";
    if (wanted.find("glibc.malloc.hugetlb") != std::string::npos) return;
    wanted += wanted.empty() ? kHugePages : std::string(":") + kHugePages;
    if (setenv(kVariable, wanted.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Not run again: the game goes on in ordinary pages, with the variable left for whatever it starts.
#else
    (void)argv;
#endif
}

bool Engine::start(const EngineOptions& options) {
    return_large_buffers();
    const bool saved = SaveFolder::choose(options.save.empty() ? SaveFolder::default_path() : options.save);
    // Empty is none: a second start in one process searches no folder of the run before.
    Resources::set_override_folder(options.content);
    Settings::load();
    DeviceFacts device = Device::detect();
    if (options.locale) {
        device.locale = *options.locale;
        device.region = region_of(*options.locale);
    }
    Device::set_facts(device);
    Prefs::open();

    const auto now = start_time(options);
    if (options.clocks_follow_loop)
        Clock::use_manual_time(now.value_or(Clock::device_now()));
    else if (now)
        Clock::set_now(*now);
    Random::seed(options.seed.value_or(Random::seed_from_clock()));

    if (options.sound && !Audio::start()) log::info("No sound device: the game runs silent");
    Services::install({});
    return saved;
}

void Engine::stop() {
    // No finger stays down and no press stays captured into the next run in the same process.
    Input::reset();
    EventSystem::reset();
    Prefs::close();
    Audio::shut_down();
    Services::reset();
    Clock::use_real_time();
    // The faces and what they measured go too: each fallback face that a run opened (a few megabytes) and every
    // character, glyph and pair that it measured would otherwise stay for the next start in this process.
    Fonts::shut_down();
    GlyphAtlas::instance().forget_faces();
}

}  // namespace gb
