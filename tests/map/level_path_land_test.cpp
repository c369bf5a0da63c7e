// Every level of the map stands on land in every world theme: the middle and nearly all of its button on the island
// pictures, which the bake draws where they sit in a section.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "map/button_level.h"
#include "map/level_manager.h"
#include "map/views/level_map_view.h"
#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/render/atlas_reader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace gb {
namespace {

constexpr int kThemes = 10;
constexpr float kSampleRadius = 40;  // within the button's face, 104 across
constexpr float kLandShare = 0.75f;
constexpr float kOpaque = 0.8f;

// The opacity of the island pictures at a point of the section, in design pixels from its bottom left.
float land_at(const DecodedAtlas& atlas, glm::vec2 p) {
    float best = 0;
    for (const auto& entry : atlas.description.pictures) {
        const Sprite& s = entry.sprite;
        if (!s.name.ends_with("/island_low") && !s.name.ends_with("/island_high")) continue;
        if (p.x < s.trim_min.x || p.y < s.trim_min.y || p.x >= s.trim_max.x || p.y >= s.trim_max.y) continue;
        const glm::vec2 trim = s.trim_max - s.trim_min;
        const int u = entry.rect.x + static_cast<int>((p.x - s.trim_min.x) / trim.x * entry.rect.z);
        const int v = entry.rect.y + static_cast<int>((s.trim_max.y - p.y) / trim.y * entry.rect.w);
        best = std::max(best, atlas.image->at(u, v).a);
    }
    return best;
}

// The share of a button's face on land: its middle and two rings of points around it.
float land_share(const DecodedAtlas& atlas, glm::vec2 centre) {
    int on = 0, all = 0;
    auto sample = [&](glm::vec2 p) {
        ++all;
        if (land_at(atlas, p) > kOpaque) ++on;
    };
    sample(centre);
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 6;
        sample(centre + kSampleRadius * glm::vec2(std::cos(angle), std::sin(angle)));
        if (i % 2 == 0) sample(centre + kSampleRadius / 2 * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return static_cast<float>(on) / static_cast<float>(all);
}

struct LevelPathLand : testing::PlayerFixture {};

TEST_F(LevelPathLand, EveryLevelStandsOnAnIslandInEveryTheme) {
    VariableSystem::Start();
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    Object& owner = Object::create("MapController", &canvas);
    LevelManager& manager = level_map_view(canvas, owner);
    for (int world = 1; world <= kThemes; ++world) {
        const std::string island = map_section_picture(world, "island_low");
        const std::string sheet = island.substr(0, island.rfind('/'));
        SCOPED_TRACE(sheet);
        const DecodedAtlas atlas = read_atlas(Resources::default_content_folder() / "atlases", sheet, true);
        ASSERT_TRUE(atlas.image) << atlas.error;
        for (int level = (world - 1) * 10 + 1; level <= world * 10; ++level) {
            ButtonLevel* button = manager.Button(level - 1);
            ASSERT_NE(button, nullptr) << level;
            // The buttons stand from the section's middle; the pictures' places count from its bottom left.
            const glm::vec2 at =
                button->object().get<RectTransform>()->anchored_position() + glm::vec2(360, LevelManager::kSizeMap / 2);
            const float share = land_share(atlas, at);
            EXPECT_GT(land_at(atlas, at), kOpaque) << "level " << level << " has water under its middle";
            EXPECT_GE(share, kLandShare) << "level " << level << " stands over the shore";
        }
    }
}

}  // namespace
}  // namespace gb
