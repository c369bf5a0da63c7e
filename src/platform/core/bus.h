#pragma once
// The notification bus: named notifications with a small key-value payload, delivered at once, on the main thread,
// to every component subscribed to the name. Subscriptions end with their component.
//
//     Notifications::subscribe(*this, "FullItem", &ItemButton::FullItem);
//     Notifications::post("FullItem", {{"1", "2"}});

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/ref.h"

namespace gb {

class Component;

struct Notification {
    std::string name;
    std::map<std::string, std::string> data;

    bool has(const std::string& key) const { return data.contains(key); }
    // The value, or fallback when missing or not a number.
    int get_int(const std::string& key, int fallback = 0) const;
    std::string get(const std::string& key, std::string fallback = {}) const;
};

class Notifications {
public:
    using Payload = std::map<std::string, std::string>;

    // Subscribing a component twice to one name delivers once.
    template <class T>
    static void subscribe(T& subscriber, std::string_view name, void (T::*fn)(const Notification&)) {
        add(subscriber, std::string(name), [target = &subscriber, fn](const Notification& n) { (target->*fn)(n); });
    }
    template <class T>
    static void subscribe(T& subscriber, std::string_view name, void (T::*fn)()) {
        add(subscriber, std::string(name), [target = &subscriber, fn](const Notification&) { (target->*fn)(); });
    }
    static void unsubscribe(const Component& subscriber, std::string_view name);
    static void unsubscribe_all(const Component& subscriber);

    static void post(std::string_view name, Payload data = {});
    static size_t subscribers(std::string_view name);
    static void clear();

private:
    static void add(Component& subscriber, std::string name, std::function<void(const Notification&)> deliver);
};

}  // namespace gb
