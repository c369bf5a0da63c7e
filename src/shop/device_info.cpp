/*
 * Judges a device by memory first and model second, refreshing the static fields on each call to
 * IsWeakDevice.
 */
#include "shop/device_info.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/system/device.h"

namespace gb {

bool DeviceInfo::IsWeakDevice() {
    listWeakDevice = {"vivo 1906", "vivo 1904", "Redmi 9A", "V2048", "V2026", "V2043"};
    GetDeviceInfo();
    // Tested first, so a listed model with 3072 MB is not weak; at 2500 MB only a listed model is.
    if (ram >= kStrongMemoryMb) return false;
    return ContainsAny(deviceModel, listWeakDevice) || ram < kWeakMemoryMb;
}

void DeviceInfo::GetDeviceInfo() {
    deviceModel = Device::facts().model;
    ram = Device::facts().memory_mb;
    log::info("deviceModel: {}, ram: {}", deviceModel, ram);
}

bool DeviceInfo::ContainsAny(std::string_view text, const std::vector<std::string>& list) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& entry) { return text.find(entry) != std::string_view::npos; });
}

}  // namespace gb
