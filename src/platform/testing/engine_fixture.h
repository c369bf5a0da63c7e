#pragma once
// A fresh engine for each test: empty scenes, time at zero, no finger down or press captured, the log collected.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/core/errors.h"
#include "platform/core/loop.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace gb {

class EngineFixture : public ::testing::Test {
public:
    ~EngineFixture() override {
        Loop::shut_down();
        forget_input();
        log::set_listener({});
    }

protected:
    EngineFixture() {
        Loop::shut_down();
        forget_input();
        Time::reset();
        reset_callback_errors();
        log::set_listener([this](log::Level, std::string_view line) { m_logged.emplace_back(line); });
    }
    // A callback that failed fails the test, unless the test meant it and reset the count.
    void TearDown() override {
        EXPECT_EQ(callback_errors(), 0) << "a callback failed; see the log";
        reset_callback_errors();
    }

    static constexpr float kFrame = 1.0f / 60;
    void frame(float seconds = kFrame) { Loop::frame(seconds); }
    // Whole frames of kFrame until at least the given seconds have passed.
    void run(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-3f));
        for (int i = 0; i < frames; ++i) frame();
    }
    const std::vector<std::string>& logged() const { return m_logged; }

private:
    // As a new run starts: a press fed and never stepped, or a button still held, would reach the next test.
    static void forget_input() {
        Input::reset();
        EventSystem::reset();
    }

    std::vector<std::string> m_logged;
};

}  // namespace gb
