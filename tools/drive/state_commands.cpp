// The game's state from outside: preferences, starting the game, time away and the device's clock.

#include <chrono>
#include <climits>
#include <cmath>

#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/core/loop.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"

namespace gb::drive {

namespace {
// Whichever type the preference holds becomes the matching JSON type.
nlohmann::json to_json(const PrefValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

constexpr double kLongestShift = 100.0 * 365 * 24 * 3600;  // a century either way

// Whole numbers are saved as integers, other numbers as floats, texts as texts.
PrefValue from_json(const nlohmann::json& value) {
    // The JSON library also counts unsigned values as integers, and it parses whole numbers
    // without a minus sign as unsigned. So -5 takes the first branch and 7 the second, while
    // 2147483648 passes neither and reaches the throw.
    if (value.is_number_integer()) {
        if (!value.is_number_unsigned() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX)
            return static_cast<int32_t>(value.get<int64_t>());
        if (value.is_number_unsigned() && value.get<uint64_t>() <= INT32_MAX)
            return static_cast<int32_t>(value.get<uint64_t>());
        throw CommandError("a whole number saved must lie within 32 bits, not " + value.dump());
    }
    if (value.is_number()) {
        // A number such as 1e39 fits the parser's double but becomes infinite as a float, so it is
        // refused.
        const float number = value.get<float>();
        if (!std::isfinite(number)) throw CommandError("a number saved must fit a float, not " + value.dump());
        return number;
    }
    if (value.is_string()) return value.get<std::string>();
    // A boolean is stored as 1 or 0, so get gives back a number.
    if (value.is_boolean()) return static_cast<int32_t>(value.get<bool>());
    throw CommandError("set wants a number or a text, not " + value.dump());
}

nlohmann::json set(Driver&, const Arguments& args) {
    const std::string& key = args.text(0);
    // Parsed without exceptions: bad JSON comes back as a discarded value and gets the command's
    // own message. A text therefore needs its quotes, as in set name "Ann".
    nlohmann::json value = nlohmann::json::parse(args.rest(1), nullptr, false);
    if (value.is_discarded()) throw CommandError("set wants JSON after the key, not " + args.rest(1));
    Prefs::set(key, from_json(value));
    return {};
}

nlohmann::json unset(Driver&, const Arguments& args) {
    Prefs::erase(args.text(0));
    return {};
}

nlohmann::json get(Driver&, const Arguments& args) {
    auto value = Prefs::get(args.text(0));
    // A key that is not set answers null rather than failing.
    return {{"value", value ? to_json(*value) : nlohmann::json()}};
}

nlohmann::json launch(Driver& driver, const Arguments&) {
    driver.launch();
    return {};
}

// The sign is kept, so the clock command can also go backwards; away refuses negative times before
// it calls this.
Ticks seconds_to_ticks(float seconds) {
    if (std::abs(seconds) > kLongestShift) throw CommandError("a time within a century, please");
    return std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds));
}

nlohmann::json away(Driver& driver, const Arguments& args) {
    const float seconds = args.number(0);
    if (seconds < 0) throw CommandError("away wants a time of 0 or more");
    // Converted before the loop goes to the background, as a throw after that would leave it
    // there.
    const Ticks away_for = seconds_to_ticks(seconds);
    // The clock moves between the two calls, so the whole absence passes while the loop is in the
    // background; the step then runs the first frame after the return.
    Loop::set_background(true);
    Clock::advance(away_for);
    Loop::set_background(false);
    driver.step();
    return {};
}

nlohmann::json clock(Driver& driver, const Arguments& args) {
    Clock::shift_device(seconds_to_ticks(args.number(0)));
    driver.step();
    return {};
}
}  // namespace

void install_state_commands() {
    Driver::add_command("set", set);
    Driver::add_command("unset", unset);
    Driver::add_command("get", get);
    Driver::add_command("launch", launch);
    Driver::add_command("away", away);
    Driver::add_command("clock", clock);
}

}  // namespace gb::drive
