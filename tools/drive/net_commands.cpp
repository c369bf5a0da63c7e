// sent and service network: what the game sent out, and how the maker's hosts behave.

#include <array>
#include <utility>

#include "drive/advert_commands.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "sandbox/hosts.h"
#include "sandbox/logged_services.h"
#include "sandbox/store_host.h"

namespace gb::drive {

namespace {
constexpr std::array<std::pair<const char*, sandbox::NetworkMode>, 4> kNetworkModes = {{
    {"up", sandbox::NetworkMode::Up},
    {"down", sandbox::NetworkMode::Down},
    {"slow", sandbox::NetworkMode::Slow},
    {"garbage", sandbox::NetworkMode::Garbage},
}};

constexpr std::array<std::pair<const char*, sandbox::StoreMode>, 4> kStoreModes = {{
    {"ask", sandbox::StoreMode::Ask},
    {"approve", sandbox::StoreMode::Approve},
    {"cancel", sandbox::StoreMode::Cancel},
    {"fail", sandbox::StoreMode::Fail},
}};

// What went out since the last call: requests, and what the logged services were given.
nlohmann::json sent(Driver& driver, const Arguments&) {
    nlohmann::json requests = nlohmann::json::array();
    for (const HttpRequest& r : driver.take_sent()) {
        nlohmann::json headers = nlohmann::json::object();
        for (const auto& [name, value] : r.headers) headers[name] = value;
        requests.push_back({{"method", r.method}, {"url", r.url}, {"headers", headers}, {"body", r.body}});
    }
    sandbox::Outbox outbox = sandbox::take_outbox();
    return {{"requests", requests}, {"events", outbox.events}, {"notifications", outbox.notifications}};
}

nlohmann::json network(const Arguments& args) {
    const std::string& mode = args.text(1);
    for (const auto& [name, value] : kNetworkModes) {
        if (mode != name) continue;
        sandbox::set_network_mode(value);
        return {};
    }
    throw CommandError("service network wants up, down, slow or garbage, not \"" + mode + "\"");
}

// How the test store answers from now on; a dialog already up gets that answer at once. `asking` names the product
// whose dialog is still up.
nlohmann::json store(const Arguments& args) {
    auto test_store = sandbox::test_store();
    if (!test_store) throw CommandError("the test store is not installed");
    const std::string& mode = args.text(1);
    for (const auto& [name, value] : kStoreModes) {
        if (mode != name) continue;
        test_store->set_mode(value);
        const auto& asking = test_store->asking();
        return {{"asking", asking ? nlohmann::json(*asking) : nlohmann::json()}};
    }
    throw CommandError("service store wants ask, approve, cancel or fail, not \"" + mode + "\"");
}

// The services other than the network belong to their own command groups; this one answers for the network.
nlohmann::json service(Driver&, const Arguments& args) {
    if (args.size() < 2) throw CommandError("service wants a name and a mode");
    if (args.text(0) == "network") return network(args);
    if (args.text(0) == "store") return store(args);
    if (args.text(0) == "adverts") return advert_service(args);
    throw CommandError("no service " + args.text(0));
}
}  // namespace

void install_net_commands() {
    Driver::add_command("sent", sent);
    Driver::add_command("service", service);
}

}  // namespace gb::drive
