/*
 * Plays the part of two advert networks without any network traffic. Requests post their answer to
 * the main thread through later, and the answer reaches the game through the handlers given to
 * set_events. A full-screen advert goes from load, which marks the unit ready, through show and
 * open to close; views are kept apart in a map by unit and never use the ready set. The fill mode
 * and both instances live in one shared Run, so a change of mode affects both networks at once.
 */
#include "sandbox/adverts_standin.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/services/main_thread.h"
#include "sandbox/advert_placeholder.h"

namespace gb::sandbox {

namespace {
constexpr int kNoFill = 204;

struct Run {
    AdvertFill fill = AdvertFill::Rewarded;
    std::shared_ptr<TestAdverts> mediation, fallback;
};

Run& run() {
    static Run r;
    return r;
}

// Runs fn on a later frame while the stand-in is alive.
template <class F>
void later(const std::shared_ptr<TestAdverts>& self, F fn) {
    MainThread::post([weak = std::weak_ptr<TestAdverts>(self), fn = std::move(fn)] {
        if (auto s = weak.lock()) fn(*s);
    });
}

void destroy(Ref<Object>& object) {
    if (object) Object::destroy(*object);
    object.reset();
}
}  // namespace

TestAdverts::TestAdverts(std::string network_name, bool fallback)
    : m_network(std::move(network_name)), m_fallback(fallback) {}

void TestAdverts::initialize(const std::string&, std::function<void()> done) {
    later(shared_from_this(), [done](TestAdverts& self) {
        self.m_initialized = true;
        if (done) done();
    });
}

void TestAdverts::set_events(AdFormat format, AdEvents events) {
    m_events[static_cast<int>(format)] = std::move(events);
}

bool TestAdverts::fills(AdFormat format) const {
    const AdvertFill fill = advert_fill();
    if (fill == AdvertFill::None) return false;
    // The second network fills nothing unless the mode is All, and then only these two formats. In
    // the Rewarded mode just the first network's rewarded videos get past this function.
    if (m_fallback) return fill == AdvertFill::All && (format == AdFormat::AppOpen || format == AdFormat::Interstitial);
    return fill == AdvertFill::All || format == AdFormat::Rewarded;
}

AdInfo TestAdverts::info(AdFormat format, const std::string& unit) const {
    return {.ad_unit_id = unit,
            .network_name = m_network,
            .ad_format = std::string(name(format)),
            .revenue = kRevenue,
            .revenue_micros = static_cast<int64_t>(kRevenue * 1e6)};
}

void TestAdverts::load(AdFormat format, const std::string& unit) {
    later(shared_from_this(), [format, unit](TestAdverts& self) {
        // The mode is read when the task runs, so a change made after the call to load still
        // counts. Units that are already ready stay ready when the mode changes.
        if (!self.fills(format)) {
            if (const auto& failed = self.events(format).load_failed)
                failed(unit, AdError{.code = kNoFill, .message = "no fill", .load_failure = "stand-in: no fill"});
            return;
        }
        self.m_ready.insert({static_cast<int>(format), unit});
        if (const auto& loaded = self.events(format).loaded) loaded(self.info(format, unit));
    });
}

bool TestAdverts::is_ready(AdFormat format, const std::string& unit) const {
    return m_ready.contains({static_cast<int>(format), unit});
}

void TestAdverts::show(AdFormat format, const std::string& unit) {
    const bool ready = is_ready(format, unit) && !m_showing;
    // Showing spends the load even when it is refused because another placeholder is up, so the
    // unit must be loaded again before the next try.
    m_ready.erase({static_cast<int>(format), unit});
    later(shared_from_this(), [format, unit, ready](TestAdverts& self) {
        if (!ready) {
            if (const auto& failed = self.events(format).display_failed)
                failed(AdError{.code = kNoFill, .message = "no advert loaded"}, self.info(format, unit));
            return;
        }
        self.open(format, unit);
    });
}

void TestAdverts::open(AdFormat format, const std::string& unit) {
    m_showing = format;
    m_showing_unit = unit;
    m_earned = false;
    auto weak = std::weak_ptr<TestAdverts>(shared_from_this());
    m_overlay = show_advert_placeholder({
        .format = format,
        .reward_seconds = format == AdFormat::Rewarded ? kRewardSeconds : 0,
        .earned =
            [weak] {
                if (auto s = weak.lock()) s->earn();
            },
        .on_close =
            [weak] {
                if (auto s = weak.lock()) s->close();
            },
    });
    log::info("adverts (stand-in, {}): showing {} {}", m_network, name(format), unit);
    const AdInfo shown = info(format, unit);
    if (const auto& displayed = events(format).displayed) displayed(shown);
    if (const auto& paid = events(format).revenue_paid) paid(shown);
}

void TestAdverts::earn() {
    // Pays at most once per showing, and not after close, which clears m_showing. That is why a
    // reward always comes before the hidden event.
    if (!m_showing || m_earned) return;
    m_earned = true;
    if (const auto& rewarded = events(*m_showing).reward_received)
        rewarded(AdReward{.label = "stand-in", .amount = 1}, info(*m_showing, m_showing_unit));
}

void TestAdverts::close() {
    if (!m_showing) return;
    // Destroying the placeholder takes its countdown along, so a video closed early earns nothing.
    destroy(m_overlay);
    const AdFormat format = *std::exchange(m_showing, std::nullopt);
    // m_showing is already empty here, while hidden is told later. The unit is copied into the
    // task because another open may overwrite m_showing_unit before it runs.
    later(shared_from_this(), [format, unit = m_showing_unit](TestAdverts& self) {
        if (const auto& hidden = self.events(format).hidden) hidden(self.info(format, unit));
    });
}

void TestAdverts::create_view(AdFormat format, const std::string& unit, AdPosition position) {
    // Calling this again for the same unit reuses the entry. A box already on screen stays as it
    // is, and the new format and position take effect after a hide and a show.
    View& view = m_views[unit];
    view.format = format;
    view.position = position;
    // A new view loads by itself.
    later(shared_from_this(), [format, unit](TestAdverts& self) {
        auto it = self.m_views.find(unit);
        if (it == self.m_views.end()) return;
        it->second.loaded = self.fills(format);
        if (it->second.loaded) {
            if (const auto& loaded = self.events(format).loaded) loaded(self.info(format, unit));
        } else if (const auto& failed = self.events(format).load_failed) {
            failed(unit, AdError{.code = kNoFill, .message = "no fill", .load_failure = "stand-in: no fill"});
        }
    });
}

void TestAdverts::show_view(const std::string& unit) {
    auto it = m_views.find(unit);
    // Does nothing while the box is up, so repeated calls do not report revenue again; a hide
    // followed by a show does. The fill mode is checked here afresh, without waiting for the load
    // answer.
    if (it == m_views.end() || it->second.object || !fills(it->second.format)) return;
    it->second.object = show_advert_box(it->second.format, it->second.position);
    if (const auto& paid = events(it->second.format).revenue_paid) paid(info(it->second.format, unit));
}

void TestAdverts::hide_view(const std::string& unit) {
    auto it = m_views.find(unit);
    if (it != m_views.end()) destroy(it->second.object);
}

// The boxes never refresh by themselves, so there is nothing to stop.
void TestAdverts::stop_auto_refresh(const std::string&) {}

bool TestAdverts::view_shown(const std::string& unit) const {
    auto it = m_views.find(unit);
    return it != m_views.end() && it->second.object;
}

void set_advert_fill(AdvertFill fill) {
    run().fill = fill;
}

AdvertFill advert_fill() {
    return run().fill;
}

std::shared_ptr<TestAdverts> test_adverts() {
    return run().mediation;
}

std::shared_ptr<TestAdverts> test_fallback_adverts() {
    return run().fallback;
}

void make_test_adverts() {
    // Replaces the whole state, so the fill mode also returns to its default. Until this has run,
    // both getters return null.
    run() = {.mediation = std::make_shared<TestAdverts>("Stand-in mediation", false),
             .fallback = std::make_shared<TestAdverts>("Stand-in second network", true)};
}

}  // namespace gb::sandbox
