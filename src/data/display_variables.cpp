#include "data/display_variables.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "platform/core/time.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr float kLastSecond = 1;  // a countdown at or below this gives its life

// Now on the game clock, as DateOfExit holds it.
std::string now_text() {
    return saved::DateText(VariableSystem::GetNow());
}

bool full() {
    return VariableSystem::Heart() >= VariableSystem::maxOfHeart;
}
}  // namespace

void DisplayVariables::ResetTimer() {
    VariableSystem::RestLifeTimer = TotalTimeForRestLife;
}

void DisplayVariables::on_enable() {
    startTimer = false;
}

void DisplayVariables::on_application_pause(bool paused) {
    if (!paused) startTimer = false;
}

void DisplayVariables::update() {
    if (auto* count = txtCountHeart.get()) count->set_text(std::to_string(VariableSystem::Heart()));
    if (startTimer) {
        CountDown(Time::delta);
    } else if (!full() && PassedTime()) {
        startTimer = true;
        CountDown(Time::delta);
    }
    // With full lives nothing is owed, so the next life spent counts from now and not from an old exit.
    if (full()) VariableSystem::DateOfExit = now_text();
    ShowTimer();
}

bool DisplayVariables::PassedTime() {
    auto& exit = VariableSystem::DateOfExit;
    // A text that reads as no date (saved under another culture, or damaged) counts as missing.
    auto since = culture::parse_date_time(exit);
    if (exit.empty() || exit == saved::DateText(kZeroDate) || !since) {
        exit = now_text();
        since = VariableSystem::GetNow();
    }
    // An exit "in the future" (the clock switch changed, or the device's time went back) is no time away; counted
    // as negative it would push the next life beyond a whole period.
    const float elapsed = std::max(0.0f, std::chrono::duration<float>(VariableSystem::GetNow() - *since).count());
    const int missing = VariableSystem::maxOfHeart - VariableSystem::Heart();
    if (TotalTimeForRestLife * static_cast<float>(missing) < elapsed) {
        VariableSystem::RestoreHeart();
        VariableSystem::RestLifeTimer = 0;
        exit = saved::DateText(Clock::device_local_now());
        return false;
    }
    CountDown(elapsed);
    // That time is counted now; counting it again at the next check would give its life twice.
    exit = now_text();
    return true;
}

void DisplayVariables::CountDown(float seconds) {
    auto& timer = VariableSystem::RestLifeTimer;
    if (timer <= 0) timer = TotalTimeForRestLife;
    timer -= seconds;
    if (timer <= kLastSecond && !full()) {
        VariableSystem::AddHeart(1);
        timer = TotalTimeForRestLife;
    }
}

void DisplayVariables::ShowTimer() {
    auto* label = txtTimerHeart.get();
    if (!label) return;
    if (full()) {
        const auto* texts = LocalizationManager::instance.get();
        label->set_text(texts ? unicode::upper(texts->GetLocalizedValue(Key::Full)) : "");
        return;
    }
    const float left = VariableSystem::RestLifeTimer;
    const int minutes = static_cast<int>(std::floor(left / 60));
    const int seconds = static_cast<int>(std::floor(left - 60.0f * static_cast<float>(minutes)));
    label->set_text(fmt::format("{:02}:{:02}", minutes, seconds));
    label->set_enabled(true);
}

}  // namespace gb
