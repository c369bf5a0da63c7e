#pragma once
// The store's in-app review: a flow is requested ahead, then launched once. Without a flow the game opens its store
// page instead. Answers come on the main thread.

#include <functional>
#include <string>

namespace gb {

class InAppReview {
public:
    virtual ~InAppReview() = default;

    // obtained is false with an error text when the store offers no flow now.
    virtual void request_flow(std::function<void(bool obtained, const std::string& error)> done) = 0;
    // Uses up the flow obtained last; done when the store's screen has closed, with an error text when it failed.
    virtual void launch_flow(std::function<void(const std::string& error)> done) = 0;
};

}  // namespace gb
