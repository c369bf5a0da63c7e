/*
 * Pays gems for social actions and runs the scene's lists of actions for those already taken. Each
 * method saves its flag and then calls pay, which runs on_enable again so that the panel follows
 * at once.
 */
#include "daily/legacy/dayly_gift.h"

#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/services/social_network.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {

namespace {
void run(const std::vector<std::function<void()>>& actions) {
    for (const auto& action : actions)
        if (action) action();
}
}  // namespace

void daylygift::on_enable() {
    if (Prefs::get_int("sharefb") == 1) run(ShareOff);
    if (Prefs::get_int("joingroup") == 1) run(JoinOff);
}

void daylygift::pay() {
    if (game_controller::current) game_controller::current->AddGems(kGems);
    arritem[2] = std::to_string(kGems);
    on_enable();
}

void daylygift::Like() {
    Prefs::set_int("likefb", 1);
    pay();
}

void daylygift::Share() {
    // Without a login, or once the share is recorded, nothing is paid.
    if (!Services::social_network().logged_in() || Prefs::get_int("sharefb") == 1) return;
    Prefs::set_int("sharefb", 1);
    pay();
}

void daylygift::joinG() {
    Prefs::set_int("joingroup", 1);
    pay();
}

}  // namespace gb
