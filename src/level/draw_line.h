#pragma once
// The dotted aim line: from the cannon towards the touch, ending at the first bubble or the top border and showing
// one bounce, off a side wall or a bouncer bubble. It only shows; the bubble's own aim decides the shot. Dots stand
// a third of a unit apart and creep to their successor; 30 before the bounce, `lenght` (10, or 30 with the
// Telescope) after it. The side lines of a split shot are DrawLines turned by offset_angle about a start
// offset_line along the aim.

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/color.h"

namespace gb {

class mainscript;
class SpriteRenderer;

// One dot of a line.
class LinePoint : public Component {
public:
    static constexpr float kSpeed = 0.8f;  // world units a second
    int nextWayPoint = 0;
    float speed = kSpeed;
    glm::vec2 startPoint{0}, nextPoint{0};
    Ref<SpriteRenderer> linePointRender, effectRender;

protected:
    void awake() override;
    void fixed_update() override;
};

// The bend and the end of an aim, as the cast finds them.
struct AimCast {
    glm::vec2 bend{0};      // the first hit
    glm::vec2 end{0};       // the end of the part after the bounce
    float minPoint = 1000;  // distance to the first bubble hit; 1000 when none was
    bool hit = false;       // the cast met something; else bend and end keep their last values
};
// Casts 20 units from start along the aim (a vector of any length) and follows one bounce (Border walls and bouncer
// bubbles). Board bubbles are met as the shot's aim-lock search meets them, from the same start along the same aim,
// and like the shot the line passes dark ghosts.
AimCast CastAimLine(glm::vec2 start, glm::vec2 aim, glm::vec2 lastBend, glm::vec2 lastEnd);

class DrawLine : public Component {
public:
    static constexpr int kDots = 30;
    static constexpr int kAfterBounce = 10, kAfterBounceTelescope = 30;
    static constexpr float kDotStep = 1.0f / 3;  // world units between dots
    static constexpr float kHideBelow = -2;      // a touch or aim below this height hides the line
    static constexpr float kSideLift = -1.9f;
    static constexpr float kDotScale = 1.6f;

    // Shared by all lines: the start, the bend and the end.
    static inline std::array<glm::vec2, 3> waypoints{};

    bool draw = false;
    Color col = Color::white();
    Ref<Object> pointer, pointerSpecial;  // dot templates; made by the line when absent
    float offset_angle = 0;               // degrees
    float offset_line = 0;                // world units
    std::vector<Ref<Object>> pointers, pointers1;
    glm::vec3 lastMousePos{0};
    bool startAnim = false;
    int lenght = kAfterBounce;
    float MinPoint = 1000;
    Ref<mainscript> mainScr;

    void GeneratePoints();
    void GeneratePositionsPoints();
    void HidePoints();
    void ShowMoreWay() { lenght = kAfterBounceTelescope; }
    void OpenEffect();
    // The colour of the dots for a bubble's tag.
    static Color TintFor(std::string_view tag);
    // The aim for a touch at world point w: the line's start, its target, and the aim from the start. The main line
    // aims at w - start exactly, as the shot does, not at a target rounded on the way.
    void AimFrom(glm::vec2 w, glm::vec2& start, glm::vec2& target, glm::vec2& aim) const;

protected:
    void awake() override;
    void update() override;

private:
    Object& MakeDot(bool telescope);
    void PlaceDots(std::vector<Ref<Object>>& dots, glm::vec2 from, glm::vec2 to, int count, bool glowAlways);
};

}  // namespace gb
