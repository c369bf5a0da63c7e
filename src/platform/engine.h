#pragma once
// Starting and stopping the engine's services in one order, for the game, the driver and the scenario tests: the
// save folder, settings, device facts, preferences, the random source, the clocks, sound and the outside services.
// The window or the headless screen is the caller's (App, HeadlessApp).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gb {

struct EngineOptions {
    std::filesystem::path save;         // empty: the player's own save folder
    std::filesystem::path content;      // searched before the built content; empty for none
    std::optional<uint64_t> seed;       // none: drawn from the clock
    std::optional<std::string> now;     // the device clock at start, "2025-03-10T12:00:00"; none: the machine's
    std::optional<std::string> locale;  // the device's language and territory, "pt_BR"; none: the machine's
    bool clocks_follow_loop = false;    // the driver: time passes only as frames are stepped
    bool sound = true;                  // false runs silent without looking for a sound device
};

class Engine {
public:
    // Called first in a program's main: runs the program again, with the same arguments, with the C library told to
    // put its large buffers (decoded pictures, the textures that Mesa's software renderer keeps) in huge pages, unless
    // it was told so already (GLIBC_TUNABLES naming glibc.malloc.hugetlb, to any value, is left as it is: =0 keeps the
    // program in ordinary pages and in one run). Returns when it does not run it again.
    static void use_huge_pages(char** argv);
    // False, after a log line, when the save folder cannot be used; the game then keeps its state in memory.
    static bool start(const EngineOptions& options = {});
    static void stop();
};

}  // namespace gb
