#pragma once
// An image that shows the profile picture of a social id, and is shown once the picture is in. Only the latest request
// counts: an answer for another id, or one that arrives after the image is gone, is dropped.

#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace gb {

class Image;

class Avatar : public Component {
public:
    Ref<Image> imgAvt;  // the image that receives the picture; the avatar's own image when unset

    void InitInfor(std::string_view id) { GetAvtTop(id); }
    // Nothing while signed out.
    void GetAvtTop(std::string_view id);
    const std::string& shownId() const { return m_id; }

private:
    std::string m_id;
};

}  // namespace gb
