#pragma once
// Work handed to the main thread. Services whose answers arrive on other threads post them here, and services that
// answer on a later frame post from the main thread. Posted work runs once a frame, on the loop's Input stage, in the
// order posted, each piece guarded. post() may be called from any thread.

#include <functional>

namespace gb {

class MainThread {
public:
    static void post(std::function<void()> work);
    // Has the loop run posted work; posting from the main thread does it too. Call on the main thread.
    static void attach_to_loop();
    // Runs what was posted before this call; work posted meanwhile waits for the next frame.
    static void run_posted();
    static void clear();
};

}  // namespace gb
