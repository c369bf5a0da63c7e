// wait, until, time: the driver's clock moves only when a command asks.

#include <algorithm>

#include <fmt/format.h>

#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "scenes/game.h"

namespace gb::drive {

namespace {
constexpr float kDefaultUntil = 30;
constexpr float kLongestWait = 24 * 3600;  // a day of game time; more is a mistyped command

float duration(const Arguments& args, size_t i, float fallback) {
    const float seconds = args.optional_number(i).value_or(fallback);
    if (seconds < 0 || seconds > kLongestWait) throw CommandError("a time from 0 to a day, please");
    return seconds;
}

nlohmann::json wait(Driver& driver, const Arguments& args) {
    const float seconds = duration(args, 0, -1);
    driver.step_until([] { return false; }, seconds);
    return {};
}

nlohmann::json until(Driver& driver, const Arguments& args) {
    const std::string& what = args.text(0);
    const std::string& name = args.text(1);
    const float seconds = duration(args, 2, kDefaultUntil);
    std::function<bool()> condition;
    if (what == "scene") {
        condition = [&] { return Scenes::active().name() == name; };
    } else if (what == "form") {
        condition = [&] {
            auto forms = game::open_forms();
            return std::find(forms.begin(), forms.end(), name) != forms.end();
        };
    } else if (what == "state") {
        condition = [&] { return game::level_state() == name; };
    } else if (what == "shown") {
        // Popups that are no form, such as a prize's or a stand-in's note, by their object's name.
        condition = [&] { return static_cast<bool>(Object::find(name)); };
    } else {
        throw CommandError("until wants scene, form, state or shown, not " + what);
    }
    auto waited = driver.step_until(condition, seconds);
    if (!waited) throw CommandError(fmt::format("no {} {} within {} s", what, name, seconds));
    // A scene is reached once its objects have started: its first frame has run.
    if (what == "scene") driver.step();
    return {{"waited", *waited}};
}
// The game's clocks as the loop keeps them: the scale of game time (0 while something stops the game), and the
// seconds of scaled and unscaled time since the start.
nlohmann::json time(Driver&, const Arguments&) {
    return {{"scale", Time::scale}, {"scaled", Time::time}, {"unscaled", Time::unscaled_time}};
}
}  // namespace

void install_time_commands() {
    Driver::add_command("wait", wait);
    Driver::add_command("until", until);
    Driver::add_command("time", time);
}

}  // namespace gb::drive
