#pragma once
// The device's own share sheet: the player picks where a text goes.

#include <string>

namespace gb {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share_text(const std::string& text, const std::string& subject = {}) = 0;
};

}  // namespace gb
