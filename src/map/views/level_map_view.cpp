#include "map/views/level_map_view.h"

#include <array>
#include <string>

#include "boosters/partners/partner_animation_in_map.h"
#include "data/variable_system.h"
#include "map/animation_button_level.h"
#include "map/button_level.h"
#include "map/level_manager.h"
#include "map/overview/map_level.h"
#include "map/views/friend_face.h"
#include "map/views/section_culling.h"
#include "map/views/section_picture.h"
#include "platform/anim/particle_graphic.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/avatar.h"
#include "ui/kit/kit.h"

namespace gb {

namespace {
constexpr int kLevels = 1210;
constexpr int kLevelsPerWorld = 10;
constexpr float kSectionWidth = 720;
// How far the sea reaches past each side of a section, so that screens wider than the design (down to 3:4) show open
// water to their edges. The sea is soft all over, so the stretch does not show.
constexpr float kSeaBleed = 160;
constexpr float kButtonSize = 104;
constexpr float kWheelStep = 120;
constexpr const char* kThemes[] = {"beach", "reef",  "jungle", "harbour", "volcano",
                                   "ice",   "night", "storm",  "ruins",   "lair"};
constexpr const char* kParts[] = {"island_low", "island_high", "islet", "props_low", "props_high"};
// The path of a world's ten levels, in section pixels from its top left (y down), from the bottom up: six on the low
// island in two rows, four on the high one, each on the land that every theme's islands share. It keeps to the middle
// of the section, so that the columns of buttons on either side of the screen never stand over a level or the
// player's marker, wherever the map is scrolled. No level, and none of its stars, stands under the marker on another
// level. The lowest row stands at the foot of its island with its stars clear of the bottom bar when the section's
// foot stands at the foot of the screen (LevelManager::WorldViewY); the marker there stands lower on its button, under
// the next row's stars. The high island has no room above its eighth level, whose marker stands to its right, over the
// inner bay.
struct PathSpot {
    glm::vec2 at;
    glm::vec2 marker = ButtonLevel::kMarkerAbove;  // from the button's middle, y up
};
constexpr glm::vec2 kMarkerLow{0, 68};
constexpr glm::vec2 kMarkerBeside{100, 0};
constexpr std::array<PathSpot, 10> kPath{{{{214, 1172}, kMarkerLow},
                                          {{354, 1172}, kMarkerLow},
                                          {{494, 1172}, kMarkerLow},
                                          {{494, 970}},
                                          {{354, 966}},
                                          {{214, 968}},
                                          {{220, 520}},
                                          {{330, 525}, kMarkerBeside},
                                          {{370, 390}},
                                          {{480, 390}}}};
constexpr glm::vec2 kLair{560, 180};

// The four cages, by partner: his skeleton, the level whose win frees him and where his cage stands, in section
// pixels from the top left as the path is.
struct CageSpot {
    const char* skeleton;
    int level;
    glm::vec2 at;
};
// They stand in the water between the islands, clear of the buttons' stars above, of the player's marker on the
// levels below and of the map's side columns.
constexpr std::array<CageSpot, 4> kCageSpots{
    {{"alfred", 4, {516, 785}}, {"curly", 7, {362, 790}}, {"mermew", 14, {516, 785}}, {"arthur", 17, {362, 790}}}};
constexpr float kCageScale = 0.4f;
// The caged partner stands at the cage's position plus his offset in world units; a world unit is this many canvas
// pixels on the design screen, so the cage's target is set back by it.
constexpr float kPixelsPerWorldUnit = 100;
constexpr glm::vec2 kPadlockAt{0, 40};

glm::vec2 from_top_left(glm::vec2 p) {
    return {p.x - kSectionWidth / 2, LevelManager::kSizeMap / 2 - p.y};
}

}  // namespace

// The sheet of a world's theme; the downloaded map pieces are these sheets, in the same order.
std::string map_section_sheet(int world) {
    return std::string("worlds/") + kThemes[(world - 1) % std::size(kThemes)] + "/map";
}

std::string map_section_picture(int world, const char* part) {
    return map_section_sheet(world) + "/" + part;
}

namespace {
// A picture of the section's theme, loaded when the section first shows.
void add_themed(Object& section, const char* name, const std::string& picture, RectSpec rect, bool placed) {
    auto& lazy = kit::picture(section, name, {.rect = rect}).object().add<SectionPicture>();
    lazy.picture = picture;
    lazy.placed = placed;
}

void add_stars(Object& button, ButtonLevel& level) {
    Object& holder = kit::element(button, "Stars", {.position = {0, -58}, .size = {96, 34}});
    holder.set_active(false);
    level.objStarOn = Ref<Object>(holder);
    for (int i = 0; i < 3; ++i) {
        const float x = (i - 1) * 30.0f;
        const float y = i == 1 ? -4.0f : 0.0f;
        Image& star = kit::picture(holder, "Star" + std::to_string(i),
                                   {.picture = kit::style::kStar, .rect = {.position = {x, y}, .size = {34, 34}}});
        level.lstStarOn[i] = Ref<Object>(star.object());
    }
    // The first star's glint, which shrinks when fewer than three are earned.
    kit::picture(*level.lstStarOn[0], "Glint", {.picture = kit::style::kStar, .rect = {.size = {40, 40}}})
        .set_color(Color{1, 1, 1, 0.35f});
}

// The looks by name: the stone while locked, gold once won, blue with a pulsing glow while it is the one to play.
void show_look(const std::string& name, Image& face, Object& glow) {
    const char* picture = name == "lock"        ? "levelmap/node_locked"
                          : name == "completed" ? "levelmap/node_done"
                                                : "levelmap/node";
    face.sprite = Sprites::get(picture);
    const bool current = name == "current" || name == "newOpen";
    glow.set_active(current);
    if (current)
        tween::scale(glow, 1.15f, 0.8f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo}).from(0.9f);
}

ButtonLevel& add_button(Object& section, int level, glm::vec2 at) {
    Object& spot = kit::element(section, std::to_string(level), {.position = at, .size = {kButtonSize, kButtonSize}});
    Image& glow = kit::picture(spot, "Glow", {.picture = "levelmap/node_glow", .rect = {.size = {150, 150}}});
    glow.object().set_active(false);
    Image& face = kit::picture(spot, "Face", {.picture = "levelmap/node_locked", .takes_pointer = true});
    Button& button = spot.add<Button>();
    button.role = "Map/level/" + std::to_string(level);
    kit::add_press_motion(button);
    auto& bl = spot.add<ButtonLevel>();
    bl.level = level;
    bl.button = Ref<Button>(button);
    bl.txtLevel = kit::label(spot, "Number",
                             kit::on_colour(std::to_string(level), kit::style::kBlueOutline, kit::style::kBodySize));
    bl.txtLevel->object().get<RectTransform>()->set_size_delta({-18, -30});
    bl.txtLevel->object().set_active(false);
    add_stars(spot, bl);
    auto& anim = spot.add<AnimationButtonLevel>();
    anim.idleLock = "lock";
    anim.idleCurrent = "current";
    anim.idleConpleted = "completed";
    anim.newOpen = "newOpen";
    anim.play_look = [face = Ref<Image>(face), glow = Ref<Object>(glow.object())](const std::string& name, bool, bool) {
        if (face && glow) show_look(name, *face, *glow);
    };
    bl.myAnim = Ref<AnimationButtonLevel>(anim);
    button.on_click.add(bl, &ButtonLevel::Click);
    spot.set_local_scale(0.0f);  // shown with its world
    return bl;
}

// A section's art below its buttons from one sheet: the sea with its glints and the islands.
void add_art(Object& holder, const std::string& name, const std::string& sheet) {
    Object& art = kit::element(holder, name);
    add_themed(art, "Sea", sheet + "/sea", RectSpec::stretch(-kSeaBleed, 0, -kSeaBleed, 0), false);
    for (float y : {420.0f, -260.0f})
        add_themed(art, "Glints", sheet + "/glints", {.position = {0, y}, .size = {720, 40}}, false);
    for (const char* part : kParts) add_themed(art, part, sheet + "/" + part, {}, true);
}

// From the eleventh world on, the built-in art is a placeholder that the world's downloaded piece replaces.
void add_downloaded_piece(Object& holder, int world, MapLevel& pieces) {
    if (static_cast<int>(pieces.lstMap.size()) < world) pieces.lstMap.resize(world);
    if (world <= MapLevel::kFirstDownloadedWorld) return;
    auto& single = holder.add<MapSingle>();
    single.idMap = (world - 1) % static_cast<int>(std::size(kThemes)) + 1;
    single.parent = Ref<Object>(holder);
    single.build = [](Object& into, const MapPrefab& piece) { add_art(into, "Piece", piece); };
    pieces.lstMap[world - 1] = Ref<MapSingle>(single);
}

// A partner in his cage beside the level that frees him: the skeleton draws the cage, shut or open; a padlock hangs on
// it until the opening, which bursts into sparks the first time.
void add_cage(Object& section, const CageSpot& spot, int cage, LevelManager& manager) {
    const glm::vec2 at = from_top_left(spot.at);
    const glm::vec2 target = at - LevelManager::GetOffsetPositionIconPartner(cage) * kPixelsPerWorldUnit;
    Partner p;
    p.Target = Ref<Object>(kit::element(section, std::string("Cage_") + spot.skeleton, {.position = target}));
    Object& icon = kit::element(section, std::string("Partner_") + spot.skeleton, {.position = at, .size = {10, 10}});
    icon.set_local_scale(kCageScale);
    icon.add<SkeletonGraphic>(spot.skeleton);
    auto& look = icon.add<PartnerAnimationInMap>();
    look.Close = "caged";
    look.Open = "freed";
    p.Icon = Ref<Object>(icon);
    p.Animation = Ref<PartnerAnimationInMap>(look);
    Image& padlock = kit::picture(section, std::string("Padlock_") + spot.skeleton,
                                  {.picture = "map/lock", .rect = {.position = at + kPadlockAt, .size = {40, 48}}});
    p.CageBefore = Ref<Object>(padlock.object());
    Object& burst = kit::element(section, std::string("Burst_") + spot.skeleton, {.position = at + kPadlockAt});
    burst.add<ParticleGraphic>("gift_open");
    burst.set_active(false);
    p.EffectFirstOpen = Ref<Object>(burst);
    manager.Partners.push_back(p);
}

Object& add_section(Object& content, int world, LevelManager& manager, MapLevel& pieces) {
    Object& section = kit::element(content, "World" + std::to_string(world),
                                   {.anchor_min = {0.5f, 0},
                                    .anchor_max = {0.5f, 0},
                                    .pivot = {0.5f, 0},
                                    .position = {0, LevelManager::kSizeMap * (world - 1)},
                                    .size = {kSectionWidth, LevelManager::kSizeMap}});
    manager.reclstMaps.push_back(Ref<RectTransform>(*section.get<RectTransform>()));
    Object& holder = kit::element(section, "Art");
    add_art(holder, "Placeholder", map_section_sheet(world));
    add_downloaded_piece(holder, world, pieces);
    // The clouds and the birds drift under the levels, so that they never hide a level or the player's marker.
    add_themed(section, "clouds", map_section_picture(world, "clouds"), {}, true);
    for (size_t cage = 0; cage < kCageSpots.size(); ++cage)
        if ((kCageSpots[cage].level - 1) / kLevelsPerWorld + 1 == world)
            add_cage(section, kCageSpots[cage], static_cast<int>(cage), manager);
    manager.arrBossPositionOnMap.push_back(from_top_left(kLair));
    return section;
}

// The world's stretch of the level path, built when the world is first needed. The buttons draw over the art and
// the clouds and under the cages, as they stand in the section's children.
void add_path(Object& section, int world, LevelManager& manager) {
    const Object* clouds = section.find_child("clouds");
    const int after = clouds ? clouds->sibling_index() + 1 : 0;
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        const int level = (world - 1) * kLevelsPerWorld + i + 1;
        if (level > kLevels) break;
        ButtonLevel& button = add_button(section, level, from_top_left(kPath[i].at));
        button.markerSpot = kPath[i].marker;
        button.object().set_sibling_index(after + i);
        manager.lstLevel[level - 1] = Ref<ButtonLevel>(button);
    }
}

