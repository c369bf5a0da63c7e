/*
 * Gathers facts about the machine from environment variables, system files and the save folder,
 * and caches them in one function-local optional. The first read of the facts runs the detection,
 * unless facts were set before; detection alone returns a fresh set and leaves the cache as it is.
 * Sources that can't be read lead to fallback values rather than errors.
 */
#include "platform/system/device.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/system/save_folder.h"

namespace gb {

namespace {
constexpr const char* kIdFile = "device-id";
constexpr size_t kIdDigits = 32;

std::optional<DeviceFacts>& current() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

// A file that can't be opened gives an empty line, which callers treat as missing.
std::string first_line(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

bool is_id(const std::string& text) {
    return text.size() == kIdDigits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Four draws of 32 bits make the 32 digits; zero padding keeps each draw at eight, without which
// the length could miss what is_id demands.
std::string new_id() {
    std::random_device entropy;
    std::string id;
    while (id.size() < kIdDigits) id += fmt::format("{:08x}", entropy());
    return id;
}

// The user's locale as language_TERRITORY, without codeset or modifier; "en_US" when the machine names none.
std::string locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string found = value;
        found = found.substr(0, found.find_first_of(".@"));
        // Stops instead of trying the next variable: LC_ALL=C outranks LANG, so LANG=de_DE must
        // not show through.
        if (found == "C" || found == "POSIX") break;
        return found;
    }
    return "en_US";
}
}  // namespace

// Only two capitals right after the first underscore count: "es_419" yields "41" and falls back to
// US.
std::string region_of(std::string_view locale) {
    const size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) return "US";
    const std::string_view territory = locale.substr(underscore + 1, 2);
    if (territory.size() == 2 && std::isupper(static_cast<unsigned char>(territory[0])) &&
        std::isupper(static_cast<unsigned char>(territory[1])))
        return std::string(territory);
    return "US";
}

namespace {

std::string time_zone() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) return *tz == ':' ? tz + 1 : tz;
    if (auto name = first_line("/etc/timezone"); !name.empty()) return name;
    std::error_code error;
    const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
    const size_t zoneinfo = target.find("zoneinfo/");
    // 9 is the length of "zoneinfo/", so /usr/share/zoneinfo/Europe/Berlin gives Europe/Berlin.
    if (!error && zoneinfo != std::string::npos) return target.substr(zoneinfo + 9);
    return "UTC";
}

std::string model() {
    if (auto product = first_line("/sys/devices/virtual/dmi/id/product_name"); !product.empty()) return product;
    utsname names{};
    if (uname(&names) == 0) return fmt::format("Linux {}", names.machine);
    return "Linux";
}

int memory_mb() {
    std::ifstream in("/proc/meminfo");
    std::string name;
    long long kilobytes = 0;
    while (in >> name >> kilobytes) {
        if (name == "MemTotal:") return static_cast<int>(kilobytes / 1024);
        // Skips the unit after the number, so the next read starts at a name.
        in.ignore(64, '\n');
    }
    return 0;
}
}  // namespace

std::string Device::unique_id_in(const std::filesystem::path& folder) {
    const auto file = folder / kIdFile;
    if (auto kept = first_line(file); is_id(kept)) return kept;

    // Written whole beside it, then linked into place: whichever copy links first wins, and the other reads it.
    std::string id = new_id();
    const auto draft = folder / fmt::format("{}.{}", kIdFile, ::getpid());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the file is linked.
    std::ofstream(draft) << id << '\n';
    std::error_code error;
    // Linking fails when file exists, where a rename would overwrite the other copy's identifier.
    std::filesystem::create_hard_link(draft, file, error);
    if (error && std::filesystem::exists(file)) {
        // A damaged identifier file is replaced; a whole one came from the other copy.
        if (auto kept = first_line(file); is_id(kept)) {
            std::filesystem::remove(draft, error);
            return kept;
        }
        std::filesystem::rename(draft, file, error);
    }
    std::filesystem::remove(draft, error);
    if (first_line(file) != id)
        log::error("{}: cannot be written; the device identifier lasts for this run", file.string());
    return id;
}

DeviceFacts Device::detect() {
    DeviceFacts facts;
    // The folder must exist before the identifier can be kept in it; likewise the locale must be
    // found before the region taken from it.
    SaveFolder::make();
    facts.unique_id = unique_id_in(SaveFolder::path());
    facts.locale = locale();
    facts.region = region_of(facts.locale);
    facts.time_zone = time_zone();
    facts.model = model();
    facts.memory_mb = memory_mb();
    return facts;
}

const DeviceFacts& Device::facts() {
    if (!current()) current() = detect();
    return *current();
}

void Device::set_facts(DeviceFacts facts) {
    current() = std::move(facts);
}

}  // namespace gb
