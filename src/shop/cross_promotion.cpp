/*
 * Downloads an XML list of games and copies the links and icons of the other games into
 * HX_Interface. HX_Sale keeps one instance in current; its start waits, stores the app id in
 * IdGame and calls PromotionList::Fetch, whose reply goes through Parse and on to FillHub. A
 * failed request or an unusable reply ends at a log line, and the hub keeps what it had.
 */
#include "shop/cross_promotion.h"

#include <charconv>

#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/content/xml_load.h"
#include "platform/core/object.h"
#include "platform/net/http.h"
#include "platform/system/device.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
constexpr std::string_view kLocalHost = "web.localhost";
constexpr std::string_view kNoPage = "Page not found";

// The text of each named child; none when one is missing.
std::optional<std::vector<std::string>> children(const pugi::xml_node& entry,
                                                 std::initializer_list<const char*> names) {
    std::vector<std::string> values;
    for (const char* name : names) {
        // A child that is present but empty counts as found and gives an empty string; only an
        // absent one drops the entry.
        const pugi::xml_node child = entry.child(name);
        if (!child) return std::nullopt;
        values.emplace_back(child.text().get());
    }
    return values;
}

std::optional<int> whole(std::string_view text) {
    int value = 0;
    // The number must fill the whole text: "12" gives 12, while "12%", " 12", an empty text and a
    // value too large for int give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool contains(std::string_view text, std::string_view part) {
    // The search would find an empty part at position 0, so without the first test a blank app id
    // would make FillHub skip the whole list.
    return !part.empty() && text.find(part) != std::string_view::npos;
}
}  // namespace

std::optional<PromotionList> PromotionList::Parse(std::string_view reply) {
    if (reply.empty() || reply == kNoPage) return std::nullopt;
    const auto document = parse_xml(reply, "the cross-promotion list");
    if (!document) return std::nullopt;
    PromotionList list;
    for (const auto& node : document->select_nodes("/moregames/app"))
        if (auto v = children(node.node(), {"link", "icon"})) list.apps.push_back({(*v)[0], (*v)[1]});
    // The values come in the order of the names asked for, so proportion is v[2], though Sale
    // holds it ahead of the link.
    for (const auto& node : document->select_nodes("/moregames/sale"))
        if (auto v = children(node.node(), {"status", "link", "proportion"}))
            list.sales.push_back({whole((*v)[0]), whole((*v)[2]), (*v)[1]});
    for (const auto& node : document->select_nodes("/moregames/pushgame"))
        if (auto v = children(node.node(), {"status", "name", "icon", "link"}))
            list.pushes.push_back({whole((*v)[0]), (*v)[1], (*v)[2], (*v)[3]});
    return list;
}

std::string PromotionList::Address(std::string_view path) {
    std::string host = Settings::text("web.host");
    if (host.empty()) host = "https://" + std::string(kLocalHost);
    return host + std::string(path);
}

void PromotionList::Fetch(std::function<void(const PromotionList&)> done) {
    Http::send({.url = Address()}, [done = std::move(done)](const HttpReply& reply) {
        const auto list = reply.ok() ? Parse(reply.text) : std::nullopt;
        if (!list) {
            log::info("don't load!");
            return;
        }
        done(*list);
    });
}

void HX_Sale::awake() {
    if (current && current.get() != this) {
        Object::destroy(object());
        return;
    }
    current = Ref<HX_Sale>(*this);
}

void HX_Sale::on_destroy() {
    // A duplicate destroyed by awake must not clear the reference to the instance that stays.
    if (current.get() == this) current.reset();
}

void HX_Sale::start() {
    if (current.get() == this) start_routine(IEDownload());
}

Routine HX_Sale::IEDownload() {
    co_await seconds(kDelay);
    IdGame = Device::facts().app_id;
    // The reply can arrive after this component is gone, so the callback tests its Ref before
    // reading IdGame.
    PromotionList::Fetch([self = Ref<HX_Sale>(*this)](const PromotionList& list) {
        if (self) FillHub(list, self->IdGame);
    });
}

void HX_Sale::FillHub(const PromotionList& list, std::string_view idGame) {
    if (!HX_Interface::Current) return;
    for (const PromotionList::App& app : list.apps) {
        if (contains(app.link, idGame)) continue;
        HX_Interface::Current->linkApp.push_back(app.link);
        HX_Interface::Current->linkIcon.push_back(app.icon);
    }
}

}  // namespace gb
