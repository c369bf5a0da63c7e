/*
 * One mutex guards the queue that post() fills and run_posted() drains. The polled_by_loop flag is
 * read and written without that lock, so attach_to_loop() has to stay on the main thread.
 */
#include "platform/services/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/loop.h"

namespace gb {

namespace {
const std::thread::id g_main_thread = std::this_thread::get_id();

struct State {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    bool polled_by_loop = false;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void MainThread::post(std::function<void()> work) {
    auto& s = state();
    // The loop is only touched from its own thread; work posted from elsewhere before that waits.
    if (std::this_thread::get_id() == g_main_thread) attach_to_loop();
    std::lock_guard lock(s.mutex);
    s.posted.push_back(std::move(work));
}

void MainThread::attach_to_loop() {
    auto& s = state();
    // Without this check each post from the main thread would add another system to the loop.
    if (s.polled_by_loop) return;
    Loop::add_system(Loop::Stage::Input, "main thread", &MainThread::run_posted);
    s.polled_by_loop = true;
}

void MainThread::run_posted() {
    std::vector<std::function<void()>> batch;
    {
        // Swapping under the lock and running after it lets a piece of work call post() itself,
        // which would otherwise lock the same mutex twice.
        std::lock_guard lock(state().mutex);
        batch.swap(state().posted);
    }
    for (auto& work : batch) guarded("posted work", work);
}

void MainThread::clear() {
    std::lock_guard lock(state().mutex);
    state().posted.clear();
}

}  // namespace gb
