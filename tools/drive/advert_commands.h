#pragma once
// service adverts all|rewarded|none: which advert units the stand-in networks fill from now on.

#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace gb::drive {

nlohmann::json advert_service(const Arguments& args);

}  // namespace gb::drive
