#pragma once
// The game as a whole: what a start registers, and where a player begins.

#include <string>
#include <vector>

namespace gb::game {

// Starts decoding the atlases of the first screen on the picture workers. Called before the window opens, so that
// the two go on at once.
void read_first_pictures_ahead();
// Registers the scenes, templates and tables; once a run, after the engine has started.
void install();
// Loads the first scene, as a player's start does.
void launch();
// The classes of the forms open now, for the test driver.
std::vector<std::string> open_forms();
// The running level's state ("Playing", "Win"), empty outside a level.
std::string level_state();

}  // namespace gb::game
