/*
 * Plays deep links, the share sheet and Sign in with Apple without leaving the machine. The link
 * listener and the shared texts are function-local statics, so open_link() and take_shared_texts()
 * reach them without holding the service objects. Results for the game go through MainThread::post
 * instead of being called on the spot. The signed-in id is the one thing kept on disk.
 */
#include "sandbox/link_standins.h"

#include <fstream>
#include <functional>
#include <utility>

#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/services/main_thread.h"
#include "platform/system/save_folder.h"
#include "sandbox/local_dialog.h"
#include "ui/localization/localization_manager.h"

namespace gb::sandbox {

namespace {
std::string text(Key key) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}
constexpr const char* kAppleFile = "sandbox_apple_id.txt";
constexpr const char* kAppleDialog = "LocalApple";
constexpr const char* kAppleUser = "001234.local.apple.user";

// A single listener for the process; registering another replaces it.
std::function<void(const std::string&)>& link_listener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

std::vector<std::string>& shared() {
    static std::vector<std::string> texts;
    return texts;
}

class LocalDeepLinks final : public DeepLinks {
public:
    void on_link_received(std::function<void(const std::string&)> listener) override {
        // The listener is stored before the configured link is opened, so that the link finds it.
        // With the setting filled, each new registration gets that link again.
        link_listener() = std::move(listener);
        const std::string opened = Settings::text("link_standin.opened_with");
        if (!opened.empty()) open_link(opened);
    }
    std::string long_link(const LinkComponents& components) const override { return components.link; }
    void shorten(const LinkComponents& components, std::function<void(const ShortLinkResult&)> done) override {
        // The short link leads to the long one: the referral id is the link's own last part, which keeps it local.
        ShortLinkResult made{.outcome = ShortLinkResult::Outcome::Made, .url = components.link};
        made.warnings.push_back("local stand-in: the link is not shortened");
        // Both are captured by value, because the posted job may run after this call has returned.
        if (done) MainThread::post([done, made] { done(made); });
    }
};

class LocalShareSheet final : public ShareSheet {
public:
    void share_text(const std::string& message, const std::string&) override {
        log::info("share sheet (stand-in): {}", message);
        shared().push_back(message);
        show_local_note(text(Key::ShareSheetLocalStandIn) + " " + message);
    }
};

// Must be owned by a shared_ptr, as make_local_apple_sign_in() arranges, because login() calls
// shared_from_this().
class LocalAppleSignIn final : public AppleSignIn, public std::enable_shared_from_this<LocalAppleSignIn> {
public:
    bool supported() const override { return true; }
    void on_credentials_revoked(std::function<void()> listener) override { m_revoked = std::move(listener); }
    void credential_state(const std::string& user_id, std::function<void(CredentialState)> done, OnError) override {
        // The check for an empty id matters: saved() is also empty before any sign-in, and the two
        // would otherwise match as Authorized.
        const CredentialState state =
            !user_id.empty() && user_id == saved() ? CredentialState::Authorized : CredentialState::NotFound;
        if (done) MainThread::post([done, state] { done(state); });
    }
    // A quick login needs a credential the device already holds: only the one of an earlier sign-in.
    void quick_login(OnCredential done, OnError failed) override {
        const std::string id = saved();
        if (id.empty()) {
            if (failed)
                MainThread::post([failed] { failed({.code = 1001, .message = "no credential on this machine"}); });
            return;
        }
        if (done) MainThread::post([done, id] { done({.user_id = id}); });
    }
    void login(AppleLoginOptions, OnCredential done, OnError failed) override {
        // The dialog can outlive this object, so it holds only a weak reference. If the object is
        // gone by the time of the click, the id is not saved but the caller still gets its
        // credential.
        std::weak_ptr<LocalAppleSignIn> self = shared_from_this();
        show_local_dialog({.name = kAppleDialog,
                           .title = "Apple ID",
                           .notice = text(Key::LocalStandIn),
                           .detail = text(Key::SignInWithMadeUpAppleId),
                           .ok_role = std::string(kAppleDialog) + "/signin",
                           .ok_text = text(Key::SignIn),
                           .cancel_role = std::string(kAppleDialog) + "/cancel",
                           .ok =
                               [self, done] {
                                   hide_local_dialog(kAppleDialog);
                                   // Saved before the answer is posted, so that a credential check
                                   // made from done already finds this id Authorized.
                                   if (auto s = self.lock()) s->keep(kAppleUser);
                                   if (done) MainThread::post([done] { done({.user_id = kAppleUser}); });
                               },
                           .cancel =
                               [failed] {
                                   hide_local_dialog(kAppleDialog);
                                   if (failed)
                                       MainThread::post([failed] { failed({.code = 1001, .message = "cancelled"}); });
                               }});
    }

private:
    // Reads the first line. Without a file the id stays empty, which the callers take as no
    // sign-in.
    static std::string saved() {
        std::ifstream in(SaveFolder::file(kAppleFile));
        std::string id;
        std::getline(in, id);
        return id;
    }
    // Opening the file empties it, so a new id replaces the old one.
    void keep(const std::string& id) const { std::ofstream(SaveFolder::file(kAppleFile)) << id; }

    std::function<void()> m_revoked;
};
}  // namespace

// Drops the previous listener, so that links do not reach one registered with an earlier instance.
std::shared_ptr<DeepLinks> make_local_links() {
    link_listener() = nullptr;
    return std::make_shared<LocalDeepLinks>();
}

// Starts with no shared texts, whatever an earlier sheet left untaken.
std::shared_ptr<ShareSheet> make_local_share_sheet() {
    shared().clear();
    return std::make_shared<LocalShareSheet>();
}

std::shared_ptr<AppleSignIn> make_local_apple_sign_in() {
    return std::make_shared<LocalAppleSignIn>();
}

void open_link(const std::string& url) {
    // The listener is looked up when the job runs, not when the link is opened: one registered in
    // between still gets the link. With none by then, the link is dropped.
    MainThread::post([url] {
        if (link_listener()) link_listener()(url);
    });
}

std::vector<std::string> take_shared_texts() {
    // Hands over the texts and leaves an empty list, so each text is returned once.
    return std::exchange(shared(), {});
}

}  // namespace gb::sandbox
