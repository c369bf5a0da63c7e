#pragma once
// The user-consent service that comes with the second ad network. Answers come on the main thread; an empty error
// text means success.

#include <functional>
#include <string>

namespace gb {

class Consent {
public:
    virtual ~Consent() = default;

    // Learns what the player has agreed to, and whether a form is required.
    virtual void update(std::function<void(const std::string& error)> done) = 0;
    // Shows the form when one is required; done at once otherwise.
    virtual void show_form_if_required(std::function<void(const std::string& error)> done) = 0;
    virtual bool can_request_ads() const = 0;
};

}  // namespace gb