void add_markers(Object& content, LevelManager& manager) {
    Image& avatar = kit::picture(content, "Avatar", {.picture = "levelmap/avatar", .rect = {.size = {90, 108}}});
    manager.avt = Ref<RectTransform>(*avatar.object().get<RectTransform>());
    // The player's profile picture, once signed in, in the round of the marker.
    Image& face = kit::picture(avatar.object(), "Face", {.rect = {.position = {0, 14}, .size = {64, 64}}});
    face.object().set_active(false);
    auto& profile = avatar.object().add<Avatar>();
    profile.imgAvt = Ref<Image>(face);
    manager.Avatar = Ref<Avatar>(profile);
    Image& boss = kit::picture(content, "Boss", {.picture = "levelmap/boss", .rect = {.size = {140, 130}}});
    boss.object().set_active(false);
    manager.recBoss = Ref<RectTransform>(*boss.object().get<RectTransform>());
    Image& flag = kit::picture(content, "RaceFlag", {.picture = "map/flag", .rect = {.size = {60, 80}}});
    flag.object().set_active(false);
    manager.raceTournamentFlag = Ref<RectTransform>(*flag.object().get<RectTransform>());
    Image& cloud = kit::picture(content, "Cloud", {.picture = "map/cloud"});
    cloud.object().set_active(false);
    manager.recUiCloud = Ref<RectTransform>(*cloud.object().get<RectTransform>());
    Image& highlight =
        kit::picture(content, "Highlight", {.picture = "levelmap/node_glow", .rect = {.size = {150, 150}}});
    highlight.object().set_active(false);
    manager.effSelectLevel = Ref<Object>(highlight.object());
    manager.friendTemplate = [](Object& button, std::string_view id) -> Object& {
        Image& made = kit::picture(button, "Friend " + std::string(id),
                                   {.picture = "levelmap/friend", .rect = {.size = {64, 77}}});
        add_friend_face(made.object()).InitInfor(id);
        return made.object();
    };
}
}  // namespace

