/*
 * Builds the ad, purchase, level and resource records and lists their fields for the JSON. Each
 * constructor moves in the caller's texts, then copies country, version and platform from the
 * client, so a record keeps the values that held when it was built. OwnFields later pairs each
 * value with its key, and the serialiser writes the pairs in that order behind the time stamp.
 */
#include "net/records/log_records.h"

#include "net/net_manager.h"

namespace gb::QXNetWork {

// Before the client has started, these are its defaults: "EN", "1.0" and "PC". All three are texts
// filled in by position, so swapping two would still compile and would mislabel the values.
DeviceValues DeviceValues::Current() {
    const NetManager& client = NetManager::Instance();
    return {client.country, client.version, client.platform};
}

CSAdLog::CSAdLog(std::string sessionId, std::string type, std::string adId, std::string adSource, std::string adName,
                 std::string adWhere, int level)
    : sessionId(std::move(sessionId)),
      type(std::move(type)),
      adId(std::move(adId)),
      adSource(std::move(adSource)),
      adName(std::move(adName)),
      adWhere(std::move(adWhere)),
      level(level) {
    // The device values are not parameters, so callers can't supply their own and a record built
    // before Start keeps the defaults even if it is sent afterwards.
    const DeviceValues device = DeviceValues::Current();
    country = device.country, version = device.version, platform = device.platform;
}

// The list holds copies of the texts, while the keys are views of string literals, which live as
// long as the program. A new member reaches the collector only when it is added here too.
Fields CSAdLog::OwnFields() const {
    return {{"sessionId", sessionId}, {"type", type},        {"adId", adId},   {"adSource", adSource},
            {"adName", adName},       {"adWhere", adWhere},  {"level", level}, {"country", country},
            {"version", version},     {"platform", platform}};
}

CSInAppLog::CSInAppLog(std::string productId, std::string transactionId, std::string purchaseToken,
                       std::string currencyCode, std::string price, std::string where, int level)
    : productId(std::move(productId)),
      transactionId(std::move(transactionId)),
      purchaseToken(std::move(purchaseToken)),
      currencyCode(std::move(currencyCode)),
      price(std::move(price)),
      where(std::move(where)),
      level(level) {
    const DeviceValues device = DeviceValues::Current();
    country = device.country, version = device.version, platform = device.platform;
}

// The price is a text and the level a number, so 4.99 at level 12 is written as "4.99" in quotes
// and 12 without.
Fields CSInAppLog::OwnFields() const {
    return {{"productId", productId},
            {"transactionId", transactionId},
            {"purchaseToken", purchaseToken},
            {"currencyCode", currencyCode},
            {"price", price},
            {"where", where},
            {"level", level},
            {"country", country},
            {"version", version},
            {"platform", platform}};
}

CSLevelLog::CSLevelLog(int level, std::string difficulty, int duration, std::string status, std::string where)
    : level(level),
      difficulty(std::move(difficulty)),
      duration(duration),
      status(std::move(status)),
      where(std::move(where)) {
    const DeviceValues device = DeviceValues::Current();
    country = device.country, version = device.version, platform = device.platform;
}

// The int members widen to the 64-bit alternative of the field value, so level and duration appear
// as JSON numbers.
Fields CSLevelLog::OwnFields() const {
    return {{"level", level}, {"difficulty", difficulty}, {"duration", duration}, {"status", status},
            {"where", where}, {"country", country},       {"version", version},   {"platform", platform}};
}

CSResourceLog::CSResourceLog(std::string flowType, std::string itemType, std::string itemId, std::string currency,
                             int amount, int level)
    : flowType(std::move(flowType)),
      itemType(std::move(itemType)),
      itemId(std::move(itemId)),
      currency(std::move(currency)),
      amount(amount),
      level(level) {
    const DeviceValues device = DeviceValues::Current();
    country = device.country, version = device.version, platform = device.platform;
}

// The amount is written with whatever sign the caller gave; the direction of the flow is carried
// separately by flowType.
Fields CSResourceLog::OwnFields() const {
    return {{"flowType", flowType}, {"itemType", itemType}, {"itemId", itemId},
            {"currency", currency}, {"amount", amount},     {"level", level},
            {"country", country},   {"version", version},   {"platform", platform}};
}

}  // namespace gb::QXNetWork
