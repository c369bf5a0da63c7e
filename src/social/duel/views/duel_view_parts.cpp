/*
 * Builds the small pieces from which the duel views are assembled. The rectangle helpers only
 * compute a value, while the face and label helpers add children to the parent they are given and
 * return references to them. No state is kept between calls.
 */
#include "social/duel/views/duel_view_parts.h"

#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/booster_icons.h"

namespace gb::social_views {

RectSpec from_top(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = at, .size = size};
}

RectSpec from_bottom(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = at, .size = size};
}

RectSpec centred(glm::vec2 at, glm::vec2 size) {
    return {.position = at, .size = size};
}

Face face(Object& parent, std::string name, const char* drawn, RectSpec rect) {
    Object& root = kit::element(parent, std::move(name), rect);
    Image& fallback = kit::picture(root, "Default", {.picture = drawn});
    fallback.preserve_aspect = true;
    Image& picture = kit::picture(root, "Picture", {.picture = drawn, .rect = RectSpec::stretch(10, 10, 10, 10)});
    picture.preserve_aspect = true;
    // The drawn face shows until a profile picture has been put in and this layer is switched on.
    picture.object().set_active(false);
    return {root, picture, fallback};
}

std::vector<SpriteRef> rival_faces() {
    constexpr int kFaces = 6;
    std::vector<SpriteRef> faces;
    faces.reserve(kFaces);
    // Names run from "duel/rival_0" to "duel/rival_5"; kFaces must match the sprites that exist.
    for (int i = 0; i < kFaces; ++i) faces.push_back(Sprites::get("duel/rival_" + std::to_string(i)));
    return faces;
}

const char* reward_icon(BoostType type) {
    // A kind without a booster icon, for which the lookup gives null, is shown as gold.
    const char* picture = booster_icon(type);
    return picture ? picture : "icons/gold";
}

Text& localized(Object& parent, std::string name, Key key, const kit::LabelSpec& spec) {
    Text& text = kit::label(parent, std::move(name), spec);
    localize(text, key);
    return text;
}

}  // namespace gb::social_views
