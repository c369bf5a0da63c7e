#pragma once
// The social-network glue: who is signed in.

#include <string>

namespace gb {

class Felbo {
public:
    // The signed-in player's social id; empty before a login.
    // TODO: the social branch fills this in.
    static inline std::string UserId;
    // Starts the social-network login; a success tells the map's pre-level popup (CheckFacebook).
    // TODO: the social branch fills this in.
    static void FBLogin() {}
};

}  // namespace gb
