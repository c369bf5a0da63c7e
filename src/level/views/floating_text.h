#pragma once
// The motion of a floating score text each time it is shown: it pops in from small, rises, and fades out, so that
// points leave the board as the bubbles do and a combo lands with a punch. Its first child is the text; an optional
// burst of sparks, further children, flies out from behind it. Distances in canvas pixels, times in seconds.

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/color.h"

namespace gb {

struct FloatingMotion {
    float from_scale = 0.4f;
    float grow_seconds = 0.25f;
    float rise = 40;
    float rise_seconds = 0.9f;
    float fade_delay = 0.55f;
    float fade_seconds = 0.35f;
    float tilt = 0;     // degrees of a swing as it lands
    float scatter = 0;  // the rise varies by up to this share, and the text drifts sideways as far, so that a row
                        // of equal texts (a drop reaching the deck) breaks up
};

// Points of three digits or more (a freed kitten, a bonus bubble) stand out from the plain pops around them: gold,
// larger and a little higher, so that a kitten's bonus and the pop beside it do not read as one number.
struct BonusLook {
    size_t min_digits = 3;
    Color fill, outline;
    float grow = 1.3f;
    float lift = 44;
};

class FloatingText : public Component {
public:
    FloatingMotion motion;
    std::optional<BonusLook> bonus;
    std::vector<Ref<Object>> sparks;  // flown out from the middle as the text lands
    float spark_reach = 150;

    // Whether this showing wears the bonus look, from its first frame on.
    bool stands_out() const { return m_standing_out; }

protected:
    void awake() override;
    void on_enable() override;
    void update() override;

private:
    void restyle();

    Color m_color = Color::white();
    Color m_outline = Color::clear();
    int m_size = 0;
    bool m_styled = false;  // the text is written after the text is shown, so its look follows a frame later
    bool m_standing_out = false;
};

// Adds a burst of sparks of the picture behind the text: count of them, evenly turned.
void add_sparks(FloatingText& text, const char* picture, int count, float size, Color tint);

}  // namespace gb
