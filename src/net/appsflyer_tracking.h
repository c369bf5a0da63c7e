#pragma once
// The attribution service's events.

namespace gb {

class AppsflyerTracking {
public:
    // The pass-level event, sent for levels 1, 5, 10, 20, 30, 50 and 100 only.
    // TODO: the attribution branch fills this in.
    static void LogPassLevel(int level) { (void)level; }
};

}  // namespace gb
