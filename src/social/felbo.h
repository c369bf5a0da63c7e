#pragma once
// The social-network glue: who is signed in.

#include <string>

namespace gb {

class Felbo {
public:
    // The signed-in player's social id; empty before a login.
    // TODO: social fills this in.
    static inline std::string UserId;
    // Starts the social-network login; a success tells the map's pre-level popup (CheckFacebook).
    // TODO: social fills this in.
    static void FBLogin() {}
    // TODO: social fills these in.
    static inline std::string UserName;
    static inline std::string IdUserFriends;  // comma-separated, the player's own id last
    static inline bool isInit = false;
    static bool IsLoggedIn() { return !UserId.empty(); }
    static void FBInit() { isInit = true; }
    // Builds the friends lists, then asks the level map for the friends' levels.
    static void GetFriendUsers() {}
};

}  // namespace gb
