// The feature accessors that are a plain int, flag or text over one key.

#include "data/key_data.h"
#include "data/variable_system.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
// This key text lives here rather than in KeyData. Changing it would leave values already saved
// under the old text unread.
constexpr std::string_view kNoelAddUnlimitedTime = "NoelAddUnlimitedTime";
}

// A missing key reads as 0 and so as false. Start also writes 0 for the four partner keys when
// they are absent, so after a start they exist.
bool VariableSystem::IsPartner0() {
    return Prefs::get_int(KeyData::keyPartner0, 0) > 0;
}
// True is saved as 1 and false as 0, which the getter's test above 0 turns back into the same
// bool. The other flags with a 0 default follow this form unless noted.
void VariableSystem::IsPartner0(bool value) {
    Prefs::set_int(KeyData::keyPartner0, value ? 1 : 0);
}
bool VariableSystem::IsPartner1() {
    return Prefs::get_int(KeyData::keyPartner1, 0) > 0;
}
void VariableSystem::IsPartner1(bool value) {
    Prefs::set_int(KeyData::keyPartner1, value ? 1 : 0);
}
bool VariableSystem::IsPartner2() {
    return Prefs::get_int(KeyData::keyPartner2, 0) > 0;
}
void VariableSystem::IsPartner2(bool value) {
    Prefs::set_int(KeyData::keyPartner2, value ? 1 : 0);
}
// The four partner flags have separate keys, so several can be true at once; setting one does not
// clear the others.
bool VariableSystem::IsPartner3() {
    return Prefs::get_int(KeyData::keyPartner3, 0) > 0;
}
void VariableSystem::IsPartner3(bool value) {
    Prefs::set_int(KeyData::keyPartner3, value ? 1 : 0);
}
// False until the setter stores true, and it stays true across launches because the value lives in
// Prefs and ClearRunState leaves it alone.
bool VariableSystem::IsJackAndAlfredSaid4() {
    return Prefs::get_int(KeyData::keyJackAndAlfredSaid4, 0) > 0;
}
void VariableSystem::IsJackAndAlfredSaid4(bool value) {
    Prefs::set_int(KeyData::keyJackAndAlfredSaid4, value ? 1 : 0);
}
bool VariableSystem::IsJackAndAlfredSaid5() {
    return Prefs::get_int(KeyData::keyJackAndAlfredSaid5, 0) > 0;
}
void VariableSystem::IsJackAndAlfredSaid5(bool value) {
    Prefs::set_int(KeyData::keyJackAndAlfredSaid5, value ? 1 : 0);
}
// Kept apart from the flag ending in 8: marking one as said leaves the other unsaid.
bool VariableSystem::IsJackAndCurlySaid7() {
    return Prefs::get_int(KeyData::keyJackAndCurlySaid7, 0) > 0;
}
void VariableSystem::IsJackAndCurlySaid7(bool value) {
    Prefs::set_int(KeyData::keyJackAndCurlySaid7, value ? 1 : 0);
}
bool VariableSystem::IsJackAndCurlySaid8() {
    return Prefs::get_int(KeyData::keyJackAndCurlySaid8, 0) > 0;
}
void VariableSystem::IsJackAndCurlySaid8(bool value) {
    Prefs::set_int(KeyData::keyJackAndCurlySaid8, value ? 1 : 0);
}
bool VariableSystem::IsJackAndMermewSaid14() {
    return Prefs::get_int(KeyData::keyJackAndMermewSaid14, 0) > 0;
}
void VariableSystem::IsJackAndMermewSaid14(bool value) {
    Prefs::set_int(KeyData::keyJackAndMermewSaid14, value ? 1 : 0);
}
bool VariableSystem::IsJackAndMermewSaid15() {
    return Prefs::get_int(KeyData::keyJackAndMermewSaid15, 0) > 0;
}
void VariableSystem::IsJackAndMermewSaid15(bool value) {
    Prefs::set_int(KeyData::keyJackAndMermewSaid15, value ? 1 : 0);
}
bool VariableSystem::IsJackAndArthurSaid17() {
    return Prefs::get_int(KeyData::keyJackAndArthurSaid17, 0) > 0;
}
void VariableSystem::IsJackAndArthurSaid17(bool value) {
    Prefs::set_int(KeyData::keyJackAndArthurSaid17, value ? 1 : 0);
}
bool VariableSystem::IsJackAndArthurSaid18() {
    return Prefs::get_int(KeyData::keyJackAndArthurSaid18, 0) > 0;
}
void VariableSystem::IsJackAndArthurSaid18(bool value) {
    Prefs::set_int(KeyData::keyJackAndArthurSaid18, value ? 1 : 0);
}
// CheckPackBought treats any number above 0 as bought, and RandomThreePack offers the pack only
// while this is 0 or less.
int VariableSystem::IslandPack() {
    return Prefs::get_int(KeyData::keyIslandPack, 0);
}
// The number replaces the old one and is not clamped. To count a further purchase the caller must
// read, add and write; storing 0 makes the pack a candidate for RandomThreePack again.
void VariableSystem::IslandPack(int value) {
    Prefs::set_int(KeyData::keyIslandPack, value);
}
int VariableSystem::SeaPack() {
    return Prefs::get_int(KeyData::keySeaPack, 0);
}
void VariableSystem::SeaPack(int value) {
    Prefs::set_int(KeyData::keySeaPack, value);
}
// Third of the three numbers RandomThreePack reads. Once all three are above 0 it has no candidate
// and returns None.
int VariableSystem::OceanPack() {
    return Prefs::get_int(KeyData::keyOceanPack, 0);
}
void VariableSystem::OceanPack(int value) {
    Prefs::set_int(KeyData::keyOceanPack, value);
}
// One number serves the rainbow, dragon, show-more-way and three-ball specials, so CheckPackBought
// cannot tell which of them was bought.
int VariableSystem::SpecialPack() {
    return Prefs::get_int(KeyData::keySpecialPack, 0);
}
void VariableSystem::SpecialPack(int value) {
    Prefs::set_int(KeyData::keySpecialPack, value);
}
// Falls back to -1 rather than 0, a value no day of the year has, so before the first write
// CheckANewDayPack finds a difference from any real day.
int VariableSystem::DayOfYearPack() {
    return Prefs::get_int(KeyData::keyDayOfYearPack, -1);
}
// Storing today's DayOfYear is what makes CheckANewDayPack return false for the rest of the day.
void VariableSystem::DayOfYearPack(int value) {
    Prefs::set_int(KeyData::keyDayOfYearPack, value);
}
// Tests for anything but 0, unlike the flags that test above 0: a stored -1 would read as true
// here. Do not save -1 for false under this key.
bool VariableSystem::isRemoveAd() {
    return Prefs::get_int(KeyData::keyRemoveAd, 0) != 0;
}
void VariableSystem::isRemoveAd(bool value) {
    Prefs::set_int(KeyData::keyRemoveAd, value ? 1 : 0);
}
// Held apart from isRemoveAd, and neither setter updates the other. Code that needs to know
// whether ads are removed for either reason must read both.
bool VariableSystem::IsSubcriptionRemoveAds() {
    return Prefs::get_int(KeyData::keySubcriptionRemoveAds, -1) > 0;
}
// False is saved as -1, the same value the getter uses for a missing key, so a cleared flag and
// one never written read alike.
void VariableSystem::IsSubcriptionRemoveAds(bool value) {
    Prefs::set_int(KeyData::keySubcriptionRemoveAds, value ? 1 : -1);
}
// A result of -1 means no step has been stored, which keeps it distinct from a stored step 0.
int VariableSystem::StepShowAdsFull() {
    return Prefs::get_int(KeyData::keyStepShowAdsFull, -1);
}
void VariableSystem::StepShowAdsFull(int value) {
    Prefs::set_int(KeyData::keyStepShowAdsFull, value);
}
int VariableSystem::NumberClickPackShop() {
    return Prefs::get_int(KeyData::keyNumberClickPackShop, 0);
}
// Stores the given total and adds nothing itself; to count one more click, pass the current number
// plus 1.
void VariableSystem::NumberClickPackShop(int value) {
    Prefs::set_int(KeyData::keyNumberClickPackShop, value);
}
// The -1 fallback matches no real day, so a player with no stored login day is never taken for one
// who logged in today.
int VariableSystem::DayOfYearLoginFacebook() {
    return Prefs::get_int(KeyData::keyDayOfYearLoginFacebook, -1);
}
void VariableSystem::DayOfYearLoginFacebook(int value) {
    Prefs::set_int(KeyData::keyDayOfYearLoginFacebook, value);
}
// Reads 23 until a level is stored. BeginLevelRaceTournament has the same fallback under its own
// key, so the two start equal but move separately; change both fallbacks together if they are to
// stay equal.
int VariableSystem::RaceTournamentFlagLevel() {
    return Prefs::get_int(KeyData::keyFlagLevelRaceTournament, 23);
}
void VariableSystem::RaceTournamentFlagLevel(int value) {
    Prefs::set_int(KeyData::keyFlagLevelRaceTournament, value);
}
int VariableSystem::BeginLevelRaceTournament() {
    return Prefs::get_int(KeyData::keyBeginLevelRaceTournament, 23);
}
// Moves only the begin level. The flag level keeps its own value and has to be set by a separate
// call.
void VariableSystem::BeginLevelRaceTournament(int value) {
    Prefs::set_int(KeyData::keyBeginLevelRaceTournament, value);
}
bool VariableSystem::IsDoneRaceTournament() {
    return Prefs::get_int(KeyData::keyDoneRaceTournament, 0) > 0;
}
void VariableSystem::IsDoneRaceTournament(bool value) {
    Prefs::set_int(KeyData::keyDoneRaceTournament, value ? 1 : 0);
}
// Stored the other way round: a missing key reads as 0, and 0 or less means true. A new save
// therefore answers true until the setter is given false.
bool VariableSystem::FirstRaceTournament() {
    return Prefs::get_int(KeyData::keyFirstRaceTournament, 0) <= 0;
}
// True saves 0 and false saves 1. Writing the usual 1 for true here would make the getter answer
// the opposite.
void VariableSystem::FirstRaceTournament(bool value) {
    Prefs::set_int(KeyData::keyFirstRaceTournament, value ? 0 : 1);
}
int VariableSystem::RaceTournament() {
    return Prefs::get_int(KeyData::keyRaceTournament, 0);
}
void VariableSystem::RaceTournament(int value) {
    Prefs::set_int(KeyData::keyRaceTournament, value);
}
// A missing rank reads as 0, so the result alone does not tell an unwritten rank from a stored 0.
int VariableSystem::UserRankRaceTournament() {
    return Prefs::get_int(KeyData::keyUserRankRaceTournament, 0);
}
// The rank is saved as given, with no range check, and IsDoneRaceTournament is not changed with
// it.
void VariableSystem::UserRankRaceTournament(int value) {
    Prefs::set_int(KeyData::keyUserRankRaceTournament, value);
}
bool VariableSystem::IsPVP() {
    return Prefs::get_int(KeyData::keyPVP, 0) > 0;
}
void VariableSystem::IsPVP(bool value) {
    Prefs::set_int(KeyData::keyPVP, value ? 1 : 0);
}
bool VariableSystem::IsLastWeekPush() {
    return Prefs::get_int(KeyData::keyLastWeekPush, 0) > 0;
}
void VariableSystem::IsLastWeekPush(bool value) {
    Prefs::set_int(KeyData::keyLastWeekPush, value ? 1 : 0);
}
// Uses the local key constant, as its setter does; both must keep the same one or saved time would
// not be found.
int VariableSystem::NoelAddUnlimitedTime() {
    return Prefs::get_int(kNoelAddUnlimitedTime, 0);
}
// Only records the number. It does not lengthen the unlimited time itself, which is the work of
// AddUnlimitedTime.
void VariableSystem::NoelAddUnlimitedTime(int value) {
    Prefs::set_int(kNoelAddUnlimitedTime, value);
}
// Start writes 0 under this key on every launch, so true lasts only from a call to the setter
// until the next start.
bool VariableSystem::IsNoel() {
    return Prefs::get_int(KeyData::keyNoel, 0) > 0;
}
// Must be called after Start, since an earlier true would be overwritten by write_missing_keys.
void VariableSystem::IsNoel(bool value) {
    Prefs::set_int(KeyData::keyNoel, value ? 1 : 0);
}
// Holds the pack's number only; whether it was handed over is kept in NoelEasterEggsPackDelivered
// under another key.
int VariableSystem::NoelEasterEggsPack() {
    return Prefs::get_int(KeyData::keyNoelEasterEggsPack, 0);
}
void VariableSystem::NoelEasterEggsPack(int value) {
    Prefs::set_int(KeyData::keyNoelEasterEggsPack, value);
}
int VariableSystem::NoelGiftPack() {
    return Prefs::get_int(KeyData::keyNoelGiftPack, 0);
}
// Leaves NoelGiftPackDelivered as it was, so a caller that records a new pack must also set that
// flag if it has to be false again.
void VariableSystem::NoelGiftPack(int value) {
    Prefs::set_int(KeyData::keyNoelGiftPack, value);
}
bool VariableSystem::NoelEasterEggsPackDelivered() {
    return Prefs::get_int(KeyData::keyNoelEasterEggsPackDelivered, 0) > 0;
}
// Changes the delivered flag alone; the pack number stays, so both facts can be read afterwards.
void VariableSystem::NoelEasterEggsPackDelivered(bool value) {
    Prefs::set_int(KeyData::keyNoelEasterEggsPackDelivered, value ? 1 : 0);
}
bool VariableSystem::NoelGiftPackDelivered() {
    return Prefs::get_int(KeyData::keyNoelGiftPackDelivered, 0) > 0;
}
void VariableSystem::NoelGiftPackDelivered(bool value) {
    Prefs::set_int(KeyData::keyNoelGiftPackDelivered, value ? 1 : 0);
}
// Starts at -1, so a comparison with any real day of the year fails until a day has been stored.
int VariableSystem::NoelDayOfYear() {
    return Prefs::get_int(KeyData::keyNoelDayOfYear, -1);
}
void VariableSystem::NoelDayOfYear(int value) {
    Prefs::set_int(KeyData::keyNoelDayOfYear, value);
}
// Falls back to 0, so a save without a choice and one with a stored 0 give the same skin number.
int VariableSystem::HeroSkin() {
    return Prefs::get_int(KeyData::keyHeroSkin, 0);
}
void VariableSystem::HeroSkin(int value) {
    Prefs::set_int(KeyData::keyHeroSkin, value);
}
// A flag beside the HeroSkin number, not a value of it: turning it on or off leaves the stored
// skin number untouched.
bool VariableSystem::HeroNoelSkin() {
    return Prefs::get_int(KeyData::keyHeroSkinNoel, 0) > 0;
}
void VariableSystem::HeroNoelSkin(bool value) {
    Prefs::set_int(KeyData::keyHeroSkinNoel, value ? 1 : 0);
}
int VariableSystem::LoginSecondTimes() {
    return Prefs::get_int(KeyData::keyLoginSecondTimes, 0);
}
void VariableSystem::LoginSecondTimes(int value) {
    Prefs::set_int(KeyData::keyLoginSecondTimes, value);
}
// Separate from IsDailyGiftClaimed. Setting one does not imply the other, and neither is reset
// here when the day changes, so the caller must do that.
bool VariableSystem::IsNormalClaimDailyGift() {
    return Prefs::get_int(KeyData::keyNormalClaimDailyGift, 0) > 0;
}
void VariableSystem::IsNormalClaimDailyGift(bool value) {
    Prefs::set_int(KeyData::keyNormalClaimDailyGift, value ? 1 : 0);
}
bool VariableSystem::IsDailyGiftClaimed() {
    return Prefs::get_int(KeyData::keyDailyGiftClaimed, 0) > 0;
}
void VariableSystem::IsDailyGiftClaimed(bool value) {
    Prefs::set_int(KeyData::keyDailyGiftClaimed, value ? 1 : 0);
}
// Starts as false, since a missing key reads as -1. This is the reverse of FirstRaceTournament,
// which starts as true.
bool VariableSystem::FirstCreateDailyChallenge() {
    return Prefs::get_int(KeyData::keyFirstCreateDailyChallenge, -1) > 0;
}
void VariableSystem::FirstCreateDailyChallenge(bool value) {
    Prefs::set_int(KeyData::keyFirstCreateDailyChallenge, value ? 1 : -1);
}
// The value is kept under keyDailyChallengeX3, whose name differs from the accessor's; look for
// that key when tracing the saved value.
bool VariableSystem::DailyChallengeReplay() {
    return Prefs::get_int(KeyData::keyDailyChallengeX3, 0) > 0;
}
void VariableSystem::DailyChallengeReplay(bool value) {
    Prefs::set_int(KeyData::keyDailyChallengeX3, value ? 1 : 0);
}
// The fallback is -2, while DailyChallengeLevel uses -1. Code that tests for an unwritten value
// must use the right one for each.
int VariableSystem::DailyChallenge() {
    return Prefs::get_int(KeyData::keyDailyChallenge, -2);
}
void VariableSystem::DailyChallenge(int value) {
    Prefs::set_int(KeyData::keyDailyChallenge, value);
}
// Gives -1 until a level is stored, so a result of -1 must not be used as an index.
int VariableSystem::DailyChallengeLevel() {
    return Prefs::get_int(KeyData::keyDailyChallengeLevel, -1);
}
void VariableSystem::DailyChallengeLevel(int value) {
    Prefs::set_int(KeyData::keyDailyChallengeLevel, value);
}
// Just the saved total: reading or writing it does not set any of the EventSpendCoin flags, which
// the caller has to handle.
int VariableSystem::CountSpendCoin() {
    return Prefs::get_int(KeyData::keyCountSpendCoin, 0);
}
// Overwrites the total. To record 50 coins spent on top of 250, the caller passes 300.
void VariableSystem::CountSpendCoin(int value) {
    Prefs::set_int(KeyData::keyCountSpendCoin, value);
}
// Each of the five thresholds has its own flag and key, so a jump past several at once needs each
// one set by its own call.
bool VariableSystem::EventSpendCoin300() {
    return Prefs::get_int(KeyData::keyEventSpendCoin300, -1) > 0;
}
// Stores 1 or -1. The getter tests above 0, so -1, a missing key and a 0 all read as false.
void VariableSystem::EventSpendCoin300(bool value) {
    Prefs::set_int(KeyData::keyEventSpendCoin300, value ? 1 : -1);
}
bool VariableSystem::EventSpendCoin450() {
    return Prefs::get_int(KeyData::keyEventSpendCoin450, -1) > 0;
}
void VariableSystem::EventSpendCoin450(bool value) {
    Prefs::set_int(KeyData::keyEventSpendCoin450, value ? 1 : -1);
}
bool VariableSystem::EventSpendCoin700() {
    return Prefs::get_int(KeyData::keyEventSpendCoin700, -1) > 0;
}
void VariableSystem::EventSpendCoin700(bool value) {
    Prefs::set_int(KeyData::keyEventSpendCoin700, value ? 1 : -1);
}
bool VariableSystem::EventSpendCoin900() {
    return Prefs::get_int(KeyData::keyEventSpendCoin900, -1) > 0;
}
void VariableSystem::EventSpendCoin900(bool value) {
    Prefs::set_int(KeyData::keyEventSpendCoin900, value ? 1 : -1);
}
// Setting this highest threshold does not set the four lower ones.
bool VariableSystem::EventSpendCoin1400() {
    return Prefs::get_int(KeyData::keyEventSpendCoin1400, -1) > 0;
}
void VariableSystem::EventSpendCoin1400(bool value) {
    Prefs::set_int(KeyData::keyEventSpendCoin1400, value ? 1 : -1);
}
// Returns the saved text unparsed; a caller that needs a time must convert it and cope with text
// that does not convert.
std::string VariableSystem::RecruitFriendFirstTime() {
    return Prefs::get_text(KeyData::keyRecruitFriendFirstTime);
}
// Saves the text as given with no check of its form, so writer and reader must agree on one
// format.
void VariableSystem::RecruitFriendFirstTime(std::string_view value) {
    Prefs::set_text(KeyData::keyRecruitFriendFirstTime, value);
}
std::string VariableSystem::RecruitFriendLastTime() {
    return Prefs::get_text(KeyData::keyRecruitFriendLastTime);
}
// Replaces only the last time; the first time stays under its own key until its own setter is
// called.
void VariableSystem::RecruitFriendLastTime(std::string_view value) {
    Prefs::set_text(KeyData::keyRecruitFriendLastTime, value);
}
int VariableSystem::FriendNumberAppInstallToLink() {
    return Prefs::get_int(KeyData::keyNumberFriendAppInstallToLink, 0);
}
// Takes the full number, not an increase, and leaves the gift box flags as they are.
void VariableSystem::FriendNumberAppInstallToLink(int value) {
    Prefs::set_int(KeyData::keyNumberFriendAppInstallToLink, value);
}
// One flag for each of the five boxes, with nothing here enforcing an order: box 3 can be received
// while box 1 is not.
bool VariableSystem::RecruitGiftBox1Received() {
    return Prefs::get_int(KeyData::keyRecruitGiftBox1Received, 0) > 0;
}
void VariableSystem::RecruitGiftBox1Received(bool value) {
    Prefs::set_int(KeyData::keyRecruitGiftBox1Received, value ? 1 : 0);
}
bool VariableSystem::RecruitGiftBox2Received() {
    return Prefs::get_int(KeyData::keyRecruitGiftBox2Received, 0) > 0;
}
void VariableSystem::RecruitGiftBox2Received(bool value) {
    Prefs::set_int(KeyData::keyRecruitGiftBox2Received, value ? 1 : 0);
}
bool VariableSystem::RecruitGiftBox3Received() {
    return Prefs::get_int(KeyData::keyRecruitGiftBox3Received, 0) > 0;
}
void VariableSystem::RecruitGiftBox3Received(bool value) {
    Prefs::set_int(KeyData::keyRecruitGiftBox3Received, value ? 1 : 0);
}
bool VariableSystem::RecruitGiftBox4Received() {
    return Prefs::get_int(KeyData::keyRecruitGiftBox4Received, 0) > 0;
}
void VariableSystem::RecruitGiftBox4Received(bool value) {
    Prefs::set_int(KeyData::keyRecruitGiftBox4Received, value ? 1 : 0);
}
bool VariableSystem::RecruitGiftBox5Received() {
    return Prefs::get_int(KeyData::keyRecruitGiftBox5Received, 0) > 0;
}
void VariableSystem::RecruitGiftBox5Received(bool value) {
    Prefs::set_int(KeyData::keyRecruitGiftBox5Received, value ? 1 : 0);
}
// The five building levels work alike: 0 until stored, and no upper bound applied on reading or
// writing.
int VariableSystem::LightHouseLevel() {
    return Prefs::get_int(KeyData::keyLightHouseLevel, 0);
}
void VariableSystem::LightHouseLevel(int value) {
    Prefs::set_int(KeyData::keyLightHouseLevel, value);
}
int VariableSystem::GoldmineLevel() {
    return Prefs::get_int(KeyData::keyGoldmineLevel, 0);
}
void VariableSystem::GoldmineLevel(int value) {
    Prefs::set_int(KeyData::keyGoldmineLevel, value);
}
int VariableSystem::ForestLevel() {
    return Prefs::get_int(KeyData::keyForestLevel, 0);
}
// Saves the level alone. SuperSwapForest and GoldForest have their own keys and do not follow a
// change of level.
void VariableSystem::ForestLevel(int value) {
    Prefs::set_int(KeyData::keyForestLevel, value);
}
int VariableSystem::PlayGroundLevel() {
    return Prefs::get_int(KeyData::keyPlayGroundLevel, 0);
}
void VariableSystem::PlayGroundLevel(int value) {
    Prefs::set_int(KeyData::keyPlayGroundLevel, value);
}
int VariableSystem::CastleLevel() {
    return Prefs::get_int(KeyData::keyCastleLevel, 0);
}
void VariableSystem::CastleLevel(int value) {
    Prefs::set_int(KeyData::keyCastleLevel, value);
}
// The key's name spells LightHouse with a capital H while the accessor does not, which matters
// when searching for it.
int VariableSystem::TelescopeLighthouse() {
    return Prefs::get_int(KeyData::keyTelescopeLightHouse, 0);
}
void VariableSystem::TelescopeLighthouse(int value) {
    Prefs::set_int(KeyData::keyTelescopeLightHouse, value);
}
int VariableSystem::GoldLighthouse() {
    return Prefs::get_int(KeyData::keyGoldLightHouse, 0);
}
void VariableSystem::GoldLighthouse(int value) {
    Prefs::set_int(KeyData::keyGoldLightHouse, value);
}
int VariableSystem::SuperSwapForest() {
    return Prefs::get_int(KeyData::keySuperSwapForest, 0);
}
void VariableSystem::SuperSwapForest(int value) {
    Prefs::set_int(KeyData::keySuperSwapForest, value);
}
int VariableSystem::GoldForest() {
    return Prefs::get_int(KeyData::keyGoldForest, 0);
}
void VariableSystem::GoldForest(int value) {
    Prefs::set_int(KeyData::keyGoldForest, value);
}
// A stored number only, 0 when missing; reading it does not start or extend unlimited time.
int VariableSystem::UnlimitedTimeCastle() {
    return Prefs::get_int(KeyData::keyUnlimitedTimeCastle, 0);
}
void VariableSystem::UnlimitedTimeCastle(int value) {
    Prefs::set_int(KeyData::keyUnlimitedTimeCastle, value);
}
int VariableSystem::GoldCastle() {
    return Prefs::get_int(KeyData::keyGoldCastle, 0);
}
void VariableSystem::GoldCastle(int value) {
    Prefs::set_int(KeyData::keyGoldCastle, value);
}
// Gold is kept separately for the lighthouse, forest, castle and goldmine, so there is no shared
// total to update.
int VariableSystem::GoldGoldmine() {
    return Prefs::get_int(KeyData::keyGoldGoldmine, 0);
}
void VariableSystem::GoldGoldmine(int value) {
    Prefs::set_int(KeyData::keyGoldGoldmine, value);
}
// Plain text with no check against known modes, so a caller has to handle a value it does not
// recognise.
std::string VariableSystem::MiniGameMode() {
    return Prefs::get_text(KeyData::keyMiniGameMode);
}
void VariableSystem::MiniGameMode(std::string_view value) {
    Prefs::set_text(KeyData::keyMiniGameMode, value);
}
// Tells what was recorded, perhaps in an earlier run, and not whether the background is in memory
// now: the flag survives a restart.
bool VariableSystem::BackgroundAddressableLoaded() {
    return Prefs::get_int(KeyData::keyBackgroundAddressable, 0) > 0;
}
void VariableSystem::BackgroundAddressableLoaded(bool value) {
    Prefs::set_int(KeyData::keyBackgroundAddressable, value ? 1 : 0);
}

}  // namespace gb
