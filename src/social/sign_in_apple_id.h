#pragma once
// Sign in with Apple. Keeps only the signed-in Apple user id, under "AppleUserId"; restores it at start through a
// credential check or a quick login and forgets it when the credential is revoked. Nothing of it is sent or shown.
// Where the platform has no sign-in manager the component stays inert.

#include <string>

#include "platform/core/component.h"

namespace gb {

struct AppleCredential;

class SignInAppleID : public Component {
public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static inline Ref<SignInAppleID> instance;

    static bool IsSignedIn();
    void InitializeSignInMenu();
    void SignInWithAppleButtonPressed();
    void CheckCredentialStatusForUserId(const std::string& id);
    void AttemptQuickLogin();
    void SetupAppleData(const std::string& id);
    void EnableButtonSignIn();
    void DisableButtonSignIn();
    void OnSignInSuccess();
    void OnLoginError();

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;
};

}  // namespace gb
