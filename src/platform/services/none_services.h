#pragma once
// The services of a platform that has none of them. Each answers on a later frame, on the main thread, that there
// is nothing: no store, no fill, nobody signed in, no links. Nothing is sent anywhere.

#include "platform/services/services.h"

namespace gb {

// Every service of the set, each one of the none kind.
ServiceSet none_services();

}  // namespace gb
