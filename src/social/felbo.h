#pragma once
// The social-network identity, kept for the run: who is signed in, the friends lists that the hearts, leaderboard,
// duel and race screens read, the login and its one-time gift, and the restore of progress from the game server.
// Signed in means the network's client says so; Felbo keeps no flag of its own. Answers arrive on the main thread.

#include <optional>
#include <string>
#include <string_view>

namespace gb {

struct GraphResult;

class Felbo {
public:
    // The game server's user record; only data.Level is used.
    struct SCGetUser {
        struct Data {
            int Coins = 0;
            int Level = 1;
            int TotalStar = 0;
            int Vip = 0;
            std::string AchievementData, MissionDailyData, LevelData;
        };
        Data data;
        // Nothing when the text is not a JSON object.
        static std::optional<SCGetUser> Parse(std::string_view text);
    };

    static constexpr int kLoginGift = 400;
    static constexpr const char* kGiftedLoginFb = "GiftedLoginFb";
    static constexpr const char* kDayInstalled = "DayInstalled";
    static constexpr const char* kReceivedPrefix = "RECEVIED_";

    static inline std::string UserId;           // the signed-in player's social id; empty before a login
    static inline std::string UserName = "Me";  // the player's display name
    // The friends' ids each followed by ",", then the player's own id; and their names each followed by ",", in
    // the same order. A name never holds the list's separator.
    static inline std::string IdUserFriends;
    static inline std::string NameFriends;
    // The client has finished initialising in this run.
    static inline bool isInit = false;

    static void FBInit();
    static void FBLogin();
    // Only the network forgets the login; the saved identity stays.
    static void FbLogOut();
    static bool IsLoggedIn();
    static void LoginSuccess();
    static void GetDataInforFromServer();
    static void GetFriendUsers();
    // The device's locale as "en-US".
    static std::string Locale();

    // The answers, each of its own request.
    static void OnIdentity(std::string_view raw);
    static void OnFriends(const GraphResult& answer);
    static void OnUserRecord(std::string_view reply);
    // The name as it may stand in a list joined by separator: the separator becomes a blank.
    static std::string ListEntry(std::string_view name, char separator);
};

}  // namespace gb
