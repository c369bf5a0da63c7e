#pragma once
// Small pieces the shop's views share: anchored rectangles, a click that reaches a form only while it lives, a
// popup's own close action, and a big picture with a number on it.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "ui/kit/kit.h"
#include "ui/localization/key.h"

namespace gb {

class Text;

namespace shop_views {

RectSpec top(float y, glm::vec2 size, float x = 0);
RectSpec bottom(float y, glm::vec2 size, float x = 0);

template <class T, class F>
std::function<void()> on(T& form, F action) {
    return [f = Ref<T>(form), action] {
        if (f) action(*f);
    };
}

// The small text size, for labels that share a row.
void small(Text& text);
// The popup's close button runs action instead of the form's Close.
void reclose(const kit::PopupParts& parts, std::function<void()> action);
Text& message(Object& content, Key key, RectSpec rect);
// A big picture with a number on it: a heart and its lives.
Text& numbered(Object& parent, const char* name, const char* picture, float y);

}  // namespace shop_views
}  // namespace gb
