// Raw input: what a finger and a keyboard do, one event each, fed through the same path as a window's events.

#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/input/input.h"

namespace gb::drive {

namespace {
// Release takes no position of its own, so it lifts the finger where the last press or move left
// it, or at 0,0 before either. The tap and shoot commands feed Input themselves and leave this
// value alone.
glm::vec2 last_pointer{0};

glm::vec2 point(const Arguments& args) {
    return {args.number(0), args.number(1)};
}

nlohmann::json press(Driver& driver, const Arguments& args) {
    // The words are read before anything is fed, so a bad number throws with no event sent and no
    // frame run.
    last_pointer = point(args);
    Input::feed_press(0, last_pointer);
    driver.step();
    return {};
}

nlohmann::json move(Driver& driver, const Arguments& args) {
    last_pointer = point(args);
    Input::feed_move(0, last_pointer);
    driver.step();
    return {};
}

nlohmann::json release(Driver& driver, const Arguments&) {
    Input::feed_release(0, last_pointer);
    driver.step();
    return {};
}

nlohmann::json wheel(Driver& driver, const Arguments& args) {
    Input::feed_wheel(args.number(0));
    driver.step();
    return {};
}

// Down and up get a frame each, so the game sees the key held for one step before it is let go;
// one key command therefore costs two steps.
nlohmann::json key(Driver& driver, const Arguments& args) {
    const std::string name = args.rest(0);
    if (name.empty()) throw CommandError("key wants a key name");
    Input::feed_key(name, true);
    driver.step();
    Input::feed_key(name, false);
    driver.step();
    return {};
}

nlohmann::json type(Driver& driver, const Arguments& args) {
    Input::feed_text(args.rest(0));
    driver.step();
    return {};
}
}  // namespace

void install_input_commands() {
    Driver::add_command("press", press);
    Driver::add_command("move", move);
    Driver::add_command("release", release);
    Driver::add_command("wheel", wheel);
    Driver::add_command("key", key);
    Driver::add_command("type", type);
}

}  // namespace gb::drive
