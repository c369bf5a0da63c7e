// The aim line against a row of bubbles with the narrow gaps their round bodies leave: the shot's own body cannot
// pass such a gap, so neither may the line that shows where the shot will go.

#include <gtest/gtest.h>

#include "level/draw_line.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/testing/engine_fixture.h"
#include "scenes/level_scene.h"

namespace gb {
namespace {

struct AimLineGap : EngineFixture {
    AimLineGap() {
        set_level_layers();
        Object& top = Object::create("TopBorder");
        top.set_layer(Layers::number("Border"));
        top.set_position(glm::vec2(0, 5.5f));
        top.add<BoxCollider>().set_size({7.2f, 1});
    }
    void bubble(glm::vec2 at) {
        Object& b = Object::create("ball");
        b.set_layer(Layers::number("Ball"));
        b.set_tag("blue");
        b.set_position(at);
        auto& circle = b.add<CircleCollider>();
        circle.set_radius(0.22f);
        circle.set_trigger(true);
    }
};

// A ray of no width would pass between two neighbours 0.6 apart and end at the top border, while a shot fired along
// it stops at their row.
TEST_F(AimLineGap, AStraightAimBetweenTwoNeighboursStopsAtTheirRow) {
    bubble({-0.3f, 2});
    bubble({0.3f, 2});
    const AimCast cast = CastAimLine({-0.03f, -3.15f}, {0, 1}, {}, {});
    EXPECT_LT(cast.end.y, 2) << "the line ended at " << cast.end.x << ", " << cast.end.y;
}

}  // namespace
}  // namespace gb
