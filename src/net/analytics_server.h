#pragma once
// The player's analytics profile for the game server: whether and what the player has paid, the coins earned and
// spent over the app's life, the install and activity days and the highest level. The coin and purchase code keep
// the totals through the properties, which save them at once; the saved totals are read when the profile is made, so
// a new profile adds to them rather than starting again from zero.

#include <string>

#include "platform/core/component.h"

namespace gb {

class AnalyticsServer : public Component {
public:
    static constexpr std::string_view kIsPayer = "KeyIsPayer";
    static constexpr std::string_view kCoinsCollect = "keyCoinsCollect";
    static constexpr std::string_view kCoinsSpend = "keyCoinsSpend";
    static constexpr std::string_view kPayIndex = "keyPayIndex";
    static constexpr std::string_view kDayInstalled = "DayInstalled";
    static constexpr std::string_view kDaysActivity = "KeyDaysActivity";

    // The last profile made; empty when there is none.
    static inline Ref<AnalyticsServer> instance;

    std::string fbId;
    std::string username;
    std::string platform;
    std::string deviceType;
    std::string dayActived;        // "MM/dd/yyyy"
    std::string daysSinceInstall;  // whole days, as decimal text
    int daysActivity = 0;
    int highestUnlockedLevel = 0;
    bool isPayer = false;
    int coinsCollect = 0;
    int coinsSpend = 0;
    std::string heartBalance;
    std::string payIndex;  // "-5$-100$": the coin-shop purchases in order
    int daysPay = 0;
    int daysInLevel = 0;
    int daysInsland = 0;

    AnalyticsServer();

    bool IsPayer() const { return isPayer; }
    void IsPayer(bool value);
    int CoinsCollect() const { return coinsCollect; }
    void CoinsCollect(int value);
    int CoinsSpend() const { return coinsSpend; }
    void CoinsSpend(int value);
    const std::string& PaysIndex() const { return payIndex; }
    void PaysIndex(std::string value);

    // Fills the whole profile from the saved player state.
    void GetData();
    // Sends the profile to the game server; the outcome is only logged.
    void SendDataToSever();

    // "True" with blanks, in any case, reads as true; anything else as false.
    static bool ParseFlag(std::string_view text);

protected:
    void awake() override;
    void on_destroy() override;

private:
    void ReadSavedTotals();
};

}  // namespace gb
