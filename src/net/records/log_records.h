#pragma once
// The record kinds of the log collector. The device values (country, version, platform) are copied from the
// collector's client when a record is built: "EN", "1.0" and "PC" before it has started.

#include "net/records/cs_message.h"

namespace gb::QXNetWork {

// The client's device values of this moment.
struct DeviceValues {
    std::string country, version, platform;
    static DeviceValues Current();
};

class CSAdLog : public CSMessage {
public:
    std::string sessionId, type, adId, adSource, adName, adWhere;
    int level = 0;
    std::string country, version, platform;

    CSAdLog(std::string sessionId, std::string type, std::string adId, std::string adSource, std::string adName,
            std::string adWhere, int level);
    std::string GetEvent() const override { return "cs_ad_log"; }
    Fields OwnFields() const override;
    std::string_view ClassName() const override { return "CSAdLog"; }
};

class CSInAppLog : public CSMessage {
public:
    std::string productId, transactionId, purchaseToken, currencyCode, price, where;
    int level = 0;
    std::string country, version, platform;

    CSInAppLog(std::string productId, std::string transactionId, std::string purchaseToken, std::string currencyCode,
               std::string price, std::string where, int level);
    std::string GetEvent() const override { return "cs_inapp_log"; }
    Fields OwnFields() const override;
    std::string_view ClassName() const override { return "CSInAppLog"; }
};

class CSLevelLog : public CSMessage {
public:
    int level = 0;
    std::string difficulty;
    int duration = 0;  // seconds
    std::string status, where, country, version, platform;

    // Only the time stamp.
    CSLevelLog() = default;
    CSLevelLog(int level, std::string difficulty, int duration, std::string status, std::string where);
    std::string GetEvent() const override { return "cs_level_log"; }
    Fields OwnFields() const override;
    std::string_view ClassName() const override { return "CSLevelLog"; }
};

class CSResourceLog : public CSMessage {
public:
    std::string flowType, itemType, itemId, currency;
    int amount = 0;
    int level = 0;
    std::string country, version, platform;

    CSResourceLog(std::string flowType, std::string itemType, std::string itemId, std::string currency, int amount,
                  int level);
    std::string GetEvent() const override { return "cs_resource_log"; }
    Fields OwnFields() const override;
    std::string_view ClassName() const override { return "CSResourceLog"; }
};

class CSLoadGameLog : public CSMessage {
public:
    int64_t timeLoadGame = 0;
    int level = 0;

    CSLoadGameLog(int64_t timeLoadGame, int level) : timeLoadGame(timeLoadGame), level(level) {}
    std::string GetEvent() const override { return "cs_load_game_log"; }
    Fields OwnFields() const override { return {{"timeLoadGame", timeLoadGame}, {"level", level}}; }
    std::string_view ClassName() const override { return "CSLoadGameLog"; }
};

class CSUpdateAdLog : public CSMessage {
public:
    std::string sessionId, status;

    CSUpdateAdLog(std::string sessionId, std::string status)
        : sessionId(std::move(sessionId)), status(std::move(status)) {}
    std::string GetEvent() const override { return "cs_update_ad_log"; }
    Fields OwnFields() const override { return {{"sessionId", sessionId}, {"status", status}}; }
    std::string_view ClassName() const override { return "CSUpdateAdLog"; }
};

}  // namespace gb::QXNetWork
