#pragma once
// Where the connectivity probe goes: the setting "probe.url". With none set, a local host answers every probe,
// so a game without an address of its own counts as connected.

#include <string>

namespace gb {

// The host that answers the probe in-process when the setting is empty; a ".localhost" name, so that a request
// that finds no local answer still stays on the machine.
inline constexpr const char* kProbeLocalHost = "probe.localhost";
inline constexpr int kProbeAnswer = 204;

// The address to GET. With the setting empty it is the local host's, whose answer is set up unless one is there
// already (the stand-ins serve it so that their network modes reach the probe too).
std::string ProbeAddress();

}  // namespace gb
