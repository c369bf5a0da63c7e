#pragma once
// Facts about the device and the application, found once on first use. Tests and the driver may set them.

#include <filesystem>
#include <string>

namespace gb {

struct DeviceFacts {
    std::string unique_id;  // 32 hexadecimal digits, made once and kept in the save folder
    std::string app_id = "com.velmora.glintbay";
    std::string app_version = "1.4";
    std::string region;     // ISO country code of the user's locale, "US" when it names none
    std::string time_zone;  // "Europe/Berlin"; "UTC" when the machine names none
    std::string model;      // the machine's product name, else "Linux" and its architecture
    int memory_mb = 0;      // installed memory
};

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
