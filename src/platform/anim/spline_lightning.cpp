/*
 * Builds a jagged bolt along a spline and draws it as an additive strip that fades with age.
 * strike() samples the path into m_bolt and resets both timers; update() advances them and strikes
 * again in automatic mode once the interval has passed. outline() shapes the stored points, so
 * objects that move affect the bolt only at the next strike.
 */
#include "platform/anim/spline_lightning.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/anim/catmull_rom.h"
#include "platform/anim/line_renderer.h"
#include "platform/core/time.h"
#include "platform/system/random.h"

namespace gb {

void SplineLightning::set_mode(LightningMode mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    if (mode == LightningMode::Automatic) strike();
}

void SplineLightning::strike() {
    std::vector<glm::vec3> through;
    for (auto& ref : m_path)
        if (Object* o = ref.get()) through.push_back(o->position());
    // Cleared before the early returns, so a path with fewer than two live objects leaves no bolt.
    m_bolt.clear();
    m_age = 0;
    m_since_strike = 0;
    if (through.size() < 2) return;
    const CatmullRom spline(through);
    if (spline.length() <= 0) return;
    // Three objects at 8 points per span give 8 * 2 + 1 = 17 points. The minimum of 2 keeps count
    // - 1 above zero.
    const int count = std::max(2, points_per_span * static_cast<int>(through.size() - 1) + 1);
    glm::vec2 previous = glm::vec2(spline.at_distance(0));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        glm::vec2 p(spline.at_distance(t));
        if (i > 0 && i + 1 < count) {
            glm::vec2 along = glm::vec2(spline.at_distance(std::min(1.0f, t + 0.01f))) - previous;
            const float length = glm::length(along);
            const glm::vec2 side = length > 0 ? glm::vec2(-along.y, along.x) / length : glm::vec2(0, 1);
            p += side * Random::cosmetic().range(-jitter, jitter);
        }
        // Kept without the jitter, so the next sideways direction follows the spline and not the
        // jagged line.
        previous = glm::vec2(spline.at_distance(t));
        m_bolt.push_back(p);
    }
}

void SplineLightning::update() {
    m_age += Time::delta;
    m_since_strike += Time::delta;
    if (m_mode == LightningMode::Automatic && m_since_strike >= interval) strike();
}

std::vector<StripVertex> SplineLightning::outline() const {
    if (!showing()) return {};
    const float fade = life > 0 ? 1 - m_age / life : 1;
    std::vector<StripPoint> points;
    points.reserve(m_bolt.size());
    for (size_t i = 0; i < m_bolt.size(); ++i) {
        // Thinner towards the ends.
        const float t = static_cast<float>(i) / static_cast<float>(m_bolt.size() - 1);
        const float taper = 0.4f + 0.6f * (1 - std::abs(2 * t - 1));
        points.push_back({m_bolt[i], width * taper, color.with_alpha(color.a * fade)});
    }
    return build_strip(points);
}

void SplineLightning::draw(DrawList& list, const View& view) {
    if (!visible) return;
    draw_strip(list, view, sort_key(), outline(), picture, Blend::Additive);
}

}  // namespace gb
