#pragma once
// One change of an interface element's layout for a screen class: a scale, an anchored position and a size, each
// only when given. The layout fitters are tables of these.

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/ref.h"

namespace gb {

class Object;

struct ElementFit {
    std::optional<glm::vec2> scale;
    std::optional<glm::vec2> at;
    std::optional<glm::vec2> size;
};

// Nothing for a missing element.
void apply_fit(const Ref<Object>& element, const ElementFit& fit);
// (value, value, 1), as the fitters' scenes write uniform scales.
glm::vec3 uniform_scale(float value);

}  // namespace gb
