#pragma once
// Ids of the player-facing texts.

namespace gb {

// TODO: the languages branch fills this in with every text id.
enum class Key {
    Full,
    // TODO: the languages branch fills this in; the reward popup's texts.
    OhNo,
    Claim,
    Reward,
    Ok,
    PurchaseFailedPleaseTryAgain,
};

}  // namespace gb
