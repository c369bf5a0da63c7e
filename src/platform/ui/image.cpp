/*
 * Picks the geometry builder that matches the image's type and hands it the rectangle, picture and
 * colour. Without a picture the mesh keeps the texture it came with.
 */
#include "platform/ui/image.h"

#include "platform/ui/rect_transform.h"

namespace gb {

void Image::set_native_size() {
    if (sprite) rect_transform().set_size(sprite->size);
}

void Image::populate(GraphicMesh& mesh) {
    RectTransform& rt = rect_transform();
    Rect rect = rt.rect();
    const Sprite* picture = sprite.get();
    if (picture) mesh.texture = picture->texture;
    // Fitting comes before the geometry, so a fill amount is measured over the fitted picture and
    // not over the whole element.
    if (preserve_aspect && picture && type != Type::Sliced)
        rect = image_mesh::fit_aspect(rect, picture->size, rt.pivot());
    switch (type) {
        case Type::Sliced:
            if (picture && picture->sliced()) {
                image_mesh::sliced(mesh, rect, *picture, color(), fill_center);
                return;
            }
            // With no picture or no borders to keep, a sliced image becomes the plain quad below,
            // stretched even when preserve_aspect is set.
            break;
        case Type::Filled:
            if (fill_method == FillMethod::Horizontal)
                image_mesh::horizontal(mesh, rect, picture, color(), m_fill_amount, fill_origin);
            else
                image_mesh::radial(mesh, rect, picture, color(), m_fill_amount, fill_origin, fill_clockwise);
            return;
        case Type::Simple: break;
    }
    image_mesh::simple(mesh, rect, picture, color());
}

}  // namespace gb
