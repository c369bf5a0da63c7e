// What is on the screen, and tapping it as a player would: a press and a release through hit testing.

#include <charconv>

#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/interface.h"
#include "scenes/game.h"

namespace gb::drive {

namespace {
constexpr int kTapFrames = 2;  // frames between press and release, as a quick finger

nlohmann::json screen(Driver&, const Arguments&) {
    nlohmann::json buttons = nlohmann::json::array();
    for (const ButtonInfo& b : Interface::buttons())
        buttons.push_back({{"name", b.name},
                           {"text", b.text},
                           {"x", b.centre.x},
                           {"y", b.centre.y},
                           {"w", b.size.x},
                           {"h", b.size.y}});
    nlohmann::json texts = nlohmann::json::array();
    for (const TextInfo& t : Interface::texts())
        texts.push_back(
            {{"text", t.text}, {"overflows", t.overflows}, {"missingGlyphs", t.missing_glyphs}, {"lines", t.lines}});
    return {{"scene", Scenes::active().name()}, {"forms", game::open_forms()}, {"buttons", buttons}, {"texts", texts}};
}

bool is_number(const std::string& word) {
    float ignored = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), ignored);
    return error == std::errc() && end == word.data() + word.size();
}

void tap_at(Driver& driver, glm::vec2 point) {
    Input::feed_press(0, point);
    driver.step();
    for (int i = 1; i < kTapFrames; ++i) driver.step();
    Input::feed_release(0, point);
    driver.step();
}

// tap X Y, or tap NAME: the named button must be shown and reachable at its centre.
nlohmann::json tap(Driver& driver, const Arguments& args) {
    if (args.size() == 2 && is_number(args.text(0))) {
        const glm::vec2 point{args.number(0), args.number(1)};
        const glm::vec2 screen = driver.options().size;
        if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y)
            throw CommandError("that point lies off the screen");
        tap_at(driver, point);
        return {};
    }
    const std::string name = args.rest(0);
    if (name.empty()) throw CommandError("tap wants a button's name or a point");
    for (const ButtonInfo& b : Interface::buttons())
        if (b.name == name) {
            tap_at(driver, b.centre);
            return {{"x", b.centre.x}, {"y", b.centre.y}};
        }
    throw CommandError("no button " + name + " can be tapped now");
}
// hit X Y: what a press there would land on, nearest first, by object path; `top` is the one that takes it.
nlohmann::json hit(Driver&, const Arguments& args) {
    const glm::vec2 point{args.number(0), args.number(1)};
    nlohmann::json graphics = nlohmann::json::array();
    for (const Graphic* g : Interface::raycast(point)) graphics.push_back(g->object().path());
    const Object* top = Interface::top_object(point);
    return {{"top", top ? nlohmann::json(top->path()) : nlohmann::json()}, {"graphics", graphics}};
}
}  // namespace

void install_screen_commands() {
    Driver::add_command("screen", screen);
    Driver::add_command("tap", tap);
    Driver::add_command("hit", hit);
}

}  // namespace gb::drive
