/*
 * Gives each saved value a compile-time name, grouped by feature, with no behaviour of its own.
 * The texts are part of the save format: changing one makes the game look under a new key and lose
 * sight of the stored value. Field and text can differ in prefix, spelling or case, so read the
 * text instead of inferring it. variable_system.cpp spells several of these texts as literals, and
 * both places have to stay equal. The pair and list helpers in saved_forms.cpp add a type prefix,
 * so their stored key is longer than the name passed in.
 */
#pragma once
// Names of the saved keys, one text per key. Code names a key by its field; the text is what the store holds.

#include <string_view>

namespace gb {

// Static constexpr members are implicitly inline, so many sources can include this header without
// a separate definition. The compiler does not compare the texts: two fields given the same one
// would build and then overwrite each other's value.
struct KeyData {
    // Player basics
    static constexpr std::string_view keyUserId = "userId";
    // VariableSystem::Coins reads this as an int, 0 when missing, and AddCoin writes the new sum
    // back here.
    static constexpr std::string_view keyCoin = "coin";
    static constexpr std::string_view keyLanguage = "language";
    // VariableSystem::Heart reads 0 when this is missing, so a starting amount has to be written
    // explicitly.
    static constexpr std::string_view keyHeart = "heart";
    // Missing reads as 1 through VariableSystem::LevelMax, so a new player begins at level 1 and
    // not 0.
    static constexpr std::string_view levelMax = "levelMax";
    static constexpr std::string_view keyTotalStar = "totalStarInGame";
    static constexpr std::string_view keyStory = "keyStory";
    // Above 0, VariableSystem::GetNow uses the trusted clock; at 0 or below, the device clock.
    // Missing reads as 1, which makes the trusted clock the default.
    static constexpr std::string_view keyUseCheatTime = "keyUseCheatTime";
    static constexpr std::string_view keySound = "keySound";
    static constexpr std::string_view keyMusic = "keyMusic";
    static constexpr std::string_view keyNotification = "keyNotification";
    // The stored text is "unlimittime", shorter than the field name suggests.
    static constexpr std::string_view keyUnlimitedTime = "unlimittime";
    static constexpr std::string_view keyCombo = "best_combo";
    // A separate slot from keyLanguage: a value written under one is not seen under the other.
    static constexpr std::string_view keyGameLanguage = "GameLanguage";
    static constexpr std::string_view levelCurrent = "levelCurrent";
    static constexpr std::string_view key_time_add_heart = "time_add_heart";
    // Coin spending and free-user rule
    static constexpr std::string_view keyCountSpendCoin = "CountSpendCoin";
    // The number is part of the text, so each of these five keys is a slot of its own and another
    // amount needs another field.
    static constexpr std::string_view keyEventSpendCoin300 = "EventSpendCoin300";
    static constexpr std::string_view keyEventSpendCoin450 = "EventSpendCoin450";
    static constexpr std::string_view keyEventSpendCoin700 = "EventSpendCoin700";
    static constexpr std::string_view keyEventSpendCoin900 = "EventSpendCoin900";
    static constexpr std::string_view keyEventSpendCoin1400 = "EventSpendCoin1400";
    // Differs from keyCoinsSpend only in its ending; dropping "All" would land on that key's
    // value.
    static constexpr std::string_view keyCoinsSpendAll = "keyCoinsSpendAll";
    static constexpr std::string_view keyLevelShowRate = "levelShowRate";
    static constexpr std::string_view keyIsTypeUser = "isTypeUser";
    static constexpr std::string_view keyIsChurnUser = "isChurnUser";
    // Analytics profile
    static constexpr std::string_view KeyDaysActivity = "KeyDaysActivity";
    static constexpr std::string_view KeyIsPayer = "KeyIsPayer";
    static constexpr std::string_view keyCoinsCollect = "keyCoinsCollect";
    static constexpr std::string_view keyCoinsSpend = "keyCoinsSpend";
    static constexpr std::string_view keyPayIndex = "keyPayIndex";
    // Daily gift and calendar
    static constexpr std::string_view keygiftDailyPresent = "keygiftDailyPresent";
    static constexpr std::string_view keyPrevDay = "keyPrevDay";
    // Plain int behind VariableSystem::LoginSecondTimes, 0 when missing.
    static constexpr std::string_view keyLoginSecondTimes = "LoginSecondTimes";
    static constexpr std::string_view keyNormalClaimDailyGift = "NormalClaimDailyGift";
    static constexpr std::string_view keyDailyGiftClaimed = "DailyGiftClaimed";
    // Shop, adverts and VIP
    static constexpr std::string_view keyRemoveAd = "remove_ads";
    // VariableSystem stores 1 for on and -1 for off, and reads a missing key as -1. The spelling
    // "Subcription" is part of the saved text and has to be kept.
    static constexpr std::string_view keySubcriptionRemoveAds = "SubcriptionRemoveAds";
    static constexpr std::string_view keyDayStartSubIAP = "keyDayStartSubIAP";
    static constexpr std::string_view keyDayEndSubIAP = "keyDayEndSubIAP";
    static constexpr std::string_view keyStepShowAdsFull = "StepShowAdsFull";
    static constexpr std::string_view keyNumberClickPackShop = "NumberClickPackShop";
    // Packs
    static constexpr std::string_view keyPackCurrent = "PackCurrent";
    static constexpr std::string_view keyIslandPack = "IslandPack";
    static constexpr std::string_view keySeaPack = "SeaPack";
    static constexpr std::string_view keyOceanPack = "OceanPack";
    static constexpr std::string_view keySuperPack = "SuperPack";
    static constexpr std::string_view keySpecialPack = "SpecialPack";
    static constexpr std::string_view keyCountDownTimePack = "CountDownTimePack";
    // This text starts with "key" and that of keyCountDownTimePack does not, so appending
    // "Special" to the other text does not produce this one.
    static constexpr std::string_view keyCountDownTimePackSpecial = "keyCountDownTimePackSpecial";
    static constexpr std::string_view keyDayOfYearPack = "DayOfYearPack";
    // Pre-level popup and level results
    static constexpr std::string_view keyOpenWatchVideoRewardUIPlayLevel = "OpenWatchVideoRewardUIPlayLevel";
    // The text has a capital L in "InLevel", unlike the field.
    static constexpr std::string_view keyTimesLoseInlevel = "TimesLoseInLevel";
    static constexpr std::string_view keyCountLevelLose = "CountLevelLose";
    static constexpr std::string_view keyCountWatchVideoFreeBooster = "CountWatchVideoFreeBooster";
    // Partners and conversations
    static constexpr std::string_view keyPartner0 = "keyPartner0";
    // Partner numbers start at 0, while the recruit gift boxes start at 1. Code that builds such a
    // text from an index has to begin at the matching number.
    static constexpr std::string_view keyPartner1 = "keyPartner1";
    static constexpr std::string_view keyPartner2 = "keyPartner2";
    static constexpr std::string_view keyPartner3 = "keyPartner3";
    // The numbers have gaps (4, 5, 7, 8, 14, 15, 17, 18) and the second name changes along with
    // them, so a simple counter cannot generate these texts.
    static constexpr std::string_view keyJackAndAlfredSaid4 = "JackAndAlfredSaid4";
    static constexpr std::string_view keyJackAndAlfredSaid5 = "JackAndAlfredSaid5";
    static constexpr std::string_view keyJackAndCurlySaid7 = "JackAndCurlySaid7";
    static constexpr std::string_view keyJackAndCurlySaid8 = "JackAndCurlySaid8";
    static constexpr std::string_view keyJackAndMermewSaid14 = "JackAndMermewSaid14";
    static constexpr std::string_view keyJackAndMermewSaid15 = "JackAndMermewSaid15";
    static constexpr std::string_view keyJackAndArthurSaid17 = "JackAndArthurSaid17";
    static constexpr std::string_view keyJackAndArthurSaid18 = "JackAndArthurSaid18";
    // Social
    static constexpr std::string_view keyDayOfYearLoginFacebook = "DayOfYearLoginFacebook";
    static constexpr std::string_view keyPreDayFbCheck = "PreDayFbCheck";
    // Race tournament
    static constexpr std::string_view keyFlagLevelRaceTournament = "FlagLevelRaceTournament";
    static constexpr std::string_view keyBeginLevelRaceTournament = "BeginLevelRaceTournament";
    static constexpr std::string_view keyDoneRaceTournament = "DoneRaceTournament";
    static constexpr std::string_view keyTimeRaceTournament = "TimeRaceTournament";
    static constexpr std::string_view keyFirstRaceTournament = "FirstRaceTournament";
    // The other tournament texts end in this same word, and only their first part tells them
    // apart. "DoneRaceTournament" and "RaceTournament" are two values.
    static constexpr std::string_view keyRaceTournament = "RaceTournament";
    static constexpr std::string_view keyUserRankRaceTournament = "UserRankRaceTournament";
    static constexpr std::string_view keyArrayNameRaceTournament = "ArrayNameRaceTournament";
    static constexpr std::string_view keyArrayLevelRaceTournament = "ArrayLevelRaceTournament";
    static constexpr std::string_view keyArrayAvatarRaceTournament = "ArrayAvatarRaceTournament";
    // Duel
    static constexpr std::string_view keyPVP = "PersonVersusPerson";
    // A stem and not a complete key for VariableSystem::ListPVPDone, which appends a zero-based
    // index: the first entry is saved as "PersonVersusPersonDone0", the second as
    // "PersonVersusPersonDone1".
    static constexpr std::string_view keyPVPDone = "PersonVersusPersonDone";
    static constexpr std::string_view keyUserNamePvp = "UserNamePvpRandom";
    static constexpr std::string_view keyFbIdPvP = "FbIdPvpRandom";
    // Reminders
    static constexpr std::string_view keyLastWeekPush = "LastWeekPush";
    // Seasonal mode and hero skins
    static constexpr std::string_view keyNoel = "Noel";
    static constexpr std::string_view keyNoelEasterEggsPack = "NoelEasterEggsPack";
    static constexpr std::string_view keyNoelEasterEggsPackDelivered = "NoelEasterEggsPackDelivered";
    static constexpr std::string_view keyNoelGiftPack = "NoelGiftPack";
    static constexpr std::string_view keyNoelGiftPackDelivered = "NoelGiftPackDelivered";
    static constexpr std::string_view keyNoelDayOfYear = "NoelDayOfYear";
    // An int, 0 when missing. The Noel skin has its own on/off key below, so setting one leaves
    // the other as it was.
    static constexpr std::string_view keyHeroSkin = "HeroSkin";
    static constexpr std::string_view keyHeroSkinNoel = "HeroSkinNoel";
    // Daily challenge
    static constexpr std::string_view keyDailyChallengeDayOfYear = "DailyChallengeDayOfYear";
    static constexpr std::string_view keyFirstCreateDailyChallenge = "FirstCreateDailyChallenge";
    // Backs VariableSystem::DailyChallengeReplay as 1 or 0, a link that neither name shows.
    static constexpr std::string_view keyDailyChallengeX3 = "DailyChallengeX3";
    // Missing reads as -2 through VariableSystem, so a saved 0 or -1 can be told from a key that
    // was never written.
    static constexpr std::string_view keyDailyChallenge = "DailyChallenge";
    // Missing reads as -1 here, not the -2 of keyDailyChallenge.
    static constexpr std::string_view keyDailyChallengeLevel = "DailyChallengeLevel";
    // Holds a DailyChallengeRewardType from 0 to 8, or -1 for None, although the enum numbers None
    // as 9.
    static constexpr std::string_view keyDailyChallengeRandom = "DailyChallengeRandom";
    // Recruit friends
    static constexpr std::string_view keyRecruitFriendFirstTime = "RecruitFriendFirstTime";
    static constexpr std::string_view keyRecruitFriendLastTime = "RecruitFriendLastTime";
    // Each box has its own key, numbered 1 to 5, so the state of one can change without rewriting
    // the others.
    static constexpr std::string_view keyRecruitGiftBox1Received = "RecruitGiftBox1Received";
    static constexpr std::string_view keyRecruitGiftBox2Received = "RecruitGiftBox2Received";
    static constexpr std::string_view keyRecruitGiftBox3Received = "RecruitGiftBox3Received";
    static constexpr std::string_view keyRecruitGiftBox4Received = "RecruitGiftBox4Received";
    static constexpr std::string_view keyRecruitGiftBox5Received = "RecruitGiftBox5Received";
    static constexpr std::string_view keyRecruitTimeInit = "RecruitTimeInit";
    static constexpr std::string_view keyNumberFriendAppInstallToLink = "NumberFriendAppInstallToLink";
    // Islands and mini games
    static constexpr std::string_view keyMiniGameMode = "MiniGameMod";
    // The text has a small h in "Lighthouse", as does that of keyGoldLightHouse, while
    // keyLightHouseLevel stores "LightHouseLevel" with a capital. Copy each as it stands.
    static constexpr std::string_view keyTelescopeLightHouse = "TelescopeLighthouse";
    static constexpr std::string_view keyGoldLightHouse = "GoldLighthouse";
    static constexpr std::string_view keySuperSwapForest = "SuperSwapForest";
    static constexpr std::string_view keyGoldForest = "GoldForest";
    static constexpr std::string_view keyUnlimitedTimeCastle = "UnlimitedTimeCastle";
    static constexpr std::string_view keyGoldCastle = "GoldCastle";
    static constexpr std::string_view keyGoldGoldmine = "GoldGoldmine";
    static constexpr std::string_view keyGodseaTurn = "GodseaTurn";
    static constexpr std::string_view keyRainbowTurn = "RainbowTurn";
    static constexpr std::string_view keySuperSwapTurn = "SuperSwapTurn";
    static constexpr std::string_view keyTelescopeTurn = "TelescopeTurn";
    static constexpr std::string_view keyLightHouseLevel = "LightHouseLevel";
    static constexpr std::string_view keyGoldmineLevel = "GoldmineLevel";
    static constexpr std::string_view keyForestLevel = "ForestLevel";
    static constexpr std::string_view keyPlayGroundLevel = "PlayGroundLevel";
    static constexpr std::string_view keyCastleLevel = "CastleLevel";
    static constexpr std::string_view keyBackgroundAddressable = "BackgroundAddressable";
};

}  // namespace gb
