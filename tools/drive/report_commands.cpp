// screen, stats and quit: what the driver tells about the running game.

#include <fstream>

#include <unistd.h>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/frame_stats.h"
#include "platform/app/headless_app.h"
#include "platform/core/errors.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace gb::drive {

float resident_megabytes() {
    // The first two fields are total and resident size, counted in pages, hence the page size
    // below: 25600 pages of 4096 bytes give 100 MB.
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    if (!(statm >> total >> resident)) return 0;
    return static_cast<float>(resident) * static_cast<float>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

namespace {
nlohmann::json shot(Driver& driver, const Arguments& args) {
    const std::string file = args.rest(0);
    if (file.empty()) throw CommandError("shot wants a file name");
    if (!driver.app().shot(file)) throw CommandError("could not write " + file);
    return {};
}

nlohmann::json quit(Driver& driver, const Arguments&) {
    driver.quit();
    return {};
}
}  // namespace

// Kept out of the unnamed namespace because Driver befriends this very function, which is how it
// reaches m_stats.
nlohmann::json stats_command(Driver& driver, const Arguments&) {
    auto& stats = *driver.m_stats;
    // The reply must be built before the reset below. The error count runs on for the whole
    // process, so the last report's count is taken off: 7 now against 5 then gives 2. With no
    // frames since, the times are 0.
    nlohmann::json reply = {
        {"frames", stats.milliseconds.size()},
        {"frameMs", {{"p50", stats.percentile(0.5f)}, {"p99", stats.percentile(0.99f)}, {"max", stats.max()}}},
        {"objects", Object::count()},
        {"rssMb", resident_megabytes()},
        {"callbackErrors", callback_errors() - stats.errors_before},
    };
    stats.milliseconds.clear();
    stats.errors_before = callback_errors();
    return reply;
}

void install_report_commands() {
    Driver::add_command("stats", stats_command);
    Driver::add_command("shot", shot);
    Driver::add_command("quit", quit);
}

}  // namespace gb::drive
