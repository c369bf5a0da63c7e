// The unused components are compiled with the rest, so that they keep building.
#include "net/legacy/analytics_filters.h"
#include "net/legacy/event_fb.h"
#include "net/legacy/qrdk_singletons.h"
