#pragma once
// The player's social-network identity.

#include <string>

namespace gb {

class Felbo {
public:
    // The signed-in player's id; empty before a login.
    // TODO: the social branch fills this in.
    static inline std::string UserId;
};

}  // namespace gb
