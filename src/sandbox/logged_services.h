#pragma once
// Stand-ins of the analytics, attribution and local-notification services that write what they are given to the
// log and send nothing. The analytics check answers on a later frame that the service is available.

#include "platform/services/services.h"

namespace gb::sandbox {

// Sets the three services of set to the logging stand-ins.
void UseLoggedServices(ServiceSet& set);

}  // namespace gb::sandbox
