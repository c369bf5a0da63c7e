/*
 * Fills the driver's command table by calling each group's install function in turn; Driver's
 * constructor triggers it.
 */
#include "drive/commands.h"

namespace gb::drive {

void install_commands() {
    install_time_commands();
    install_input_commands();
    install_report_commands();
    install_state_commands();
    install_screen_commands();
    install_level_commands();
    install_autoplay_command();
    install_net_commands();
    install_booster_commands();
}

}  // namespace gb::drive
