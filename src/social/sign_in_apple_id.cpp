/*
 * Keeps one Apple user id in Prefs in step with what the sign-in service reports. At start a saved
 * id is checked with the service; with none saved, a quick login is tried, and the button leads to
 * a full login. The answers arrive in callbacks that may outlive the component, so they change
 * Prefs without it and reach its methods through a tested Ref.
 */
#include "social/sign_in_apple_id.h"

#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"

namespace gb {

namespace {
void Forget() {
    Prefs::erase(SignInAppleID::AppleUserIdKey);
}

void Warn(const AppleSignInError& error) {
    log::warn("Sign in with Apple failed: {} {}", error.code, error.message);
}
}  // namespace

void SignInAppleID::awake() {
    // The first component to wake holds the instance; a later duplicate does not replace it, and
    // on_destroy clears it just for its holder.
    if (!instance) instance = this;
}

void SignInAppleID::start() {
    InitializeSignInMenu();
}

void SignInAppleID::on_destroy() {
    if (instance.get() == this) instance.reset();
}

bool SignInAppleID::IsSignedIn() {
    const std::string id = Prefs::get_text(AppleUserIdKey);
    // Text equal to the key's own name counts as no id, like an empty value.
    return !id.empty() && id != AppleUserIdKey;
}

void SignInAppleID::InitializeSignInMenu() {
    AppleSignIn& service = Services::apple_sign_in();
    if (!service.supported()) {
        log::info("Unsupported Platform");
        return;
    }
    service.on_credentials_revoked(Forget);
    if (Prefs::has(AppleUserIdKey))
        CheckCredentialStatusForUserId(Prefs::get_text(AppleUserIdKey));
    else
        AttemptQuickLogin();
}

void SignInAppleID::CheckCredentialStatusForUserId(const std::string& id) {
    Services::apple_sign_in().credential_state(
        id,
        [self = Ref<SignInAppleID>(*this), id](CredentialState state) {
            // A failed request goes to Warn, which logs and leaves the saved id alone, so
            // IsSignedIn stays true when the check could not be made.
            if (state == CredentialState::Revoked || state == CredentialState::NotFound) {
                Forget();
            } else if (state == CredentialState::Authorized && self) {
                self->SetupAppleData(id);
            }
        },
        Warn);
}

void SignInAppleID::AttemptQuickLogin() {
    Services::apple_sign_in().quick_login(
        [self = Ref<SignInAppleID>(*this)](const AppleCredential& credential) {
            // A credential of another kind carries no Apple user id to keep, so it is dropped
            // before anything is saved.
            if (credential.kind != CredentialKind::AppleId) return;
            Prefs::set_text(AppleUserIdKey, credential.user_id);
            if (self) self->SetupAppleData(credential.user_id);
        },
        Warn);
}

void SignInAppleID::SignInWithAppleButtonPressed() {
    AppleSignIn& service = Services::apple_sign_in();
    if (!service.supported()) return;
    service.login(
        {.full_name = true, .email = true},
        [self = Ref<SignInAppleID>(*this)](const AppleCredential& credential) {
            Prefs::set_text(AppleUserIdKey, credential.user_id);
            if (self) self->SetupAppleData(credential.user_id);
        },
        [self = Ref<SignInAppleID>(*this)](const AppleSignInError& error) {
            Warn(error);
            if (self) self->OnLoginError();
        });
}

// Only the user id is kept; the token, code, e-mail and name stay with the player.
void SignInAppleID::SetupAppleData(const std::string& id) {
    log::info("Signed in with Apple ({} characters of user id)", id.size());
    OnSignInSuccess();
}

void SignInAppleID::EnableButtonSignIn() {
    log::debug("Apple sign-in button on");
}

void SignInAppleID::DisableButtonSignIn() {
    log::debug("Apple sign-in button off");
}

void SignInAppleID::OnSignInSuccess() {
    log::debug("Apple sign-in done");
}

void SignInAppleID::OnLoginError() {
    log::debug("Apple sign-in failed");
}

}  // namespace gb
