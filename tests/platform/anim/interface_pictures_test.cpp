// The interface's skeletons and effects as pixels: one frame drawn by the headless app.

#include <gtest/gtest.h>

#include "platform/anim/particle_graphic.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/app/headless_app.h"
#include "platform/render/camera.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"

namespace gb {
namespace {

// The slot names no part of its own, so its picture is the art folder plus the slot name,
// "test/flag/cloth". The idle animation moves nothing, so the pose read later matches the one
// drawn.
constexpr const char* kFlag = R"({
  "art": "test/flag",
  "origin": [0, 0],
  "bones": [{"name": "pole", "at": [0, 0]}],
  "slots": [{"name": "cloth", "bone": "pole"}],
  "animations": {"idle": {"seconds": 1}}
})";

using InterfacePictures = EngineFixture;

TEST_F(InterfacePictures, SkeletonAndEffectPutPixelsOnTheScreen) {
    HeadlessApp app({.size = {180, 320}});
    // Only names and sizes are given, and the checks below expect each picture to come out as a
    // plain area of its tint.
    Sprites::add({.name = "test/flag/cloth", .size = {200, 100}});
    Sprites::add({.name = "fx/blob", .size = {80, 80}});
    const Color sea = Color::bytes(0, 0, 64);
    // Whatever nothing else covers must show this colour, which the check on an empty spot relies
    // on.
    Object::create("Main Camera").add<Camera>().background = sea;
    Object& root = Object::create("Canvas");
    root.add<Canvas>();

    Object& flag = Object::create("Flag", &root);
    flag.add<RectTransform>(RectSpec{.position = {-150, -200}, .size = {300, 300}});
    auto& skeleton = flag.add<SkeletonGraphic>(SkeletonData::parse("flag", kFlag));
    skeleton.set_color(Color::bytes(255, 0, 0));
    skeleton.skeleton().set_animation(0, "idle", true);

    Object& spark = Object::create("Spark", &root);
    // A size of zero is enough: particles start from the element's centre and are not limited by
    // its rectangle.
    spark.add<RectTransform>(RectSpec{.position = {200, 300}, .size = {0, 0}});
    spark
        .add<ParticleGraphic>(EffectData::parse("spark", R"({"emitters": [{"picture": "fx/blob", "burst": 1, "life": 10,
                                                          "tinted": true, "alphaOverLife": [1]}]})"))
        .set_color(Color::bytes(0, 255, 0));
    // The burst comes out as time runs, so drawing before this would find no blob.
    app.step(2);

    auto frame = app.draw();
    // The sampling below reads through this result, so the test ends here if no frame came back.
    ASSERT_TRUE(frame);
    const View view = InterfaceView::current();
    std::vector<SkeletonQuad> quads;
    skeleton.skeleton().build_mesh(quads);
    ASSERT_EQ(quads.size(), 1u);
    const float pixels = root.get<Canvas>()->scale_factor(view.screen_size);
    // Finds the middle of the cloth on screen. Half the sum of two opposite corners is the centre
    // in skeleton units; at 100 canvas units each, that makes the factor 50. The y is turned
    // because skeletons count up and the screen counts down.
    const glm::vec2 cloth = flag.get<RectTransform>()->screen_rect(view).center() +
                            glm::vec2(1, -1) * (quads[0].corners[0] + quads[0].corners[2]) * 50.0f * pixels;
    const glm::vec2 blob = spark.get<RectTransform>()->screen_rect(view).center();
    auto at = [&](glm::vec2 p) { return frame->at(static_cast<int>(p.x), static_cast<int>(p.y)); };
    EXPECT_EQ(at(cloth), Color::bytes(255, 0, 0));
    EXPECT_EQ(at(blob), Color::bytes(0, 255, 0));
    // A spot near the corner, clear of both the cloth and the blob.
    EXPECT_EQ(at({170, 10}), sea);
    EXPECT_EQ(callback_errors(), 0);
    // The sprite list is shared by the whole program, so entries left here would reach later
    // tests.
    Sprites::clear();
}

}  // namespace
}  // namespace gb
