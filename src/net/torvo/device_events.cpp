// Reports keyed by the device's unique identifier: sent whether or not the player is signed in, reply only logged.

#include "net/torvo/wire.h"

namespace gb {

namespace {
Routine DeviceReport(std::string url, std::string_view deviceID, std::string_view member, std::string_view value) {
    return torvo::PutWrite(std::move(url), torvo::MemberList({{"DeviceID", deviceID}, {member, value}}), {});
}
}  // namespace

Routine Torvo::CreateDataTracking(const std::string& deviceID, const std::string& platform) {
    return DeviceReport(urlCreateDataTracking(), deviceID, "Platform", platform);
}

Routine Torvo::IEUpdateDayActivity(const std::string& deviceID, int day) {
    return DeviceReport(urlDayActivity(), deviceID, "DayActivity", std::to_string(day));
}

Routine Torvo::IEUpdateBuyLives(const std::string& deviceID, const std::string& eventBuyLives) {
    return DeviceReport(urlCoinBuyLives(), deviceID, "CoinToBuyLives", eventBuyLives);
}

Routine Torvo::IEUpdateBuyBooster(const std::string& _deviceID, const std::string& _eventBuyBooster) {
    return DeviceReport(urlCoinBuyBooster(), _deviceID, "CoinToBuyBooster", _eventBuyBooster);
}

Routine Torvo::IEUpdateSpinWheel(const std::string& deviceID, const std::string& eventSpinWheel) {
    return DeviceReport(urlCoinSpinWheel(), deviceID, "CoinToSpinWheel", eventSpinWheel);
}

Routine Torvo::IEUpdateBuyAmount(const std::string& _deviceID, const std::string& _eventBuyAmount) {
    return DeviceReport(urlCoinBuyAmount(), _deviceID, "CoinToBuyAmount", _eventBuyAmount);
}

Routine Torvo::IELogIap(const std::string& deviceID, const std::string& eventIap) {
    return DeviceReport(urlLogIap(), deviceID, "LogIAP", eventIap);
}

Routine Torvo::IESendTypeUser(const std::string& _deviceID, int _typeUser) {
    return DeviceReport(urlTypeUser(), _deviceID, "TypeUser", std::to_string(_typeUser));
}

}  // namespace gb
