#include "level/views/scenery_view.h"

#include <array>
#include <string>

#include "data/variable_system.h"
#include "level/scenery/background_change.h"
#include "level/scenery/background_scaler.h"
#include "level/scenery/camera_x.h"
#include "level/scenery/whale.h"
#include "platform/anim/particle_effect.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

namespace gb {

namespace {
constexpr std::array<std::string_view, 10> kThemes{"beach", "reef",  "jungle", "harbour", "volcano",
                                                   "ice",   "night", "storm",  "ruins",   "lair"};
constexpr int kLevelsPerWorld = 10;
constexpr int kFloorNumbers = 11;  // 0 the scene's own, then one a theme
// Drawn a little wider than the design screen, so that the widest fit still reaches both edges.
constexpr float kPictureScale = 7.4f / 7.2f;
constexpr glm::vec2 kFloorAt{0, -5.3f};      // its rail just under the shooter queue
constexpr float kFloorHeight = 3;            // world units: 300 design pixels
constexpr float kUnderOverlap = 0.35f;       // the mirrored planks start inside the picture: its top edge is clear
constexpr glm::vec2 kWhaleAt{-1.4f, -2.7f};  // on the horizon, left of the sun
constexpr float kWhaleScale = 0.3f;
constexpr std::string_view kSurfaceEvent = "surface";
constexpr int kBackOrder = -100, kWhaleOrder = -95, kFloorOrder = -90;
constexpr int kUnderOrder = 4;  // over the bubbles and their pops (0, 1), under the bars and buttons (5)
constexpr std::string_view kUnderwaterTheme = "reef";  // no surface there for the whale to break
// The posts stand just outside the walls that shots bounce off, so that on screens wider than the board (tablets)
// a bounce meets something; on phones they lie past the screen's edge.
constexpr float kWallX = 3.6f, kPostWidth = 0.44f;
constexpr float kPostFoot = -5.0f, kPostTop = 6.9f;  // from behind the deck's rail to under the top bar
constexpr int kPostOrder = -92;                      // over the sky and the whale, under the deck

SpriteRenderer& picture(Object& parent, std::string name, const std::string& sprite, int order) {
    Object& made = Object::create(std::move(name), &parent);
    auto& renderer = made.add<SpriteRenderer>(Sprites::get(sprite));
    renderer.order = order;
    return renderer;
}

void whale(Object& background) {
    Object& holder = Object::create("WhaleHolder", &background);
    holder.set_local_position(kWhaleAt);
    holder.set_local_scale(kWhaleScale);
    Object& figure = Object::create("Whale", &holder);
    auto& skeleton = figure.add<SkeletonAnimation>("whale");
    skeleton.order = kWhaleOrder;
    auto& script = figure.add<backscenescript>();
    Object& splash = Object::create("Splash", &figure);
    auto& water = splash.add<ParticleEffect>("whale_splash", ParticleOptions{.play_on_enable = false});
    water.order = kWhaleOrder + 1;
    script.effect_water = water;
    // The sea breaks where the whale comes up.
    skeleton.skeleton().subscribe(script, [whale = Ref<backscenescript>(script)](const SkeletonEvent& event) {
        if (whale && event.name == kSurfaceEvent) whale->PlayEffect();
    });
}
// On a root of their own: the background's scaler fits the sky to the screen, and the posts keep to the walls.
void side_posts() {
    Object& posts = Object::create("SidePosts");
    for (float side : {-1.0f, 1.0f}) {
        SpriteRenderer& post = picture(posts, "SidePost", "level_hud/side_post", kPostOrder);
        post.draw_mode = SpriteDrawMode::Sliced;
        post.size = {kPostWidth, kPostTop - kPostFoot};
        post.object().set_local_position({side * (kWallX + kPostWidth / 2), (kPostTop + kPostFoot) / 2});
    }
}
}  // namespace

std::string_view world_theme(int level) {
    const int world = level >= 1 ? (level - 1) / kLevelsPerWorld : 0;
    return kThemes[static_cast<size_t>(world) % kThemes.size()];
}

void build_level_scenery(Object& camera) {
    camera.add<CameraX>();
    const std::string theme = "worlds/" + std::string(world_theme(VariableSystem::levelCurrent)) + "/";

    Object& background = Object::create("Background");
    auto& change = background.add<BackgroundChange>();
    SpriteRenderer& sky = picture(background, "Picture", theme + "background", kBackOrder);
    sky.object().set_local_scale(kPictureScale);
    change.mySpriteRenderer = sky;
    // The table keeps the world's own picture on every floor number: the sky belongs to the world.
    change.lstBackgroundIndex.assign(kFloorNumbers, BackgroundIndex{{0}});
    for (int level = 1; level <= BackgroundChange::kDefaultLevels; ++level)
        change.lstDefaultBackground.push_back({level, 0});

    if (world_theme(VariableSystem::levelCurrent) != kUnderwaterTheme) whale(background);
    side_posts();
    SpriteRenderer& deck = picture(background, "Floor", theme + "floor", kFloorOrder);
    deck.object().set_local_position(kFloorAt);
    deck.object().set_local_scale(kPictureScale);
    // The planks go on below the picture, mirrored, for screens taller than the fit reaches.
    SpriteRenderer& under = picture(deck.object(), "Under", theme + "under", kFloorOrder);
    under.flip_y = true;
    under.object().set_local_position(glm::vec2(0, -kFloorHeight + kUnderOverlap));
    // Below the deck's edge nothing of the level happens: the planks there hide bubbles falling past the catch
    // line, which only tall screens would show.
    under.order = kUnderOrder;
    // The scaler gets no floor to swap: the downloaded floors are the worlds' own decks, and the floor number drawn
    // on later levels would lay another world's (lava on the quay, ice under the volcano) below this world's sky.
    background.add<BackgroundScaler>();
}

}  // namespace gb
