#pragma once
// Ids of the player-facing texts.

namespace gb {

// TODO: the languages branch fills this in with every text id.
enum class Key {
    Full,
    // The boosters' names and descriptions.
    SummonMermew,
    RemovesAllBallInOneRow,
    SummonCurly,
    RemovesAllBallInOneColumn,
    SummonAlfred,
    ClearTheGroupOfNearBalls,
    SummonArthur,
    RemovesEverythingOnItsWay,
    ExtraBubbles,
    GiveYouThe10ExtraMoves,
    GiveYouThe2ExtraMove,
    GiveYouThe5ExtraMove,
    SuperSwap,
    AllowYouToSeeAnExtraBubbleInYourBag,
    Telescope,
    TelescopeExtendsYourAnimWichGivesYouMasterAccuracy,
    AntiGiantOctopus,
    FreezingGiantOctopusBubbles,
    AntiDeath,
    FreezingPoisonBubbles,
    RainbowBubble,
    PopAnyColoredBubble,
    PoseidonBubble,
    PoseidonBubbleBringsThePowerOfPoseidenAnytime,
    BlackLantern,
    FreezingAntiBooster,
};

}  // namespace gb
