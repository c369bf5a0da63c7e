// wait, until: the driver's clock moves only when a command asks.

#include <algorithm>

#include <fmt/format.h>

#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/core/scene.h"
#include "scenes/game.h"

namespace gb::drive {

namespace {
constexpr float kDefaultUntil = 30;

nlohmann::json wait(Driver& driver, const Arguments& args) {
    const float seconds = args.number(0);
    if (seconds < 0) throw CommandError("wait wants a time of 0 or more");
    driver.step_until([] { return false; }, seconds);
    return {};
}

nlohmann::json until(Driver& driver, const Arguments& args) {
    const std::string& what = args.text(0);
    const std::string& name = args.text(1);
    const float seconds = args.optional_number(2).value_or(kDefaultUntil);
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
    } else {
        throw CommandError("until wants scene, form or state, not " + what);
    }
    auto waited = driver.step_until(condition, seconds);
    if (!waited) throw CommandError(fmt::format("no {} {} within {} s", what, name, seconds));
    return {{"waited", *waited}};
}
}  // namespace

void install_time_commands() {
    Driver::add_command("wait", wait);
    Driver::add_command("until", until);
}

}  // namespace gb::drive
