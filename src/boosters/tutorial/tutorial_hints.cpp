// Which hint each tutorial turn shows: by level, the turn's position in the script and its text key.

#include <array>

#include "boosters/tutorial/tutorial_factory.h"

namespace gb {

namespace {
// One row ties a level and a turn position to a text key. Positions count from 0 through the whole
// turn list, including turns that show no table, so a level's rows may skip numbers. Level 5 has
// rows for 0, 2 and 3.
struct Hint {
    int level;
    int position;
    Key key;
};

// The array takes its size from the rows, so a hint is added by adding a row. A pair should appear
// once, because the search stops at the first match. A row has an effect only when the level's
// script has a turn with a table at that position, since that is when the reader asks for a hint.
// The levels here are the ones TutorialManager::LevelHasTutorial accepts, so a new tutorial level
// needs an entry in both places, besides its script.
constexpr std::array kHints{
    Hint{1, 0, Key::Match3BubblesOfTheSameColorToPop},
    Hint{1, 1, Key::HoldToAnim},
    Hint{2, 0, Key::RescueAllTheBabyCatsToWin},
    Hint{3, 0, Key::TapHereToSwitchBubbles},
    Hint{4, 0, Key::BounceOffWallsToMakeSkillShoot},
    Hint{5, 0, Key::LetMeetRedAlfredHeLovesDynamitesSo},
    Hint{5, 2, Key::TapTheDynamiteToCallRedAlfred},
    Hint{5, 3, Key::DynamiteBubbleExplodesWhenItLands},
    Hint{6, 0, Key::DynamiteBubbleExplodesWhenPopped},
    Hint{7, 0, Key::TapToAnEmptyDynamiteToFillItInstantly},
    Hint{7, 1, Key::YouCanRefillDynamiteWithCoins},
    Hint{8, 0, Key::LetMeetGreenCurlySheLovesPlantsHerSeaweed},
    Hint{8, 2, Key::TapTheSeaweedToSummonGreenCurly},
    Hint{9, 0, Key::TheSeaweedClearsBubblesWhenPopped},
    Hint{10, 1, Key::CombineSpecialItemsToCreateAComboBlast},
    Hint{10, 2, Key::ComboBlastsPopMoreBubbles},
    Hint{11, 0, Key::MetalBubblesCannotBeMatchedDrop},
    Hint{12, 0, Key::RainbowBubbleCanBeMatchedWithAnyColor},
    Hint{12, 1, Key::UseRainbowBubblesAsMuchAsYouWantForThisLevel},
    Hint{13, 0, Key::TheTelescopeGivesYouMorePrecise},
    Hint{13, 1, Key::TapHereToTurnOnYourTheTelescope},
    Hint{14, 0, Key::SuperSwapLetsYouSeeTheNext3},
    Hint{14, 1, Key::TapHereToUseYourSuperSwap},
    Hint{15, 0, Key::LetMeetBlueMermewSheLovesSeaAndWaterHer},
    Hint{15, 2, Key::PressTheTideToSummonBlueMermew},
    Hint{16, 0, Key::TheTideWashesEntireRowOfBubblesWhenPopped},
    Hint{17, 0, Key::TheMoreSpecialItemsYouCombineTheBiggerTheBlast},
    Hint{17, 2, Key::CombineSpecialItemsToCreateASuperComboBlast},
    Hint{18, 0, Key::LetMeetGoldenArThurHeOwnsAMiraculous},
    Hint{18, 2, Key::TapTheTridentToSummonGoldenArthur},
    Hint{20, 0, Key::CombineAllSpecialItemsToCreateAnUltraComboBlast},
    Hint{20, 2, Key::CombineAll4SpecialItemsToSummonThePoseidon},
    Hint{21, 0, Key::PopBubblesNextToIceToRevealMore},
    Hint{22, 0, Key::UnleashThePoseidonBubbleToDestroy11BubbleRows},
    Hint{22, 1, Key::UsePoseidonBubblesAsMuchAsyouWantOnThisLevel},
    Hint{31, 0, Key::AvoidSpikeBubblesTheyWillPopAnyUnmatchedBubblesThatTouchThem},
    Hint{41, 0, Key::BumperBubblesBounceAwayBubblesThatComeTheirWay},
    Hint{51, 0, Key::TheMorphBubblesChangesColorEveryMove},
    Hint{61, 0, Key::PopTheBubbleWithTheLockOnItToBreakTheChain},
    Hint{61, 1, Key::RememberToUseLanternsTheyCanHelpYouBreakLocks},
    Hint{71, 0, Key::DontPopTheBadboonBubbleOrTheWillSteal2OfYourSupplyBubbles},
    Hint{81, 0, Key::PopTheBubbleToGetMore2SupplyBubbles},
    Hint{91, 0, Key::DontHitTheDeathBubbleOrItRoundOver},
    Hint{121, 0, Key::CloudBubblesCanHoldUpOtherBubblesHitThemToDrop},
    Hint{141, 0, Key::TheseBubblesHaveMagicalPowersTheyFillUpSpecialItemWhenPopped},
    Hint{161, 0, Key::TheseBubblesHaveDarkPowersTheyDrainAllEnergyFromYourSpecialItemsWhenHit},
    Hint{231, 0, Key::PopNextToTheGiftBubbleToRevealASpecialSurprise},
    Hint{261, 0, Key::TheSmokeBubbleHidesBubblesAroundItInSmokeWatchOut},
    Hint{361, 0, Key::BubbleCannonsShootNewBubblesOntoTheBroadPopAllTheBubblesHolding},
    Hint{421, 0, Key::CheckOutThePufferFishCautionItBecomesDangerouslySpikyEveryOtherShot},
    Hint{461, 0, Key::TheMaskProtectsTheBubbleUnderneathWhenItsClosed},
    Hint{561, 0, Key::HitTheBubbleSeedsToHatchBubbles},
    Hint{601, 0, Key::DontLetTheClockReachZeroOrYourSpecialItemsWillBeDrained},
    Hint{641, 0, Key::JellyfishPreventYouFromHittingTheirBubbles},
    Hint{681, 0, Key::MatchTheFloatingBalloonsToDropTheBubbles},
    Hint{741, 0, Key::MatchTheDiceWithItsColorOrHitItWithADifferentColorToChangeItsColor},
    Hint{801, 0, Key::ClearIvyByMakingAdjacentMatchesHitTheBulbToDestroyIt},
};
}  // namespace

// Both numbers must match: level 10 at position 1 gives CombineSpecialItemsToCreateAComboBlast,
// while level 10 at position 0 gives nothing although the level has other rows.
std::optional<Key> TutorialFactory::HintKey(int level, int position) {
    // A plain scan is enough, as loading a script asks once for each turn with a table and the
    // text is then kept in the record.
    for (const Hint& hint : kHints)
        if (hint.level == level && hint.position == position) return hint.key;
    // GetString turns this into an empty text, so a turn with a table but no row still loads and
    // shows its panel with no words.
    return std::nullopt;
}

}  // namespace gb
