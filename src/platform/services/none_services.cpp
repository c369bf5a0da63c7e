/*
 * Fills every service slot with an object that does no outside work. Calls that owe an answer hand
 * the callback and a fixed result to later(), which queues them through MainThread, so on the main
 * thread the caller's own code returns before the answer arrives. Calls that owe nothing have
 * empty bodies. State is kept just where a later call reads it: the store's listener, the advert
 * events and the social network's initialised flag.
 */
#include "platform/services/none_services.h"

#include "platform/services/main_thread.h"

namespace gb {

namespace {
// Calls fn(args...) on a later frame when fn is set.
template <class F, class... Args>
void later(const F& fn, Args... args) {
    // The callback and its arguments are captured by value, because the service, the caller's
    // strings or a replaced listener may be gone when the queue runs. An empty callback posts
    // nothing.
    if (fn) MainThread::post([fn, args...] { fn(args...); });
}

class NoneStore final : public Store {
public:
    void initialize(std::vector<ProductDefinition>, StoreListener listener) override {
        // Kept because purchase() answers through it too. Before initialize() the listener is
        // empty, and a purchase then gets no answer.
        m_listener = std::move(listener);
        later(m_listener.initialize_failed, StoreInitFailure::PurchasingUnavailable, std::string("no store here"));
    }
    bool initialized() const override { return false; }
    std::vector<Product> products() const override { return {}; }
    void purchase(const std::string& product_id) override {
        // The product carries just the id asked for; its other fields keep their defaults, so
        // available is false and the price is 0.
        later(m_listener.purchase_failed, Product{.id = product_id}, PurchaseFailure::PurchasingUnavailable);
    }
    void confirm_pending(const std::string&) override {}
    bool supports_restore() const override { return false; }
    void restore(std::function<void(bool)> done) override { later(done, false); }

private:
    StoreListener m_listener;
};

// initialized() is true from the start, even before initialize() has answered. The lack of a
// network shows in load() and show(), which both answer with a failure event of the format asked
// for.
class NoneAdverts final : public Adverts {
public:
    void initialize(const std::string&, std::function<void()> done) override { later(done); }
    bool initialized() const override { return true; }
    void set_events(AdFormat format, AdEvents events) override { m_events[static_cast<int>(format)] = events; }
    void load(AdFormat format, const std::string& unit) override {
        // The callback is picked when load() is called, so a set_events() made before the answer
        // arrives does not redirect it.
        later(events(format).load_failed, unit, AdError{.code = kNoFill, .message = "no fill"});
    }
    bool is_ready(AdFormat, const std::string&) const override { return false; }
    void show(AdFormat format, const std::string& unit) override {
        later(events(format).display_failed, AdError{.code = kNoFill, .message = "no advert loaded"},
              AdInfo{.ad_unit_id = unit, .ad_format = std::string(name(format))});
    }
    // Creating a view raises neither loaded nor load_failed, whereas load() with a banner format
    // does raise load_failed.
    void create_view(AdFormat, const std::string&, AdPosition) override {}
    void show_view(const std::string&) override {}
    void hide_view(const std::string&) override {}
    void stop_auto_refresh(const std::string&) override {}
    bool is_tablet() const override { return false; }
    void show_debugger() override {}
    std::string vendor_name() const override { return "none"; }

private:
    static constexpr int kNoFill = 204;
    const AdEvents& events(AdFormat format) const { return m_events[static_cast<int>(format)]; }
    // Indexed by the enum's value, from Interstitial at 0 to AppOpen at 4; a format added to
    // AdFormat needs a larger array.
    AdEvents m_events[5];
};

// Consent holds no adverts back here: both steps report success through an empty error text, and
// can_request_ads() is true without either having run.
class NoneConsent final : public Consent {
public:
    void update(std::function<void(const std::string&)> done) override { later(done, std::string()); }
    void show_form_if_required(std::function<void(const std::string&)> done) override { later(done, std::string()); }
    bool can_request_ads() const override { return true; }
};

class NoneAnalytics final : public Analytics {
public:
    void check_dependencies(std::function<void(DependencyStatus)> done) override {
        later(done, DependencyStatus::Missing);
    }
    void set_collection_enabled(bool) override {}
    void log_event(const std::string&, std::vector<AnalyticsParameter>) override {}
};

class NoneAttribution final : public Attribution {
public:
    void log_event(const std::string&, AttributionValues) override {}
    void log_ad_revenue(const std::string&, int, double, const std::string&, AttributionValues) override {}
};

class NoneSocialNetwork final : public SocialNetwork {
public:
    void initialize(std::function<void()> done, std::function<void(bool)>) override {
        // Set before the answer is queued, so initialized() is already true when done runs.
        m_initialized = true;
        later(done);
    }
    bool initialized() const override { return m_initialized; }
    void activate_app() override {}
    void set_auto_log_app_events(bool) override {}
    bool logged_in() const override { return false; }
    void login(std::vector<std::string>, std::function<void(const SocialLoginResult&)> done) override {
        // Just the error is filled in. cancelled stays false, so the caller sees a failure and not
        // a player who backed out; share_link() answers the same way.
        later(done, SocialLoginResult{.error = kNone});
    }
    void logout() override {}
    void query(const std::string&, std::function<void(const GraphResult&)> done) override {
        later(done, GraphResult{.error = kNone});
    }
    void share_link(const LinkShare&, std::function<void(const ShareResult&)> done) override {
        later(done, ShareResult{.error = kNone});
    }
    void log_app_event(const std::string&, std::vector<std::pair<std::string, std::string>>) override {}

private:
    static constexpr const char* kNone = "no social network here";
    bool m_initialized = false;
};

// Callbacks are dropped unanswered: neither done nor failed ever runs. Code that waits for one of
// them has to check supported() first.
class NoneAppleSignIn final : public AppleSignIn {
public:
    bool supported() const override { return false; }
    void on_credentials_revoked(std::function<void()>) override {}
    void credential_state(const std::string&, std::function<void(CredentialState)>, OnError) override {}
    void quick_login(OnCredential, OnError) override {}
    void login(AppleLoginOptions, OnCredential, OnError) override {}
};

class NoneDeepLinks final : public DeepLinks {
public:
    void on_link_received(std::function<void(const std::string&)>) override {}
    // The in-game link comes back bare; the domain prefix, bundle ids and fallback addresses are
    // left out.
    std::string long_link(const LinkComponents& components) const override { return components.link; }
    void shorten(const LinkComponents&, std::function<void(const ShortLinkResult&)> done) override {
        later(done, ShortLinkResult{.outcome = ShortLinkResult::Outcome::Failed, .error = "no link service here"});
    }
};

class NoneShareSheet final : public ShareSheet {
public:
    void share_text(const std::string&, const std::string&) override {}
};

class NoneInAppReview final : public InAppReview {
public:
    void request_flow(std::function<void(bool, const std::string&)> done) override {
        later(done, false, std::string("no review flow here"));
    }
    void launch_flow(std::function<void(const std::string&)> done) override {
        // Answers even when no flow was obtained, so a caller waiting for the screen to close
        // still goes on.
        later(done, std::string("no review flow here"));
    }
};

class NoneLocalNotifications final : public LocalNotifications {
public:
    void notify(const LocalNotification&) override {}
    void cancel(int) override {}
};
}  // namespace

// Each call builds new objects and leaves no slot null. The two advert slots get separate objects,
// so events set on one do not replace those of the other.
ServiceSet none_services() {
    return {
        .store = std::make_shared<NoneStore>(),
        .adverts = std::make_shared<NoneAdverts>(),
        .fallback_adverts = std::make_shared<NoneAdverts>(),
        .consent = std::make_shared<NoneConsent>(),
        .analytics = std::make_shared<NoneAnalytics>(),
        .attribution = std::make_shared<NoneAttribution>(),
        .social_network = std::make_shared<NoneSocialNetwork>(),
        .apple_sign_in = std::make_shared<NoneAppleSignIn>(),
        .deep_links = std::make_shared<NoneDeepLinks>(),
        .share_sheet = std::make_shared<NoneShareSheet>(),
        .in_app_review = std::make_shared<NoneInAppReview>(),
        .local_notifications = std::make_shared<NoneLocalNotifications>(),
    };
}

}  // namespace gb
