#pragma once
// Pieces the duel's and the race's screens share: taps that reach their component only while it lives, places
// from the top or bottom centre, a player's face on its disc, and the pictures of the reward kinds.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "data/boost_type.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"
#include "ui/kit/kit.h"
#include "ui/localization/key.h"

namespace gb {

class Image;
class Text;

namespace social_views {

template <class T, class F>
std::function<void()> on(T& owner, F action) {
    return [target = Ref<T>(owner), action] {
        if (target) action(*target);
    };
}

// Centred at `at` from the top (y negative, downward) or the bottom centre of the parent.
RectSpec from_top(glm::vec2 at, glm::vec2 size);
RectSpec from_bottom(glm::vec2 at, glm::vec2 size);
RectSpec centred(glm::vec2 at, glm::vec2 size);

struct Face {
    Object& root;
    Image& picture;   // the profile picture, shown while signed in
    Image& fallback;  // the drawn face
};
// A round face of `size` with the drawn face `drawn` ("duel/player", "duel/rival_0").
Face face(Object& parent, std::string name, const char* drawn, RectSpec rect);

// The drawn faces a rival without a picture may wear.
std::vector<SpriteRef> rival_faces();

// The icon of a reward kind ("icons/dragon").
const char* reward_icon(BoostType type);

// A label that shows the text id in the current language.
Text& localized(Object& parent, std::string name, Key key, const kit::LabelSpec& spec);

}  // namespace social_views
}  // namespace gb
