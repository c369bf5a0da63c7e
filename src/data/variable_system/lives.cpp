/*
 * Keeps the number of lives in m_heart and in Prefs together, and extends the saved end of
 * unlimited time. Changes go through the Heart setter, which writes both, and adding or spending
 * then refreshes the reminder.
 */
#include <algorithm>
#include <chrono>

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"

namespace gb {

namespace {
constexpr int kMinutesPerLife = 15;

void remind_of_lives() {
    if (auto* manager = GameManagers::instance.get()) manager->HeartLocalPush();
}
}  // namespace

int VariableSystem::Heart() {
    return m_heart;
}

void VariableSystem::Heart(int value) {
    m_heart = value;
    Prefs::set_int(KeyData::keyHeart, value);
}

void VariableSystem::AddHeart(int value) {
    Heart(std::min(m_heart + value, maxOfHeart));
    remind_of_lives();
}

void VariableSystem::SpendHeart(int value) {
    // With no lives left or during limited time nothing is spent, and the reminder is not touched
    // either.
    if (m_heart <= 0 || isLimitedTime) return;
    Heart(m_heart - value);
    remind_of_lives();
}

int VariableSystem::GetHeart() {
    if (m_heart > maxOfHeart) Heart(maxOfHeart);
    return m_heart;
}

void VariableSystem::RestoreHeart() {
    Heart(maxOfHeart);
}

void VariableSystem::AddUnlimitedTime(int minutes) {
    // Whole quarters of an hour also give lives: 40 minutes add 2, and 10 add none.
    AddHeart(minutes / kMinutesPerLife);
    if (!Prefs::has(KeyData::keyUnlimitedTime))
        saved::SetDate(KeyData::keyUnlimitedTime, Clock::trusted_local_now() - std::chrono::days(1));
    // A text that reads as no date counts as no time left, as a missing one does.
    const LocalTime now = GetNow();
    const auto end = saved::GetDate(KeyData::keyUnlimitedTime);
    // Time still running is extended, not replaced: 30 minutes left plus 60 ends 90 minutes from
    // now.
    const bool running = end && *end - now >= std::chrono::seconds(1);
    saved::SetDate(KeyData::keyUnlimitedTime, (running ? *end : now) + std::chrono::minutes(minutes));
}

}  // namespace gb
