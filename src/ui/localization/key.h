#pragma once
// Ids of the player-facing texts.

namespace gb {

// TODO: the languages branch fills this in with every text id.
enum class Key {
    Full,
};

}  // namespace gb
