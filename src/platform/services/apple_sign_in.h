#pragma once
// Sign in with Apple. Only Apple platforms have it: elsewhere supported() is false and every call does nothing.
// Answers come on the main thread.

#include <functional>
#include <string>

namespace gb {

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
enum class CredentialKind { AppleId, Password };

struct AppleCredential {
    CredentialKind kind = CredentialKind::AppleId;
    std::string user_id;
    // The rest is the player's and is neither stored nor sent by the game.
    std::string identity_token;
    std::string authorization_code;
    std::string email;
    std::string full_name;
};

struct AppleSignInError {
    int code = 0;
    std::string message;
};

struct AppleLoginOptions {
    bool full_name = true;
    bool email = true;
};

class AppleSignIn {
public:
    using OnCredential = std::function<void(const AppleCredential&)>;
    using OnError = std::function<void(const AppleSignInError&)>;

    virtual ~AppleSignIn() = default;

    virtual bool supported() const = 0;
    virtual void on_credentials_revoked(std::function<void()> listener) = 0;
    virtual void credential_state(const std::string& user_id, std::function<void(CredentialState)> done,
                                  OnError failed) = 0;
    // Signs in with a credential the device already has, without asking.
    virtual void quick_login(OnCredential done, OnError failed) = 0;
    virtual void login(AppleLoginOptions options, OnCredential done, OnError failed) = 0;
};

}  // namespace gb
