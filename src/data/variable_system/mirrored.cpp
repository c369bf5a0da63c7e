/*
 * Reads and writes the player's main numbers and user id. Apart from the stars, which go to Prefs
 * on each call, getters answer from a member and setters update that member and the saved value
 * together. Start must therefore run first to fill the members, and assigning a member directly
 * would leave the save behind.
 */
#include <cstdlib>

#include "data/key_data.h"
#include "data/variable_system.h"
#include "data/variable_system/saved_keys.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"

namespace gb {

int VariableSystem::TotalStar() {
    return Prefs::get_int(KeyData::keyTotalStar);
}
void VariableSystem::TotalStar(int value) {
    Prefs::set_int(KeyData::keyTotalStar, value);
}
// The sign is dropped, so -3 adds 3 stars just as 3 does.
void VariableSystem::AddStar(int _value) {
    TotalStar(TotalStar() + std::abs(_value));
}
void VariableSystem::SpendStar(int _value) {
    // Stops at 0: spending 8 of 5 stars leaves 0, not -3.
    TotalStar(std::max(0, TotalStar() - std::abs(_value)));
    log::debug("===========> Spend star= {}/ total star= {}", std::abs(_value), TotalStar());
}

int VariableSystem::LevelMax() {
    return m_levelMax;
}
void VariableSystem::LevelMax(int value) {
    m_levelMax = value;
    Prefs::set_int(KeyData::levelMax, value);
}

int VariableSystem::HighScore() {
    return m_highScore;
}
void VariableSystem::HighScore(int value) {
    m_highScore = value;
    Prefs::set_int(player_keys::kHighScore, value);
}

int VariableSystem::IdStory() {
    return m_idStory;
}
void VariableSystem::IdStory(int value) {
    m_idStory = value;
    Prefs::set_int(KeyData::keyStory, value);
}

const std::string& VariableSystem::UserId() {
    return m_userId;
}
void VariableSystem::UserId(std::string_view value) {
    m_userId = value;
    Prefs::set_text(KeyData::keyUserId, value);
    // Flushed at once, unlike the other values here.
    Prefs::flush();
}

int VariableSystem::Vip() {
    return m_vip;
}
void VariableSystem::Vip(int value) {
    m_vip = value;
    Prefs::set_int(player_keys::kVip, value);
}

int VariableSystem::CountMatchShowAds() {
    return m_countMatchShowAds;
}
void VariableSystem::CountMatchShowAds(int value) {
    m_countMatchShowAds = value;
    Prefs::set_int(player_keys::kCountMatchShowAds, value);
}

}  // namespace gb
