#include "shop/cross_promotion.h"

#include <charconv>

#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/content/xml_load.h"
#include "platform/core/object.h"
#include "platform/net/http.h"
#include "platform/prefs/prefs.h"
#include "platform/render/graphics_device.h"
#include "platform/system/device.h"
#include "platform/system/links.h"
#include "platform/system/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "ui/legacy_state/game_controller.h"

namespace gb {

namespace {
constexpr std::string_view kLocalHost = "web.localhost";
constexpr std::string_view kNoPage = "Page not found";

// The text of each named child; none when one is missing.
std::optional<std::vector<std::string>> children(const pugi::xml_node& entry,
                                                 std::initializer_list<const char*> names) {
    std::vector<std::string> values;
    for (const char* name : names) {
        const pugi::xml_node child = entry.child(name);
        if (!child) return std::nullopt;
        values.emplace_back(child.text().get());
    }
    return values;
}

std::optional<int> whole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

void open(const std::string& link) {
    if (link.empty()) return;
    if (!HX_Interface::IsOpenableLink(link)) {
        log::warn("cross-promotion link refused: {}", link);
        return;
    }
    Links::open(link);
}

// Fetches the list once; done gets nothing without a list.
void fetch_list(std::function<void(const PromotionList&)> done) {
    Http::send({.url = PromotionList::Address()}, [done = std::move(done)](const HttpReply& reply) {
        const auto list = reply.ok() ? PromotionList::Parse(reply.text) : std::nullopt;
        if (!list) {
            log::info("don't load!");
            return;
        }
        done(*list);
    });
}

// Shows an http or https picture whole on the image; any failure leaves the image as it was.
void show_picture(const std::string& url, Ref<Image> image) {
    if (!HX_Interface::IsFetchableAddress(url)) {
        log::warn("cross-promotion picture refused: {}", url);
        return;
    }
    Http::send({.url = url}, [url, image](const HttpReply& reply) {
        if (!reply.ok() || !image) return;
        if (auto bitmap = Bitmap::decode(reply.text, url)) {
            const TextureInfo texture = Graphics::device().create_texture(*bitmap);
            image->sprite = std::make_shared<Sprite>(Sprite{.name = url,
                                                            .texture = texture.id,
                                                            .size = glm::vec2(bitmap->size),
                                                            .pivot = {0, 0},
                                                            .trim_max = glm::vec2(bitmap->size)});
        }
    });
}
}  // namespace

std::optional<PromotionList> PromotionList::Parse(std::string_view reply) {
    if (reply.empty() || reply == kNoPage) return std::nullopt;
    const auto document = parse_xml(reply, "the cross-promotion list");
    if (!document) return std::nullopt;
    PromotionList list;
    for (const auto& node : document->select_nodes("/moregames/app"))
        if (auto v = children(node.node(), {"link", "icon"})) list.apps.push_back({(*v)[0], (*v)[1]});
    for (const auto& node : document->select_nodes("/moregames/sale"))
        if (auto v = children(node.node(), {"status", "link", "proportion"}))
            list.sales.push_back({whole((*v)[0]), whole((*v)[2]), (*v)[1]});
    for (const auto& node : document->select_nodes("/moregames/pushgame"))
        if (auto v = children(node.node(), {"status", "name", "icon", "link"}))
            list.pushes.push_back({whole((*v)[0]), (*v)[1], (*v)[2], (*v)[3]});
    return list;
}

std::string PromotionList::Address() {
    std::string host = Settings::text("web.host");
    if (host.empty()) host = "https://" + std::string(kLocalHost);
    return host + std::string(kPath);
}

void HX_Sale::awake() {
    if (current && current.get() != this) {
        Object::destroy(object());
        return;
    }
    current = Ref<HX_Sale>(*this);
}

void HX_Sale::on_destroy() {
    if (current.get() == this) current.reset();
}

void HX_Sale::start() {
    if (current.get() == this) start_routine(IEDownload());
}

Routine HX_Sale::IEDownload() {
    co_await seconds(kDelay);
    IdGame = Device::facts().app_id;
    fetch_list([self = Ref<HX_Sale>(*this)](const PromotionList& list) {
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

void CorvaleAD::start() {
    IdGame = Device::facts().app_id;
    fetch_list([self = Ref<CorvaleAD>(*this)](const PromotionList& list) {
        if (self) self->Read(list);
    });
}

void CorvaleAD::Read(const PromotionList& list) {
    for (const PromotionList::Sale& sale : list.sales) {
        if (!sale.status || !sale.proportion) return;
        if (*sale.status == 0 || !contains(sale.link, IdGame)) continue;
        game_controller& legacy = game_controller::Install();
        legacy.sale = 1;
        legacy.proportion = *sale.proportion;
        log::info("pro: {}", *sale.proportion);
    }
    for (const PromotionList::App& app : list.apps) {
        linkApp.push_back(app.link);
        linkIcon.push_back(app.icon);
    }
    if (linkApp.empty()) return;
    const int count = static_cast<int>(linkApp.size());
    auto index = static_cast<size_t>(Random::cosmetic().range(0, count));
    for (int draws = 0; contains(linkApp[index], IdGame) && draws < kFurtherDraws; ++draws)
        index = static_cast<size_t>(Random::cosmetic().range(0, count));
    linkMoreGame = linkApp[index];
    show_picture(linkIcon[index], icon);
}

void CorvaleAD::onlcick() {
    open(linkMoreGame);
}

void CorvalePush::start() {
    IdGame = Device::facts().app_id;
    fetch_list([self = Ref<CorvalePush>(*this)](const PromotionList& list) {
        if (!self || !self->Read(list)) return;
        show_picture(self->linkicon, self->icon);
        if (self->Gamename) self->Gamename->set_text(self->namePush);
    });
}

bool CorvalePush::Read(const PromotionList& list) {
    for (const PromotionList::Push& push : list.pushes) {
        if (!push.status) return false;
        status = *push.status;
        namePush = push.name;
        linkicon = push.icon;
        linkPush = push.link;
    }
    if (status != 1 || contains(linkPush, IdGame)) {
        Prefs::set_int(kPushKey, 0);
        return false;
    }
    return Prefs::get_int(kPushKey) == 0;
}

void CorvalePush::download() {
    Prefs::set_int(kPushKey, 1);
    open(linkPush);
    game_controller& legacy = game_controller::Install();
    legacy.AddGems(kBonusGems);
}

}  // namespace gb
