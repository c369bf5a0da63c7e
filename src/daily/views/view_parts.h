#pragma once
// Pieces the daily screens' views share: anchored rectangles from the top of a parent, a click that reaches its
// component only while it lives, and the slot of one reward with its icons by position.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"

namespace gb {

class Image;
class Text;

namespace daily_view {

// Centred at `at` from the top centre of the parent.
inline RectSpec top(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = at, .size = size};
}
// Centred at `at` from the bottom centre of the parent.
inline RectSpec bottom(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = at, .size = size};
}

template <class T, class F>
std::function<void()> on(T& owner, F action) {
    return [ref = Ref<T>(owner), action] {
        if (ref) action(*ref);
    };
}

struct RewardSlot {
    Object& root;
    std::vector<Ref<Image>> icons;  // one per picture given, all but the first hidden
    Text& amount;
};
// A glossy slot with the pictures stacked in it and the amount under them.
RewardSlot reward_slot(Object& parent, std::string name, RectSpec rect, const std::vector<const char*>& pictures);

}  // namespace daily_view
}  // namespace gb
