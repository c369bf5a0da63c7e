#pragma once
// The stand-ins of the analytics, attribution and local-notification services: each writes what it is given to
// the log and keeps it in the outbox until the driver's sent takes it or the run ends (sandbox::reset). Analytics
// reports itself ready on a later frame.

#include <nlohmann/json.hpp>

#include "platform/services/services.h"

namespace gb::sandbox {

// The stand-in services of this file, the others left to their defaults.
ServiceSet logged_services();

// What the stand-ins were given since the last take: events ({service, name, parameters}) and notifications
// ({id, title, content, iconColor, delayMs, intervalMs, repeats}, or {id, cancel: true}).
struct Outbox {
    nlohmann::json events = nlohmann::json::array();
    nlohmann::json notifications = nlohmann::json::array();
};
Outbox take_outbox();

}  // namespace gb::sandbox
