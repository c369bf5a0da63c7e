#pragma once
// Facts about the device and the application, found once on first use. Tests and the driver may set them.

#include <filesystem>
#include <string>
#include <string_view>

namespace gb {

struct DeviceFacts {
    std::string unique_id;  // 32 hexadecimal digits, made once and kept in the save folder
    std::string app_id = "com.velmora.glintbay";
    std::string app_version = "1.4";
    std::string locale = "en_US";  // the user's language and territory
    std::string region;            // ISO country code of the user's locale, "US" when it names none
    std::string time_zone;         // "Europe/Berlin"; "UTC" when the machine names none
    std::string model;             // the machine's product name, else "Linux" and its architecture
    int memory_mb = 0;             // installed memory
};

// "pt_BR" gives "BR"; "US" when the locale names no territory.
std::string region_of(std::string_view locale);

class Device {
public:
    static const DeviceFacts& facts();
    static void set_facts(DeviceFacts facts);
    // Finds everything again (the identifier in the current save folder).
    static DeviceFacts detect();

    // The identifier kept in folder, made and kept there when missing. Two copies of the game starting at once
    // agree on one.
    static std::string unique_id_in(const std::filesystem::path& folder);
};

}  // namespace gb
