#pragma once
// The weak-device rule: no app-open advert of either network on a device with less than 3072 MB of memory whose
// model is a known weak one, or with less than 2048 MB whatever its model.

#include <string>
#include <string_view>
#include <vector>

namespace gb {

class DeviceInfo {
public:
    static constexpr int kStrongMemoryMb = 3072;
    static constexpr int kWeakMemoryMb = 2048;

    static inline std::string deviceModel;
    static inline int ram = 0;  // megabytes
    static inline std::vector<std::string> listWeakDevice;

    static bool IsWeakDevice();
    // Reads model and memory from the device facts into the fields above.
    static void GetDeviceInfo();
    // True when text holds an entry of list as a substring, letter case as it stands.
    static bool ContainsAny(std::string_view text, const std::vector<std::string>& list);
};

}  // namespace gb
