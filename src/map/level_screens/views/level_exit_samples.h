#pragma once
// The level's end screens opened as a player meets them, for the form registry and for pictures.

namespace gb {

class Object;

void open_pause_sample(Object& canvas);
void open_quit_sample(Object& canvas);
void open_game_over_sample(Object& canvas);
// The boss rising over the lost level.
void open_boss_sample(Object& canvas);
// The blue partner, whose thanks are the longest.
void open_partner_thanks_sample(Object& canvas);
// The green partner cheering after its rescue.
void open_partner_cheer_sample(Object& canvas);
// The win screen's gift-box panel, which no flow opens, with three stars.
void open_gift_box_win_sample(Object& canvas);

}  // namespace gb
