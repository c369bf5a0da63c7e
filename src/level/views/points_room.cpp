#include "level/views/points_room.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "level/views/floating_text.h"
#include "level/views/keep_on_canvas.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gb {

namespace {

constexpr float kSidewaysCost = 4;
constexpr float kSameStep = 1;  // canvas units within which two steps aside count as one

// The letters of a floating text's root with its label at `label_at` on the root, where its KeepOnCanvas puts them
// this frame, whether it has run yet or not; none for a root without a text or one faded out.
std::optional<LetterBox> kept_letters(const Object& root, glm::vec2 label_at, glm::vec2 area) {
    const auto* rect = root.get<RectTransform>();
    if (!rect || root.child_count() == 0) return std::nullopt;
    const Object& label = root.child(0);
    const auto* text = label.get<Text>();
    if (!text || text->color().a <= 0) return std::nullopt;
    const float scale = root.local_scale().x;
    LetterBox box{.centre = rect->anchored_position() + label_at * scale,
                  .half = text->preferred_size() * (label.local_scale().x * scale / 2)};
    if (const auto* keep = root.get<KeepOnCanvas>()) box.centre = keep_inside(box.centre, box.half, area, keep->top);
    return box;
}

bool inside(glm::vec2 centre, glm::vec2 half, glm::vec2 area, float top) {
    return glm::distance(keep_inside(centre, half, area, top), centre) < 0.01f;
}

}  // namespace

glm::vec2 clear_of(LetterBox plain, LetterBox bonus, float gap, glm::vec2 area, float top) {
    const glm::vec2 apart = plain.centre - bonus.centre;
    const glm::vec2 reach = plain.half + bonus.half + glm::vec2(gap);
    const glm::vec2 need = reach - glm::abs(apart);
    if (need.x <= 0 || need.y <= 0) return plain.centre;
    // Level with a bonus, which rises, a neighbour goes down.
    const float sx = apart.x < 0 ? -1.0f : 1.0f, sy = apart.y > 0 ? 1.0f : -1.0f;
    // Out on its own side of each axis, or over to the far side.
    std::array<glm::vec2, 4> moves = {glm::vec2(sx * need.x, 0), glm::vec2(0, sy * need.y),
                                      glm::vec2(-sx * (reach.x + std::abs(apart.x)), 0),
                                      glm::vec2(0, -sy * (reach.y + std::abs(apart.y)))};
    // Up or down rather than sideways, where a step aside would meet the next points of the row, unless sideways is
    // only a nudge.
    std::ranges::sort(moves, {}, [](glm::vec2 m) { return kSidewaysCost * std::abs(m.x) + std::abs(m.y); });
    for (glm::vec2 move : moves)
        if (inside(plain.centre + move, plain.half, area, top)) return plain.centre + move;
    return plain.centre;
}

void PointsRoom::on_enable() {
    m_offset = glm::vec2(0);
    m_step = 0;
}

void PointsRoom::late_update() {
    Object& root = object();
    const Object* canvas = root.parent();
    const auto* area = canvas ? canvas->get<RectTransform>() : nullptr;
    auto* own = get<FloatingText>();
    // A bonus keeps its own place, lift and all.
    if (!area || !own || own->stands_out() || root.child_count() == 0) return;
    auto* label = root.child(0).get<RectTransform>();
    if (!label) return;
    const float scale = std::max(root.local_scale().x, 0.01f);
    glm::vec2 wanted{0};
    m_step = 0;
    if (auto rest = kept_letters(root, {0, 0}, area->size())) {
        const auto* keep = get<KeepOnCanvas>();
        const float top = keep ? keep->top : 0;
        LetterBox moved = *rest;
        for (const Object* other : canvas->children()) {
            const auto* text = other->get<FloatingText>();
            if (other == &root || !other->active_self() || !text || !text->stands_out()) continue;
            const auto* lifted = other->child_count() > 0 ? other->child(0).get<RectTransform>() : nullptr;
            const glm::vec2 lift = lifted ? lifted->anchored_position() : glm::vec2(0);
            if (auto bonus = kept_letters(*other, lift, area->size()))
                moved.centre = clear_of(moved, *bonus, gap, area->size(), top);
        }
        m_step = glm::distance(moved.centre, rest->centre);
        // A neighbour that a bonus moved less, or as far and shown earlier, stands nearer its own place: this one goes
        // round it rather than onto it.
        bool earlier = true;
        for (const Object* other : canvas->children()) {
            earlier = earlier && other != &root;
            const auto* room = other->get<PointsRoom>();
            if (other == &root || !other->active_self() || !room || room->m_step <= 0) continue;
            const bool nearer = room->m_step < m_step - kSameStep || (room->m_step < m_step + kSameStep && earlier);
            if (m_step > 0 && !nearer) continue;
            if (auto near = kept_letters(*other, {0, 0}, area->size())) {
                near->centre += room->offset() * other->local_scale().x;
                moved.centre = clear_of(moved, *near, gap, area->size(), top);
            }
        }
        wanted = (moved.centre - rest->centre) / scale;
    }
    const glm::vec2 left = wanted - m_offset;
    const float step = speed * Time::delta / scale;
    m_offset = glm::length(left) <= step ? wanted : m_offset + left * (step / glm::length(left));
    label->set_anchored_position(m_offset);
}

}  // namespace gb
