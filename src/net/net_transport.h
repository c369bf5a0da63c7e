#pragma once
// The log collector's transport.

#include "platform/prefs/prefs.h"

namespace gb {

class NetTransport {
public:
    // The developer push-log switch, saved as "keyIsOpenPushLog" (1 when missing); on only when it is 1.
    // TODO: log collector fills this in.
    static bool IsOpenPushLog() { return Prefs::get_int("keyIsOpenPushLog", 1) == 1; }
    static void IsOpenPushLog(bool value) { Prefs::set_int("keyIsOpenPushLog", value ? 1 : 0); }
};

}  // namespace gb
