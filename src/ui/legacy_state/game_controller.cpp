/*
 * Brings the older saved state up in two steps. awake claims the single live instance, reads the
 * saved values and carries the skin flags forward; the start step then gives the first-launch
 * grant, raises the life cap and draws the rating level. The start step runs at once when the
 * player state is loaded, otherwise from a routine that waits for it. The saved numbers change
 * through setters that update member and key together.
 */
#include "ui/legacy_state/game_controller.h"

#include <array>

#include <fmt/format.h>

#include "data/variable_system.h"
#include "net/hx_remote.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/random.h"
#include "ui/legacy_state/skin_flags.h"

namespace gb {

namespace {
constexpr const char* kObjectName = "game_controller";
// This spelling is the key as saved; a corrected one would read 0 and give the grant a second
// time.
constexpr std::string_view kLaunched = "Lauched";
constexpr int kFirstLaunchGems = 50;
// The remote settings' own defaults, for a start without them.
constexpr int kRateLevelsFrom = 100, kRateLevelsTo = 200;
// Set to one each by the older first-launch grant.
constexpr std::array<std::string_view, 8> kFirstBoosters = {
    "ShowMoreWay", "ThreeBallShow", "RedBallBoost", "LockDead", "LockDevil", "RainBow", "Dragon", "LocksubHolo"};

// Only VariableSystem::Start sets the level count; it is 0 until the player state has been loaded.
bool player_state_loaded() {
    return VariableSystem::levelLimited > 0;
}
}  // namespace

game_controller& game_controller::GetOrCreate() {
    if (current) return *current;
    Object& made = Object::create(kObjectName);
    // current is not set here; the new component's awake does it.
    return made.add<game_controller>();
}

void game_controller::awake() {
    if (current && current.get() != this) {
        Object::destroy(object());
    } else {
        current = *this;
        object().keep();
    }
    startGame = true;
    music = Prefs::get_int("Music") == 0;
    load_saved();
    log::debug("Convert Char");
    ConvertSkinFlags();
}

void game_controller::load_saved() {
    // Going through the setters writes each value straight back, so a CharId never saved before is
    // stored as 2.
    UserId(Prefs::get_int("UserId"));
    SkinId(Prefs::get_int("skinId"));
    CharId(Prefs::get_int("CharId", 2));
    Gems(Prefs::get_int("Gems"));
    Lifes(Prefs::get_int("Lifes"));
}

void game_controller::start() {
    if (current.get() != this) return;  // a second copy, going at the end of the frame
    if (player_state_loaded()) {
        StartStep();
    } else {
        start_routine(IEStartAfterPlayerState());
    }
}

Routine game_controller::IEStartAfterPlayerState() {
    co_await until([] { return player_state_loaded(); });
    StartStep();
}

void game_controller::StartStep() {
    // Runs before the cap is raised: AddLife inside it still caps at 5, so a fresh install starts
    // with 5 lives, not 10.
    if (Prefs::get_int(kLaunched) == 0) FirstLaunch();
    CapOfLife = kCapOfLife;
    isGiftDailyInMenu = Prefs::get_int("IsGiftDailyInMenu") == 1;
    int lowest = kRateLevelsFrom, highest = kRateLevelsTo;
    if (HX_Remote::current) {
        lowest = HX_Remote::current->minLevelToRate;
        highest = HX_Remote::current->maxLevelToRate;
    }
    levelShowRateCoins = Random::range(lowest, highest);
}

void game_controller::FirstLaunch() {
    AddGems(kFirstLaunchGems);
    AddLife(CapOfLife);
    Prefs::set_int(kLaunched, 1);
    for (std::string_view booster : kFirstBoosters) Prefs::set_int(booster, 1);
    // Writes the grant and its marker out now rather than at some later save.
    Prefs::flush();
}

bool game_controller::sound() const {
    return VariableSystem::isSound;
}

void game_controller::UserId(int value) {
    m_userId = value;
    Prefs::set_int("UserId", value);
}

void game_controller::CharId(int value) {
    m_charId = value;
    Prefs::set_int("CharId", value);
}

void game_controller::SkinId(int value) {
    m_skinId = value;
    Prefs::set_int("skinId", value);
}

void game_controller::Gems(int value) {
    m_gems = value;
    Prefs::set_int("Gems", value);
}

void game_controller::Lifes(int value) {
    m_lifes = value;
    Prefs::set_int("Lifes", value);
}

void game_controller::current_level(int value) {
    m_currentLevel = value;
    Prefs::set_int("OpenLevel", value);
}

std::string LegacyScoreKey(int index) {
    return fmt::format("Score{}", index);
}

std::string LegacyStarsKey(int index) {
    return fmt::format("Level.{:03}.StarsCount", index);
}

}  // namespace gb
