#pragma once
// The log collector's client: the device values stamped into records, the record's JSON, and the start of a run
// (the announcement and the configuration request). One instance, made on first use; it lives until the app ends.

#include <functional>
#include <string>
#include <vector>

#include "platform/net/http_request.h"

namespace gb::QXNetWork {

class CSMessage;

enum class Evironment { RELEASED = 0, DEV = 1 };
std::string_view EvironmentName(Evironment value);

// A listener list; add returns the id that removes the listener again.
class CallbackEvent {
public:
    using Listener = std::function<void()>;
    int add(Listener listener);
    void remove(int id);
    void raise() const;
    void clear() { m_listeners.clear(); }

private:
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_next = 0;
};

class NetManager {
public:
    using OnCallbackSuccessful = std::function<void()>;

    std::string uri;  // the collector address of this run; empty before Start
    std::string platform = "PC";
    std::string version = "1.0";
    std::string country = "EN";

    static NetManager& Instance();
    // Back to the defaults, with no listeners (a new run, in tests).
    static void Reset();

    // Takes the collector address and the device values, then announces the device and asks for the configuration.
    void Start(std::string uri);
    // To the collector, without the access key.
    void Send(const CSMessage& message);
    void Send(const std::string& url, bool isRequired, const CSMessage& message);

    void SendNotifyUser();
    void LoadRemoteConfig(const std::string& keyValue);
    static void CallbackSuccess(const HttpReply& request);
    static void CallbackFail(const HttpReply& request);

    // Raised after a fresh configuration has been stored.
    static inline CallbackEvent OnCallback;

    // The record as the collector receives it: clientTime first, then its own fields.
    static std::string ToJson(const CSMessage& message);
};

}  // namespace gb::QXNetWork
