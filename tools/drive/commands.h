#pragma once
// The driver's commands, a group a file. Each install function adds its group to the table.

namespace gb::drive {

void install_commands();
void install_time_commands();
void install_input_commands();
void install_report_commands();
void install_state_commands();
void install_screen_commands();
void install_level_commands();
void install_autoplay_command();
void install_net_commands();
void install_booster_commands();

}  // namespace gb::drive
