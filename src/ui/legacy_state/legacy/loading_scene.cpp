/*
 * Runs one routine from start that waits, begins loading the menu held back, then polls it each
 * frame until it is done.
 */
#include "ui/legacy_state/legacy/loading_scene.h"

#include <cmath>

#include "platform/core/scene.h"

namespace gb {

namespace {
constexpr const char* kMenuScene = "menu";
constexpr float kWait = 1;
constexpr float kReady = 0.9f;  // where a held load waits to be let in
constexpr float kTolerance = 1e-6f;
}  // namespace

void LoadingScene::start() {
    start_routine(IELoad());
}

Routine LoadingScene::IELoad() {
    co_await seconds(kWait);
    co_await next_frame();
    m_load = Scenes::load_async(kMenuScene);
    m_load->allow_activation = false;
    while (!m_load->done) {
        // A held load stays at 0.9 and is not done, so without this the loop would not end.
        if (std::abs(m_load->progress - kReady) < kTolerance) m_load->allow_activation = true;
        co_await next_frame();
    }
}

}  // namespace gb
