/*
 * Makes the anchored objects that the rest of the kit is built from. A picture or a label is an
 * element with one widget added and set up from its spec. A picture's sprite is fetched at once,
 * or left to a small component that fetches it when the element is enabled.
 */
#include "ui/kit/elements.h"

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"

namespace gb::kit {

namespace {
constexpr int kSmallestText = 16;

// Gives its element's image its picture when the element is first shown.
class PictureWhenShown : public Component {
public:
    std::string picture;

protected:
    void on_enable() override {
        Image* image = object().get<Image>();
        // A sprite that is already there is kept, so showing the element again fetches nothing and
        // a picture set by other code is not overwritten.
        if (image && !image->sprite) image->sprite = Sprites::get(picture);
    }
};
}  // namespace

Object& element(Object& parent, std::string name, RectSpec rect) {
    Object& made = Object::create(std::move(name), &parent);
    made.add<RectTransform>(rect);
    return made;
}

Image& picture(Object& parent, std::string name, const PictureSpec& spec) {
    Object& made = element(parent, std::move(name), spec.rect);
    Image& image = made.add<Image>();
    if (spec.picture && spec.when_shown)
        made.add<PictureWhenShown>().picture = spec.picture;
    else if (spec.picture)
        image.sprite = Sprites::get(spec.picture);
    image.type = spec.sliced ? Image::Type::Sliced : Image::Type::Simple;
    image.set_color(spec.color);
    image.raycast_target = spec.takes_pointer;
    return image;
}

Text& label(Object& parent, std::string name, const LabelSpec& spec) {
    Text& text = element(parent, std::move(name), spec.rect).add<Text>();
    text.font_size = spec.size;
    text.set_color(spec.color);
    text.alignment = spec.alignment;
    // Labels let the pointer through, so a tap on a button's text reaches the button beneath.
    text.raycast_target = false;
    text.best_fit = spec.shrink;
    text.max_size = spec.size;
    // The lower limit never exceeds the upper one: a label of size 12 gets 12 for both, one of
    // size 40 may shrink to 16.
    text.min_size = std::min(spec.size, kSmallestText);
    if (spec.outline.a > 0) text.outline = {spec.outline, spec.outline_width};
    text.set_text(spec.text);
    return text;
}

LabelSpec on_colour(std::string text, Color outline, int size) {
    return {.text = std::move(text), .size = size, .color = style::kWhite, .outline = outline};
}

}  // namespace gb::kit
