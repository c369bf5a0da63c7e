#pragma once
// Lightning along a Catmull-Rom spline through scene objects. Automatic mode strikes again every interval while the
// objects are there; manual mode strikes only on strike(), and switching to it stops the striking. Each bolt is a
// jagged line that fades over its life; jaggedness comes from the cosmetic random stream.

#include <vector>

#include "platform/anim/line_strip.h"
#include "platform/core/object.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace gb {

enum class LightningMode { Manual, Automatic };

class SplineLightning : public Renderer {
public:
    float interval = 0.08f;   // seconds between strikes in automatic mode
    float life = 0.15f;       // seconds a bolt shows, fading
    float jitter = 0.12f;     // world units a point may stray sideways
    float width = 0.06f;      // world units
    int points_per_span = 8;  // between two objects
    Color color = Color::bytes(190, 225, 255);
    SpriteRef picture;

    // The objects the bolt runs through, in order; repeats are allowed. Destroyed ones are skipped.
    void set_path(std::vector<Ref<Object>> path) { m_path = std::move(path); }
    size_t path_size() const { return m_path.size(); }
    void set_mode(LightningMode mode);
    LightningMode mode() const { return m_mode; }
    // A new bolt now.
    void strike();
    bool showing() const { return !m_bolt.empty() && m_age < life; }
    // The current bolt in world units; empty when none shows.
    std::vector<StripVertex> outline() const;

    void draw(DrawList& list, const View& view) override;

protected:
    void update() override;

private:
    std::vector<Ref<Object>> m_path;
    std::vector<glm::vec2> m_bolt;
    LightningMode m_mode = LightningMode::Manual;
    float m_age = 0, m_since_strike = 0;
};

}  // namespace gb
