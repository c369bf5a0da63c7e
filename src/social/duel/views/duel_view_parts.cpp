#include "social/duel/views/duel_view_parts.h"

#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/localization/localized_text.h"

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
    picture.object().set_active(false);
    return {root, picture, fallback};
}

std::vector<SpriteRef> rival_faces() {
    constexpr int kFaces = 6;
    std::vector<SpriteRef> faces;
    for (int i = 0; i < kFaces; ++i) faces.push_back(Sprites::get("duel/rival_" + std::to_string(i)));
    return faces;
}

const char* reward_icon(BoostType type) {
    switch (type) {
        case BoostType::Dragon: return "icons/dragon";
        case BoostType::RainBow: return "icons/rainbow";
        case BoostType::ThreeBallShow: return "icons/three_ball_show";
        case BoostType::ShowMoreWay: return "icons/show_more_way";
        case BoostType::UnLimitTimePlay: return "icons/unlimited_lives";
        case BoostType::LockDead: return "icons/lock_dead";
        case BoostType::LocksubHolo: return "icons/locksub_holo";
        case BoostType::LockDevil: return "icons/lock_devil";
        case BoostType::TenBallsBoost: return "icons/ten_balls";
        case BoostType::RemoveAds: return "icons/remove_ads";
        default: return "icons/gold";
    }
}

Text& localized(Object& parent, std::string name, Key key, kit::LabelSpec spec) {
    Text& text = kit::label(parent, std::move(name), spec);
    localize(text, key);
    return text;
}

}  // namespace gb::social_views
