/*
 * Keeps one process-wide list of subscriptions and delivers a posted notification, before post()
 * returns, to the matches in order of subscription. post() first drops entries whose component is
 * gone, then copies the matches so that handlers may change the list, and looks each one up again
 * by id just before its call. A handler that throws is logged by guarded, and the rest still get
 * the notification.
 */
#include "platform/core/bus.h"

#include <charconv>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/errors.h"

namespace gb {

namespace {
struct Subscription {
    Ref<Component> subscriber;
    std::string name;
    std::function<void(const Notification&)> deliver;
    // Never reused: a component that unsubscribes and subscribes again during a post gets a new
    // id, so the old copy in that post is skipped.
    uint64_t id = 0;
};
uint64_t g_next_id = 1;

bool still_subscribed(uint64_t id);

std::vector<Subscription>& subscriptions() {
    static std::vector<Subscription> list;
    return list;
}
bool still_subscribed(uint64_t id) {
    for (auto& s : subscriptions())
        if (s.id == id) return true;
    return false;
}
}  // namespace

// The whole value must be a number that fits an int: "12" gives 12, while "12a", "+5", an empty
// value and an overflow give the fallback.
int Notification::get_int(const std::string& key, int fallback) const {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    int value = 0;
    const auto& text = it->second;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::string Notification::get(const std::string& key, std::string fallback) const {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    return it->second;
}

void Notifications::add(Component& subscriber, std::string name, std::function<void(const Notification&)> deliver) {
    // The first subscription stands, even when the second one names another handler.
    for (auto& s : subscriptions())
        if (s.subscriber.get() == &subscriber && s.name == name) return;
    subscriptions().push_back({Ref<Component>(subscriber), std::move(name), std::move(deliver), g_next_id++});
}

void Notifications::unsubscribe(const Component& subscriber, std::string_view name) {
    std::erase_if(subscriptions(),
                  [&](const Subscription& s) { return s.subscriber.get() == &subscriber && s.name == name; });
}

void Notifications::unsubscribe_all(const Component& subscriber) {
    std::erase_if(subscriptions(), [&](const Subscription& s) { return s.subscriber.get() == &subscriber; });
}

void Notifications::post(std::string_view name, Payload data) {
    std::erase_if(subscriptions(), [](const Subscription& s) { return !s.subscriber; });
    const Notification notification{std::string(name), std::move(data)};
    // A handler may subscribe or post in turn; deliver to those subscribed when the post began.
    std::vector<Subscription> targets;
    for (auto& s : subscriptions())
        if (s.name == name) targets.push_back(s);
    for (auto& s : targets) {
        Component* c = s.subscriber.get();
        // A handler may have unsubscribed one that comes later.
        if (c && still_subscribed(s.id)) guarded(*c, notification.name.c_str(), [&] { s.deliver(notification); });
    }
}

size_t Notifications::subscribers(std::string_view name) {
    size_t count = 0;
    // Entries of ended components stay in the list until the next post, so they are left out of
    // the count here.
    for (auto& s : subscriptions())
        if (s.name == name && s.subscriber) ++count;
    return count;
}

void Notifications::clear() {
    subscriptions().clear();
}

}  // namespace gb
