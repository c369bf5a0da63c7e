/*
 * Builds one of the level's end screens on the given canvas and opens it in a fixed, repeatable
 * state. The functions follow one path: a view's add function creates the hidden forms, the values
 * that the form reads are set, and then it is opened. Some of those values live in VariableSystem,
 * which is shared, so they stay set after the screen is gone.
 */
#include "map/level_screens/views/level_exit_samples.h"

#include "data/variable_system.h"
#include "map/level_screens/form_game_over.h"
#include "map/level_screens/form_pause.h"
#include "map/level_screens/form_popup_win.h"
#include "map/level_screens/form_pre_complete.h"
#include "map/level_screens/form_pre_game_over.h"
#include "map/level_screens/form_quit.h"
#include "map/level_screens/form_show_partner.h"
#include "map/level_screens/ui_gift_box_win.h"
#include "map/level_screens/ui_normal_win.h"
#include "map/level_screens/views/game_over_view.h"
#include "map/level_screens/views/pause_view.h"
#include "map/level_screens/views/win_screen_view.h"
#include "map/level_screens/views/win_transitions_view.h"

namespace gb {

namespace {
constexpr int kLivesLeft = 3;
constexpr int kBluePartner = 2;
constexpr int kScore = 12345;
}  // namespace

void open_pause_sample(Object& canvas) {
    add_pause_screens(canvas).Open();
}

void open_quit_sample(Object& canvas) {
    add_pause_screens(canvas).formQuit->Open();
}

void open_game_over_sample(Object& canvas) {
    // The lives count is written before the form opens, so the opening finds three lives whatever
    // the count was.
    VariableSystem::Heart(kLivesLeft);
    add_game_over_screens(canvas).formGameOver->Open();
}

void open_boss_sample(Object& canvas) {
    add_game_over_screens(canvas).Open();
}

void open_partner_thanks_sample(Object& canvas) {
    FormShowPartner& thanks = add_win_transitions(canvas, nullptr, nullptr).thanks;
    thanks.id = kBluePartner;
    thanks.Open();
}

void open_partner_cheer_sample(Object& canvas) {
    FormPreComplete& complete = add_win_transitions(canvas, nullptr, nullptr).complete;
    complete.isShowPartner = true;
    VariableSystem::levelCurrent = 8;  // the level after the green partner's rescue, level 7
    complete.Open();
}

void open_gift_box_win_sample(Object& canvas) {
    FormPopupWin& win = add_win_screen(canvas);
    win.FormBase::Open();  // without the watch-video gift box that the screen's own opening schedules
    // Both panels sit in the same content area of the win form, so the normal one is closed before
    // the gift box starts with three stars and the score.
    win.UINormalWin->Close();
    win.UIGiftBoxWin->Init(3, kScore);
}

}  // namespace gb
