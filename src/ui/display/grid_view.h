#pragma once
// The height of a scrolled list: reset to its authored size, then grown by a row's height for each row beyond those
// that fit. A screen holds one and calls it around filling its list.

#include <glm/vec2.hpp>

#include "platform/core/ref.h"

namespace gb {

class RectTransform;

class GridView {
public:
    virtual ~GridView() = default;

    Ref<RectTransform> content;
    glm::vec2 sizeDeltaNormal{0, 0};
    float heightAdd = 0;           // design pixels a row
    int numberFriendShowInit = 0;  // rows that fit the authored height

    virtual void ResetSizeDelta();
    virtual void SetSizeDelta(int rows);
};

}  // namespace gb
