#pragma once
// The smallest pieces of a screen: an anchored element, a picture and a label. Everything else is made of these.

#include <string>

#include "platform/render/color.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/kit/forward.h"
#include "ui/kit/style.h"

namespace gb::kit {

// An empty anchored element under parent.
Object& element(Object& parent, std::string name, RectSpec rect = RectSpec::stretch());

struct PictureSpec {
    const char* picture = nullptr;  // null: a plain rectangle of its colour
    RectSpec rect = RectSpec::stretch();
    Color color = Color::white();
    bool sliced = false;
    bool takes_pointer = false;  // pictures let the pointer through unless they are meant to block it
    // Read when the element is first shown rather than when it is made: a hidden popup's picture from an atlas that
    // its scene shows nowhere else then costs the scene's load nothing.
    bool when_shown = false;
};
Image& picture(Object& parent, std::string name, const PictureSpec& spec);

struct LabelSpec {
    std::string text;
    RectSpec rect = RectSpec::stretch();
    int size = style::kBodySize;
    Color color = style::kBrown;
    Color outline = Color::clear();  // none unless given
    float outline_width = style::kOutline;
    Align alignment = Align::MiddleCenter;
    bool shrink = true;  // shrinks to fit rather than overflowing
};
Text& label(Object& parent, std::string name, const LabelSpec& spec);
// White with the given dark outline, for text on colour.
LabelSpec on_colour(std::string text, Color outline, int size = style::kButtonSize);

}  // namespace gb::kit
