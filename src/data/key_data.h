#pragma once
// Names of the saved keys, one text per key. Code names a key by its field; the text is what the store holds.
// TODO: player-state fills this in with every key.

#include <string_view>

namespace gb {

struct KeyData {
    static constexpr std::string_view keyGameLanguage = "GameLanguage";
};

}  // namespace gb
