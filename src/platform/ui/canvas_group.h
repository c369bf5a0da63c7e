#pragma once
// Settings for a whole subtree of the interface: its opacity, whether its controls answer, and whether it takes
// the pointer at all. Groups multiply down the tree unless one ignores those above it. A fade of its object moves
// the group's opacity rather than any colour.

#include "platform/core/component.h"
#include "platform/render/properties.h"

namespace gb {

class CanvasGroup : public Component, public Fadable {
public:
    bool interactable = true;
    bool blocks_raycasts = true;
    bool ignore_parent_groups = false;

    float alpha() const override { return m_alpha; }
    void set_alpha(float alpha) override { m_alpha = alpha; }

private:
    float m_alpha = 1;
};

}  // namespace gb
