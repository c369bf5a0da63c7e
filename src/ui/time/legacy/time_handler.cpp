/*
 * Saves a moment under a key and later turns it into a countdown that ends by clearing the key and
 * calling a reset. SetTime writes the moment as day, hour, minute and second, and LoadTimeToReset
 * reads it back: a different day resets at once, while the same day with time left starts
 * CountDownTimer. Empty text under the key means that nothing is pending.
 */
#include "ui/time/legacy/time_handler.h"

#include <array>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
namespace chrono = std::chrono;

struct Moment {
    int day, hour, minute, second;
    int seconds_of_day() const { return hour * 3600 + minute * 60 + second; }
};

Moment corrected_now() {
    const auto offset = chrono::duration<float>(static_cast<float>(Clock::trusted_offset().count()));
    // The offset is taken off before the day is split from the time, so a correction across
    // midnight changes the day too. A count of 30 turns 10:00:30 into 10:00:00.
    const LocalTime now = Clock::device_local_now() - chrono::duration_cast<Ticks>(offset);
    const chrono::local_days today = chrono::floor<chrono::days>(now);
    const chrono::hh_mm_ss clock{chrono::floor<chrono::seconds>(now - today)};
    return {static_cast<int>(static_cast<unsigned>(chrono::year_month_day(today).day())),
            static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

Moment parse_moment(std::string_view text) {
    std::array<int, 4> parts{};
    size_t start = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const size_t colon = text.find(':', start);
        const auto piece = text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        const auto number = culture::parse_int(piece);
        // The first three parts have to end at a colon; the fourth ends at a further colon or with
        // the text.
        if (!number || (i < 3 && colon == std::string_view::npos)) {
            log::error("TimeHandler: cannot read the moment \"{}\"", text);
            throw std::invalid_argument("unreadable moment " + std::string(text));
        }
        parts[i] = *number;
        start = colon + 1;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

std::string two_digits(int value) {
    return value < 10 ? fmt::format("0{}", value) : std::to_string(value);
}
}  // namespace

void TimeHandler::SetTime(std::string_view key) {
    const Moment now = corrected_now();
    Prefs::set_text(key, fmt::format("{}:{}:{}:{}", now.day, now.hour, now.minute, now.second));
}

void TimeHandler::LoadTimeToReset(std::string key, int timeEnd, bool isTimedaily, Text* txtTime,
                                  std::function<void()> reset) {
    const std::string saved = Prefs::get_text(key);
    if (saved.empty()) return;
    const Moment then = parse_moment(saved);
    const Moment now = corrected_now();
    if (now.day != then.day) {
        // Cleared before the reset runs, so a reset that calls SetTime with this key keeps its new
        // moment.
        Prefs::set_text(key, "");
        if (reset) reset();
        return;
    }
    const int passed = now.seconds_of_day() - then.seconds_of_day();
    // A daily timer runs to midnight: at 23:00:00 it has 3600 left. Otherwise, with timeEnd 3600,
    // a moment saved at 10:00:00 and read at 10:20:00 leaves 2400.
    const int remaining = isTimedaily ? 86400 - now.seconds_of_day() : timeEnd - passed;
    if (remaining >= 1) start_routine(CountDownTimer(remaining, txtTime, std::move(key), std::move(reset)));
}

// The arguments are held by value because the routine goes on after its caller has returned.
Routine TimeHandler::CountDownTimer(int timeRemaining, Ref<Text> txt_Time, std::string key,
                                    std::function<void()> reset) {
    while (timeRemaining > 0) {
        co_await seconds(1);
        // Counted down before it is shown: 3661 first appears as "01:01:00", and "00:00:00" is
        // shown just before the reset.
        --timeRemaining;
        strhour = two_digits(timeRemaining / 3600);
        strminute = two_digits(timeRemaining % 3600 / 60);
        strsecond = two_digits(timeRemaining % 60);
        // Checked at every tick, so the countdown still reaches its reset without a text.
        if (txt_Time) {
            if (!txt_Time->object().active_self()) txt_Time->object().set_active(true);
            txt_Time->set_text(strhour + ":" + strminute + ":" + strsecond);
        }
    }
    Prefs::set_text(key, "");
    if (reset) reset();
}

}  // namespace gb
