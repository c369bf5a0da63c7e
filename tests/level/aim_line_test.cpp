#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bubble/ball_shapes.h"
#include "bubble/check_ball_ghost.h"
#include "level/char_controller.h"
#include "level/draw_line.h"
#include "level/how_to_draw_line.h"
#include "level/mainscript.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/engine_fixture.h"
#include "scenes/level_scene.h"

namespace gb {
namespace {

// Walls at x = +-3.6, a top border at y = 5, and the bubbles each test places: the cast as a player's aim meets them.
struct AimCastTest : EngineFixture {
    AimCastTest() {
        set_level_layers();
        for (float side : {-1.0f, 1.0f}) {
            Object& wall = Object::create("wall");
            wall.set_layer(Layers::number("Border"));
            wall.set_position(glm::vec2(side * 4.1f, 0));
            wall.add<BoxCollider>().set_size({1, 40});
        }
        Object& top = Object::create("TopBorder");
        top.set_layer(Layers::number("Border"));
        top.set_position(glm::vec2(0, 5.5f));
        top.add<BoxCollider>().set_size({7.2f, 1});
    }
    Object& bubble(glm::vec2 at, std::string tag = "blue") {
        Object& b = Object::create("ball");
        b.set_layer(Layers::number("Ball"));
        b.set_tag(std::move(tag));
        b.set_position(at);
        auto& circle = b.add<CircleCollider>();
        circle.set_radius(0.22f);
        circle.set_trigger(true);
        return b;
    }
    static glm::vec2 unit(glm::vec2 v) { return glm::normalize(v); }
    static constexpr glm::vec2 kStart{0, -3.15f};
};

void ExpectNear(glm::vec2 a, glm::vec2 b, float tolerance = 0.02f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// A line's end at a bubble is where the shot's centre stands when its body touches it.
TEST_F(AimCastTest, AStraightAimEndsAtTheFirstBubble) {
    bubble({0, 2});
    bubble({0, 3});
    AimCast cast = CastAimLine(kStart, {0, 1}, {}, {});
    ExpectNear(cast.bend, {0, 2 - 0.22f - kShotReach});
    ExpectNear(cast.end, cast.bend);
    EXPECT_NEAR(cast.minPoint, 5.15f - 0.22f - kShotReach, 0.02f);
}

TEST_F(AimCastTest, AWallBouncesTheLineOnToTheNextBubble) {
    // From the start to the right wall at 45 degrees, then back up-left.
    bubble({0, 3.6f + 0.3f});
    AimCast cast = CastAimLine(kStart, unit({1, 1}), {}, {});
    ExpectNear(cast.bend, {3.6f, -3.15f + 3.6f});
    EXPECT_LT(cast.end.x, 3.6f);
    EXPECT_GT(cast.end.y, cast.bend.y);
    EXPECT_NEAR(cast.end.y - cast.bend.y, 3.6f - cast.end.x, 0.02f);  // still 45 degrees after the bounce
    EXPECT_EQ(cast.minPoint, 1000);
}

TEST_F(AimCastTest, TheTopBorderEndsTheLineWithoutABounce) {
    AimCast cast = CastAimLine(kStart, {0, 1}, {}, {});
    ExpectNear(cast.bend, {0, 5});
    ExpectNear(cast.end, {0, 5});
}

TEST_F(AimCastTest, ABouncerBendsTheLineOnToTheNextBubbleOrTheLastWall) {
    Object& bouncer = Object::create("ball");
    bouncer.set_layer(Layers::number("Ball"));
    bouncer.set_tag("reaction_0");
    bouncer.add<BoxCollider>().set_size({0.7f, 0.45f});
    const glm::vec2 from{-2.2f, -2.225f};  // 45 degrees up to the bouncer's lower face at (-0.2, -0.225)

    // The shot's body meets the face that far below it.
    const glm::vec2 bend{-0.2f - kShotReach, -0.225f - kShotReach};
    AimCast cast = CastAimLine(from, unit({1, 1}), {}, {});
    ExpectNear(cast.bend, bend);
    EXPECT_NEAR(cast.minPoint, glm::distance(from, bend), 0.02f);
    ExpectNear(cast.end, {3.6f, bend.y - (3.6f - bend.x)});  // down and right to the wall, no bubble on the way

    Object& next = bubble({2, -2.425f});
    cast = CastAimLine(from, unit({1, 1}), {}, {});
    EXPECT_NEAR(glm::distance(cast.end, glm::vec2(next.position())), 0.22f + kShotReach, 0.02f);
}

// A shot flies through a dark ghost and stops on a light one; the line shows the same, straight ahead and after a
// side wall.
TEST_F(AimCastTest, TheLinePassesDarkGhostsAndStopsOnLightOnes) {
    struct Case {
        glm::vec2 aim, ghost, behind;
    };
    // Straight up; and up-right to the wall at (3.6, 0.45), then up-left.
    for (const Case c : {Case{{0, 1}, {0, 2}, {0, 3.5f}}, Case{unit({1, 1}), {2.1f, 1.95f}, {1.2f, 2.85f}}}) {
        Object& ghost = bubble(c.ghost, "ghost");
        auto& look = ghost.add<CheckBallGhost>();
        Object& behind = bubble(c.behind);
        for (const bool light : {false, true}) {
            look.SetLight(light);
            const AimCast cast = CastAimLine(kStart, c.aim, {}, {});
            const Object& stop = light ? ghost : behind;
            EXPECT_NEAR(glm::distance(cast.end, glm::vec2(stop.position())), 0.22f + kShotReach, 0.03f)
                << "aim " << c.aim.x << ", light " << light << ": the line ended at " << cast.end.x << ", "
                << cast.end.y;
        }
        Object::destroy(ghost);
        Object::destroy(behind);
        frame();
    }
}

TEST_F(AimCastTest, NothingOnTheWayKeepsTheLastBendAndEnd) {
    AimCast cast = CastAimLine({0, 10}, {0, 1}, {1, 2}, {3, 4});
    EXPECT_FALSE(cast.hit);
    ExpectNear(cast.bend, {1, 2});
    ExpectNear(cast.end, {3, 4});
}

struct AimLineDots : EngineFixture {
    Object& lineObject = Object::create("line");
    DrawLine& line = lineObject.add<DrawLine>();
    int shown(const std::vector<Ref<Object>>& dots) {
        int n = 0;
        for (const Ref<Object>& dot : dots)
            if (dot->get<LinePoint>()->linePointRender->enabled()) ++n;
        return n;
    }
    int glowing(const std::vector<Ref<Object>>& dots) {
        int n = 0;
        for (const Ref<Object>& dot : dots) {
            const auto& glow = dot->get<LinePoint>()->effectRender;
            if (glow && glow->enabled() && glow->object().active_in_hierarchy()) ++n;
        }
        return n;
    }
};

TEST_F(AimLineDots, DotsStandAThirdApartAndTheTelescopeLengthensThePartAfterTheBounce) {
    frame();
    DrawLine::waypoints = {glm::vec2(0, 0), glm::vec2(0, 2), glm::vec2(0, 20)};
    line.GeneratePositionsPoints();
    EXPECT_EQ(shown(line.pointers), 6);  // 0, 1/3 ... 5/3
    EXPECT_EQ(shown(line.pointers1), DrawLine::kAfterBounce);
    EXPECT_NEAR(line.pointers[5]->position().y, 5.0f / 3, 1e-4f);
    line.ShowMoreWay();
    line.GeneratePositionsPoints();
    EXPECT_EQ(shown(line.pointers1), DrawLine::kAfterBounceTelescope);
    line.HidePoints();
    EXPECT_EQ(shown(line.pointers) + shown(line.pointers1), 0);
}

// The early levels open the glows without the Telescope: they show and hide with their dots, and no glow hangs along
// the last aim once it has been let go.
TEST_F(AimLineDots, AnOpenedGlowShowsAndHidesWithItsDot) {
    frame();
    DrawLine::waypoints = {glm::vec2(0, 0), glm::vec2(0, 2), glm::vec2(0, 20)};
    line.OpenEffect();
    line.GeneratePositionsPoints();
    EXPECT_EQ(glowing(line.pointers), 6);
    EXPECT_EQ(glowing(line.pointers1), DrawLine::kAfterBounce);
    line.HidePoints();
    EXPECT_EQ(glowing(line.pointers) + glowing(line.pointers1), 0);
    line.GeneratePositionsPoints();
    EXPECT_EQ(glowing(line.pointers), 6) << "the next aim shows them again";
}

TEST_F(AimLineDots, TheTintFollowsTheLoadedColour) {
    EXPECT_EQ(DrawLine::TintFor("red"), Color::bytes(255, 37, 24, 200));
    EXPECT_EQ(DrawLine::TintFor("violet"), Color::bytes(202, 16, 255, 200));
    EXPECT_EQ(DrawLine::TintFor("item_fire"), Color::white());
}

TEST_F(AimLineDots, ASideLineTurnsAboutItsStartAndIsLiftedAboveTheCannon) {
    line.offset_angle = 33;
    line.offset_line = 0.8f;
    glm::vec2 start, target, aim;
    line.AimFrom({0, 4}, start, target, aim);
    ExpectNear(start, {0, 0.8f});
    glm::vec2 turned = target - start;
    EXPECT_NEAR(glm::degrees(std::atan2(turned.y, turned.x)), 90 + 33, 0.01f);
    line.AimFrom({3, -1.5f}, start, target, aim);
    EXPECT_GE(target.y, DrawLine::kSideLift);
    ExpectNear(start + aim, target, 1e-5f);
}

TEST(CannonCharacter, LooksToTheSideOnlyBeyondHalfAUnit) {
    Char_controller character;
    struct Case {
        float x;
        bool worried;
        const std::string* pose;
    };
    const auto& tom = character.Tom;
    for (Case c : {Case{0.5f, false, &tom.idleNormal}, Case{-0.5f, false, &tom.idleNormal},
                   Case{0.51f, false, &tom.idleNormalRight}, Case{-2, true, &tom.idleWorryLeft},
                   Case{3, true, &tom.idleWorryRight}})
        EXPECT_EQ(character.IdlePoseFor(c.x, c.worried), *c.pose) << c.x;
    EXPECT_EQ(character.PutBallPoseFor(1, true), tom.putBallWorryRight);
}

}  // namespace
}  // namespace gb
