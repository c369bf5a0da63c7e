#pragma once
// A picture on the interface: stretched over the element
// (simple), cut in nine so that its borders keep their size (sliced), or partly shown for bars and timers (filled:
// horizontally, or radially around the centre). Without a picture it is a plain rectangle of its colour. A
// transparent image still takes the pointer unless its raycast target is off.

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace gb {

namespace fill_origin {
// Horizontal fills grow from the left or the right; radial ones start at the bottom, right, top or left.
constexpr int Left = 0, Right = 1;
constexpr int Bottom = 0, RadialRight = 1, Top = 2, RadialLeft = 3;
}  // namespace fill_origin

class Image : public Graphic, public Fillable, public Pictured {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Radial360 };

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fill_method = FillMethod::Horizontal;
    int fill_origin = fill_origin::Left;
    bool fill_clockwise = true;
    bool fill_center = true;       // sliced: draw the middle part
    bool preserve_aspect = false;  // simple and filled: fit the picture inside the element

    // 0 to 1; shown only by filled images.
    float fill_amount() const override { return m_fill_amount; }
    void set_fill_amount(float amount) override { m_fill_amount = amount; }
    SpriteRef picture() const override { return sprite; }
    void set_picture(SpriteRef picture) override { sprite = std::move(picture); }

    // Sizes the element to the picture's design size.
    void set_native_size();
    void populate(GraphicMesh& mesh) override;

private:
    float m_fill_amount = 1;
};

// The geometry of each kind, in the element's space, for Image and for tests.
namespace image_mesh {
void simple(GraphicMesh& mesh, Rect rect, const Sprite* sprite, Color color);
void sliced(GraphicMesh& mesh, Rect rect, const Sprite& sprite, Color color, bool fill_center);
void horizontal(GraphicMesh& mesh, Rect rect, const Sprite* sprite, Color color, float amount, int origin);
void radial(GraphicMesh& mesh, Rect rect, const Sprite* sprite, Color color, float amount, int origin, bool clockwise);
// The part of the rectangle that shows the picture at its own aspect, keeping the pivot in place.
Rect fit_aspect(Rect rect, glm::vec2 picture_size, glm::vec2 pivot);
}  // namespace image_mesh

}  // namespace gb
