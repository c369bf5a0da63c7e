#pragma once
// Where the connectivity probe goes: the setting "probe.url". With none set, a local host answers every probe,
// so a game without an address of its own counts as connected.

#include <string>

namespace gb {

// The address to GET; sets up the local answer when the setting is empty.
std::string ProbeAddress();

}  // namespace gb
