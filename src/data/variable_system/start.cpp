/*
 * Fills the player state from Prefs at launch, clears it from memory, and saves the language.
 * Start first sets the fixed limits and seeds absent keys, then loads the saved values, and only
 * then decides on the first-launch grant. ClearRunState touches memory only, so the save survives
 * and a later Start can load it again.
 */
#include "data/key_data.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "data/variable_system/saved_keys.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr int kLevelCount = 1210;
constexpr int kRaceTableSize = 40;
constexpr int kFirstLaunchCoins = 50;
constexpr std::string_view kFirstLanguage = "English";
constexpr std::string_view kStorePageSetting = "links.store_page";

void write_missing_keys() {
    Prefs::set_int(KeyData::keyNoel, 0);  // the seasonal mode is off after every start
    // Seeded only when absent, so an existing pair is kept; the same holds for the keys below.
    if (!saved::HasPair(KeyData::keySuperPack)) saved::SetPair(KeyData::keySuperPack, {0, 0});
    for (auto key : {KeyData::keyPartner0, KeyData::keyPartner1, KeyData::keyPartner2, KeyData::keyPartner3})
        if (!Prefs::has(key)) Prefs::set_int(key, 0);
    if (!Prefs::has(KeyData::keyUseCheatTime)) Prefs::set_int(KeyData::keyUseCheatTime, 1);
}

void load_switches() {
    VariableSystem::isMusic = saved::GetSwitch(KeyData::keyMusic);
    VariableSystem::isSound = saved::GetSwitch(KeyData::keySound);
    VariableSystem::isEnableNotify = saved::GetSwitch(KeyData::keyNotification);
}

// Whether the game was launched on this save before. A marker saved as another kind is damaged, yet it tells of an
// earlier launch: it is written again rather than the first-launch grant given twice.
bool launched_before() {
    const auto marker = Prefs::get(player_keys::kLaunched);
    if (!marker) return false;
    // A readable marker of 0 counts as not launched, just like a missing one.
    if (const auto* launched = std::get_if<int32_t>(&*marker)) return *launched != 0;
    log::error("saved value {} cannot be read; it is written again, as the game was launched before",
               player_keys::kLaunched);
    Prefs::set_int(player_keys::kLaunched, 1);
    return true;
}

void load_language_and_grant() {
    // The fallback applies when no language is saved. On a first launch it is also written below;
    // otherwise it reaches the save through SaveData.
    VariableSystem::language = Prefs::get_text(KeyData::keyLanguage, kFirstLanguage);
    if (launched_before()) return;
    VariableSystem::AddCoin(kFirstLaunchCoins);
    // Adding the maximum fills the lives, as AddHeart caps the sum.
    VariableSystem::AddHeart(VariableSystem::maxOfHeart);
    Prefs::set_text(KeyData::keyLanguage, VariableSystem::language);
    // With the marker stored, later starts return early and skip the grant.
    Prefs::set_int(player_keys::kLaunched, 1);
}
}  // namespace

void VariableSystem::Start() {
    devMode = false;
    racerTournamentLimit = kRaceTableSize;
    levelLimited = kLevelCount;
    linkGame = Settings::text(kStorePageSetting);
    write_missing_keys();

    // Each setter stores back the value just read, so the member is filled and the key exists
    // afterwards.
    IdStory(Prefs::get_int(KeyData::keyStory));
    Coins(Prefs::get_int(KeyData::keyCoin));
    HighScore(Prefs::get_int(player_keys::kHighScore));
    Vip(Prefs::get_int(player_keys::kVip));
    Heart(Prefs::get_int(KeyData::keyHeart));
    load_switches();
    ReloadBoosts();
    // Must follow the loading of Coins and Heart: the grant adds to those values, and loading them
    // afterwards would no longer start from the saved state.
    load_language_and_grant();

    DateOfExit = Prefs::get_text(player_keys::kDateOfExit);
    RestLifeTimer = Prefs::get_float(player_keys::kRestLifeTimer);
    UserId(Prefs::get_text(KeyData::keyUserId));
    LevelMax(Prefs::get_int(KeyData::levelMax, 1));
    // Play begins at the highest level reached, which is 1 on a new save, so LevelMax has to be
    // loaded first.
    levelCurrent = LevelMax();
    CountMatchShowAds(Prefs::get_int(player_keys::kCountMatchShowAds));
}

void VariableSystem::ClearRunState() {
    devMode = false;
    language.clear();
    linkGame.clear();
    isLogSessionStart = false;
    indexNewGame = 0;
    levelLimited = racerTournamentLimit = 0;  // "not loaded yet"
    levelCurrent = 0;
    isWinningMatch = isLimitedTime = false;
    RestLifeTimer = 0;
    DateOfExit.clear();
    isSound = isMusic = isEnableNotify = true;
    KeepPop = false;
    TargetCounter = 0;
    isHaveBottomItem = false;
    async.reset();
    NumberOfTimesPlayLevel = 0;
    for (int* stock : {&ThreeBallsBoost, &FiveBallsBoost, &TenBallsBoost, &ShowMoreWay, &ShowThreeBall, &LockDevil,
                       &LockDead, &rainbow, &dragon, &LocksubHolo})
        *stock = 0;
    for (bool* chosen : {&IsUseThreeBalls, &IsUseShowMoreWay, &IsUseThreeBallsBoost, &IsUseLockDevil, &IsUseLockDead,
                         &IsUseLockHolo, &IsUseThreeBallsFree, &IsUseShowMoreWayFree, &IsUseThreeBallsBoostFree,
                         &IsUseLockDevilFree, &IsUseLockDeadFree, &IsUseLockHoloFree})
        *chosen = false;
    // Members are assigned directly because the setters would also write these zeros to Prefs and
    // wipe the player's progress.
    m_coins = m_heart = m_levelMax = m_highScore = m_idStory = m_vip = m_countMatchShowAds = 0;
    m_userId.clear();
}

// Call this before ClearRunState, which empties the language; afterwards an empty text would be
// saved.
void VariableSystem::SaveData() {
    Prefs::set_text(KeyData::keyLanguage, language);
}

}  // namespace gb
