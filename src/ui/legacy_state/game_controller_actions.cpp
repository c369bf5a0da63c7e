/*
 * Changes the gem and life balances through the saving setters, sums the older per-level keys, and
 * passes sound, scene, store and log requests on to the platform and shop code. The sums read the
 * saved keys afresh at each call and cover indexes 0 to maxlevel - 1, so they give 0 while
 * maxlevel is 0.
 */
#include "data/variable_system.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "shop/hx_interface.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {

namespace {
constexpr std::string_view kLevelScene = "game";
constexpr int kLevelsPerGate = 10;
}  // namespace

void game_controller::AddGems(int count) {
    Gems(m_gems + count);
}

void game_controller::SpendGems(int count) {
    Gems(m_gems - count);
}

void game_controller::AddLife(int count) {
    Lifes(m_lifes + count);
    // With 8 lives and a cap of 10, adding 5 saves 13 and then 10.
    if (m_lifes > CapOfLife) Lifes(CapOfLife);
}

void game_controller::SpendLife(int count) {
    if (m_lifes > 0 && !UnLimitTime) Lifes(m_lifes - count);
}

int game_controller::GetLife() {
    // Loading does not apply the cap, so a saved balance above it is cut and saved here.
    if (m_lifes > CapOfLife) Lifes(CapOfLife);
    return m_lifes;
}

void game_controller::RestoreLifes() {
    Lifes(CapOfLife);
}

int game_controller::get_level_active() const {
    int count = 0;
    // A saved score counts even when it is 0, since only the key's presence is tested.
    for (int i = 0; i < maxlevel; ++i) count += Prefs::has(LegacyScoreKey(i));
    return count;
}

int game_controller::count_level() const {
    return get_level_active();
}

int game_controller::get_gate_active() const {
    // Whole gates only: 27 scored levels give 2.
    return get_level_active() / kLevelsPerGate;
}

int game_controller::HighScore() const {
    int sum = 0;
    for (int i = 0; i < maxlevel; ++i) sum += Prefs::get_int(LegacyScoreKey(i));
    return sum;
}

int game_controller::HighStar() const {
    int sum = 0;
    for (int i = 0; i < maxlevel; ++i) sum += Prefs::get_int(LegacyStarsKey(i));
    return sum;
}

void game_controller::soundcheck() {
    // The sound switch is the player's own and needs no reloading.
    music = Prefs::get_int("Music") == 0;
}

void game_controller::turnoffSound() {
    Audio::set_muted(true);
}

void game_controller::turnonSound() {
    Audio::set_muted(false);
}

void game_controller::LoadScene(std::string_view name) {
    if (name == kLevelScene) SpendLife(1);
    if (async && !async->done) return;
    async = Scenes::load_async(name);
}

void game_controller::OpenURL() {
    HX_Interface::OpenStorePage();
}

void game_controller::LogEventString(std::string_view text) {
    if (HX_Interface::Current) HX_Interface::Current->LogEvtString(text);
}

void game_controller::LogEventInt(std::string_view, int level) {
    if (HX_Interface::Current) HX_Interface::Current->LogEvtLevel(level);
}

}  // namespace gb
