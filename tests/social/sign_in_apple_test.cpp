// Sign in with Apple keeps only the user id, and forgets it when the credential is gone.

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "social/sign_in_apple_id.h"

namespace gb {
namespace {

// Stands in for the Apple service and answers at once, inside the call, so a test needs no
// waiting. Each test sets the fake's fields first, then start creates the component, which checks
// a saved id or tries a quick login. The results are read from the saved id and IsSignedIn. The
// fake also keeps the revocation listener, so a test can fire it later.
struct FakeApple : AppleSignIn {
    bool has = true;
    CredentialState state = CredentialState::Authorized;
    AppleCredential quick;
    std::function<void()> revoked;
    bool supported() const override { return has; }
    void on_credentials_revoked(std::function<void()> l) override { revoked = std::move(l); }
    void credential_state(const std::string&, std::function<void(CredentialState)> done, OnError) override {
        done(state);
    }
    void quick_login(OnCredential done, OnError) override { done(quick); }
    void login(AppleLoginOptions, OnCredential done, OnError) override {
        done({.kind = CredentialKind::Password, .user_id = "pw-user", .email = "x@y"});
    }
};

struct AppleSignInTest : testing::PlayerFixture {
    // The fixture and the installed services share this one object, so a change made by a test is
    // seen by the component.
    std::shared_ptr<FakeApple> apple = std::make_shared<FakeApple>();
    AppleSignInTest() { Services::install({.apple_sign_in = apple}); }
    // The frame after creation lets the component start. Anything it should find, such as a saved
    // id or a credential state, has to be set before this call.
    void start() {
        Object::create("Apple").add<SignInAppleID>();
        frame();
    }
};

TEST_F(AppleSignInTest, ASavedIdStaysOnlyWhileItsCredentialIsAuthorized) {
    for (auto [state, kept] : {std::pair{CredentialState::Authorized, true}, std::pair{CredentialState::Revoked, false},
                               std::pair{CredentialState::NotFound, false}}) {
        Prefs::set_text(SignInAppleID::AppleUserIdKey, "001.apple");
        apple->state = state;
        start();
        EXPECT_EQ(SignInAppleID::IsSignedIn(), kept);
    }
    Prefs::set_text(SignInAppleID::AppleUserIdKey, "001.apple");
    // Calls the listener that the component registered, as if the credential were revoked while
    // the game runs. The saved id must go without another start.
    apple->revoked();
    EXPECT_FALSE(SignInAppleID::IsSignedIn());
}

TEST_F(AppleSignInTest, AQuickLoginTakesOnlyAnAppleIdWhileASignInTakesAny) {
    // This credential is of the password kind. The quick login at the start has to leave it
    // unsaved, though the button accepts the same kind.
    apple->quick = {.kind = CredentialKind::Password, .user_id = "pw"};
    start();
    EXPECT_FALSE(Prefs::has(SignInAppleID::AppleUserIdKey));
    SignInAppleID::instance->SignInWithAppleButtonPressed();
    EXPECT_EQ(Prefs::get_text(SignInAppleID::AppleUserIdKey), "pw-user");
    // A saved id equal to the name of its own key does not count as a sign-in, although the
    // preference is present.
    Prefs::set_text(SignInAppleID::AppleUserIdKey, SignInAppleID::AppleUserIdKey);
    EXPECT_FALSE(SignInAppleID::IsSignedIn());
}

TEST_F(AppleSignInTest, WithoutTheServiceNothingHappens) {
    // Set before the start, so neither the start nor the button press may save an id.
    apple->has = false;
    start();
    SignInAppleID::instance->SignInWithAppleButtonPressed();
    EXPECT_FALSE(Prefs::has(SignInAppleID::AppleUserIdKey));
}

}  // namespace
}  // namespace gb