LevelManager& level_map_view(Object& parent, Object& owner) {
    Object& viewport = kit::element(parent, "Viewport");
    viewport.add<RectMask>();
    kit::picture(viewport, "Water", {.color = Color::bytes(0x1c, 0x8f, 0xd0), .takes_pointer = true});
    Object& content = kit::element(viewport, "Content",
                                   {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 1898}});
    auto& manager = owner.add<LevelManager>();
    manager.recY = Ref<RectTransform>(*content.get<RectTransform>());
    auto& pieces = owner.add<MapLevel>();
    const int worlds = kLevels / kLevelsPerWorld;
    manager.lstLevel.resize(kLevels);
    for (int w = 1; w <= worlds; ++w) add_section(content, w, manager, pieces);
    manager.buildWorld = [levels = Ref<LevelManager>(manager)](int world) {
        if (!levels || world < 1 || world > static_cast<int>(levels->reclstMaps.size())) return;
        if (const auto& section = levels->reclstMaps[world - 1]) add_path(section->object(), world, *levels);
    };
    add_markers(content, manager);
    auto& scroll = viewport.add<ScrollView>();
    scroll.content = manager.recY;
    scroll.scroll_sensitivity = kWheelStep;
    viewport.add<SectionCulling>().Watch(viewport, content, manager);
    return manager;
}

}  // namespace gb
