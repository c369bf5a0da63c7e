#include "platform/system/links.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/base/log.h"

extern char** environ;

namespace gb {

namespace {
constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};

std::string& opener() {
    static std::string program = "xdg-open";
    return program;
}

bool starts_with_scheme(std::string_view link, std::string_view scheme) {
    if (link.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(link[i])) != scheme[i]) return false;
    return true;
}
}  // namespace

bool Links::allowed(std::string_view link) {
    // Blanks and control characters have no place in a link; an opener could read them as more than one.
    const bool clean = std::none_of(link.begin(), link.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f;
    });
    return clean && std::any_of(kSchemes.begin(), kSchemes.end(),
                                [&](std::string_view scheme) { return starts_with_scheme(link, scheme); });
}

bool Links::open(std::string_view link) {
    if (!allowed(link)) {
        log::warn("link refused (only http, https and mailto links are opened): {}", link);
        return false;
    }
    std::string program = opener();
    std::string argument(link);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        log::error("link {}: {} cannot be started ({})", link, program, std::strerror(failed));
        return false;
    }
    // The opener hands the link on and ends; reap it so that it leaves no zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

void Links::set_opener(std::string program) {
    opener() = std::move(program);
}

}  // namespace gb
