/*
 * Builds the island as two trees: a world of sprites and tap areas for five buildings, and under
 * the canvas their plates, badges and buttons, which follow them through WorldAnchor. Each
 * building is made by building_object, then gets its pictures from looks and its signs from
 * building_interface; producers also get storages, timers and a harvest button from
 * producer_interface, and the playground a start button. The builders write references into the
 * building's fields, so a producer's Setup runs after them. The returned parts carry what the
 * first visit needs from the lighthouse.
 */
#include "island/views/island_world_view.h"

#include <string>

#include "island/buildings/castle_island.h"
#include "island/buildings/forest_island.h"
#include "island/buildings/goldmine_island.h"
#include "island/buildings/lighthouse_island.h"
#include "island/buildings/play_ground_island.h"
#include "island/info/construction_upgrade.h"
#include "island/info/ui_benefit_show.h"
#include "island/your_island_manager.h"
#include "level/scenery/world_anchor.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/timers/count_down_over_time.h"

namespace gb {

namespace {
// The sea has to keep the lower number, or it would cover the buildings.
constexpr int kGroundOrder = -20, kBuildingOrder = -10;
// Levels above the empty plot, so looks makes four pictures, level0 to level3.
constexpr int kLevels = 3;
constexpr glm::vec2 kPlotSize{2.6f, 2.4f};  // the tap area, world units
// The tap area uses this offset too, so it spans 0.3 to 2.7 above the foot and 1.3 to either side.
constexpr glm::vec2 kLookOffset{0, 1.5f};   // the sheet's centre above the building's foot
constexpr glm::vec2 kPlateAt{0, -0.55f};    // the name plate, under the foot
constexpr glm::vec2 kBadgeAt{0, 3.95f};     // the storages or the playground's start, over the roof
constexpr glm::vec2 kMarkerAt{0, 0.55f};    // the upgrade offer
constexpr glm::vec2 kPlayAt{0, 2.2f};       // the playground's start button
constexpr glm::vec2 kPlateSize{230, 74};    // canvas units
constexpr float kEdgeGap = 12;              // canvas units between a label slid in and the screen's edge
// 230 by 74 with a gap on both sides gives 254 by 98.
constexpr glm::vec2 kPlateKeep = kPlateSize + 2 * kEdgeGap;  // the marker and the buttons keep with the plate

// What differs from building to building, so the builders below can be shared. Positions are in
// world units, while the sizes of the interface are in canvas units.
struct BuildingPlace {
    const char* name;   // "Lighthouse": the object's name and the buttons' roles
    const char* sheet;  // "island/buildings/lighthouse"
    glm::vec2 at;       // the foot of the building, world units
    Key title;
    // Null also narrows the storages' badge and centres its coin slot.
    const char* product;      // the icon of the second storage; null for coins only
    float roof = kBadgeAt.y;  // the storages' badge, above the foot: the gold mine is lower than the others
};

// With kLookOffset the picture's centre lies at 5.35, -1, which is where the tutorial's
// lighthouseView points the camera. Moving the building means moving that view as well.
const BuildingPlace kLighthouse{
    "Lighthouse", "island/buildings/lighthouse", {5.35f, -2.5f}, Key::Lighthouse, "icons/show_more_way"};
const BuildingPlace kCastle{"Castle", "island/buildings/castle", {0, 2.7f}, Key::Castle, "icons/unlimited_lives"};
const BuildingPlace kForest{"Forest", "island/buildings/forest", {-5, -0.5f}, Key::Forest, "icons/three_ball_show"};
// It has no second product, and its badge sits at 3.1 instead of the default 3.95.
const BuildingPlace kGoldmine{"Goldmine", "island/buildings/goldmine", {-3, -6.1f}, Key::Goldmine, nullptr, 3.1f};
const BuildingPlace kPlayground{"Playground", "island/buildings/playground", {2.2f, -6.5f}, Key::Playground, nullptr};

// For the castle and "upgrade" this gives "YourIsland/Castle/upgrade". The place's name is part of
// the role, so renaming a building renames its buttons' roles too.
std::string role(const BuildingPlace& place, const char* what) {
    return std::string("YourIsland/") + place.name + "/" + what;
}

SpriteRenderer& sprite(Object& parent, std::string name, const std::string& picture, int order, glm::vec2 at = {0, 0}) {
    Object& o = Object::create(std::move(name), &parent);
    o.set_local_position(at);
    auto& renderer = o.add<SpriteRenderer>(Sprites::get(picture));
    renderer.order = order;
    return renderer;
}

// An interface element that stays at a world point of the building as the camera moves and zooms, and slides back
// onto the screen (keeping an area of `keep` whole) while the building stands at the view's edge.
Object& follower(Object& plates, Object& canvas, Object& building, std::string name, glm::vec2 offset, glm::vec2 size,
                 glm::vec2 keep) {
    // The offset is in world units, size and keep in canvas units. Size is the element's own
    // rectangle; keep may be larger to leave a margin, or be another element's area so that the
    // two slide together.
    Object& o = kit::element(plates, std::move(name), {.size = size});
    auto& anchor = o.add<WorldAnchor>();
    anchor.target = Ref<Object>(building);
    anchor.offset = offset;
    anchor.canvas = Ref<Object>(canvas);
    anchor.keepInside = keep;
    return o;
}

// Returns the second line, which the caller stores as txtLevel for the building to fill; the title
// is bound to its key here.
Text& plate(Object& parent, const BuildingPlace& place) {
    kit::picture(parent, "Plate", {.picture = "island/ui/badge", .rect = {.size = {230, 74}}, .sliced = true});
    Text& title = kit::label(parent, "Title", kit::on_colour("", kit::style::kInk, 26));
    title.object().get<RectTransform>()->set({.position = {0, 13}, .size = {210, 32}});
    localize(title, place.title);
    Text& level = kit::label(parent, "Level",
                             {.text = "",
                              .rect = {.position = {0, -16}, .size = {200, 28}},
                              .size = 22,
                              .color = Color::bytes(0xff, 0xe3, 0x7a)});
    return level;
}

// The building's looks: the padlock while locked, then one look a level, 0 being the empty plot.
void looks(Object& building, IslandBase& base, const BuildingPlace& place, std::vector<Ref<Renderer>>* renderers) {
    // This node carries the offset, so the pictures below it stay at zero and share one centre.
    // The padlock and the "Built" node are siblings, which lets the locked and unlocked looks be
    // switched separately.
    Object& foot = Object::create("Looks", &building);
    foot.set_local_position(kLookOffset);
    auto& lock = sprite(foot, "Locked", std::string(place.sheet) + "/locked", kBuildingOrder);
    base.objLockLook = Ref<Object>(lock.object());
    Object& built = Object::create("Built", &foot);
    base.objUnlockLook = Ref<Object>(built);
    for (int level = 0; level <= kLevels; ++level) {
        auto& look = sprite(built, "Level" + std::to_string(level),
                            std::string(place.sheet) + "/level" + std::to_string(level), kBuildingOrder);
        // The level pictures start hidden. Their place in lstLevelUnlock is the level they show,
        // so the order of this loop matters.
        look.object().set_active(false);
        base.lstLevelUnlock.emplace_back(look.object());
        if (renderers) renderers->emplace_back(look);
    }
    // The padlock joins the list after the four levels, so raising the list lifts the building
    // whichever picture is showing.
    if (renderers) renderers->emplace_back(lock);
    // The collider sits on the building itself and not on the shifted node, so it needs the offset
    // again to cover the picture.
    auto& collider = building.add<BoxCollider>();
    collider.set_size(kPlotSize);
    collider.set_offset(kLookOffset);
    collider.set_trigger(true);
}

Button& round_button(Object& parent, std::string role, const char* picture, glm::vec2 at, std::function<void()> click) {
    return kit::icon_button(parent, {.role = std::move(role),
                                     .picture = picture,
                                     .rect = {.position = at, .size = {88, 88}},
                                     .on_click = std::move(click)});
}

// Presses on the buildings wait while the first visit's tutorial is about to open.
std::function<void()> pressed(Ref<IslandBase> building, void (IslandBase::*action)()) {
    // One wrapper serves the upgrade, information and harvest presses, with the method passed as a
    // member pointer. Building and manager are checked at the press, not when the button is built:
    // a missing building swallows the press, a missing manager lets it through.
    return [building, action] {
        auto manager = YourIslandManager::Instance();
        if (!building || (manager && !manager->BuildingPressesAllowed())) return;
        (building.get()->*action)();
    };
}

ConstructionUpgrade& upgrade_marker(Object& parent, const BuildingPlace& place, Ref<IslandBase> building) {
    Button& button = kit::icon_button(parent, {.role = role(place, "upgrade"),
                                               .picture = "island/ui/upgrade",
                                               .rect = {.size = {150, 72}},
                                               .on_click = pressed(building, &IslandBase::_UpgradeClick)});
    // Slicing lets the picture fill 150 by 72 without stretching its corners.
    if (auto* image = button.object().get<Image>()) {
        image->type = Image::Type::Sliced;
    }
    kit::picture(button.object(), "Star",
                 {.picture = kit::style::kStar, .rect = {.position = {6, 2}, .size = {40, 40}}});
    Text& cost = kit::label(button.object(), "Cost", kit::on_colour("0", kit::style::kGreenOutline, 30));
    cost.object().get<RectTransform>()->set({.position = {44, 2}, .size = {60, 40}});
    auto& marker = button.object().add<ConstructionUpgrade>();
    marker.txtStar = Ref<Text>(cost);
    // The pulse scales the button and not the follower above it, so it does not disturb the
    // element that WorldAnchor places. It swings between the normal size and 1.08 without end.
    tween::scale(button.object(), 1.08f, 0.6f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    // Hidden at first; the building reaches the marker through uiUpgrade.
    button.object().set_active(false);
    return marker;
}

// One storage's slot on the badge: the product, the amount waiting, and the time to the next period or a tick.
BenefitShow& storage_slot(Object& badge, const char* icon, float x, CountDownOverTime* timer) {
    // The icon's path doubles as the slot's object name. The position is the slot's centre on the
    // badge.
    Object& slot = kit::element(badge, icon, {.position = {x, 0}, .size = {120, 70}});
    kit::picture(slot, "Icon", {.picture = icon, .rect = {.position = {-34, 6}, .size = {50, 50}}});
    auto& shown = slot.add<BenefitShow>();
    shown.txtBenefitNumber = Ref<Text>(kit::label(slot, "Amount",
                                                  {.text = "0",
                                                   .rect = {.position = {22, 10}, .size = {70, 36}},
                                                   .size = 28,
                                                   .color = kit::style::kWhite,
                                                   .outline = kit::style::kInk}));
    // A full storage shows its tick where the time to the next period would be, clear of the amount.
    Image& tick =
        kit::picture(slot, "Full", {.picture = "island/ui/tick", .rect = {.position = {8, -20}, .size = {28, 28}}});
    tick.object().set_active(false);
    shown.objTick = Ref<Object>(tick.object());
    Text& time = kit::label(slot, "Time",
                            {.text = "",
                             .rect = {.position = {8, -22}, .size = {110, 24}},
                             .size = 20,
                             .color = Color::bytes(0xff, 0xe3, 0x7a)});
    shown.txtTime = Ref<Text>(time);
    // The slot and the countdown share one label, so the time is shown without passing through
    // BenefitShow. A null timer leaves the label to the slot alone.
    if (timer) timer->txtShow = Ref<Text>(time);
    return shown;
}

// The canvas is what the anchors are given, and plates is the parent for new elements. Both are
// held by reference, for use while the view is being built.
struct Plates {
    Object& canvas;
    Object& plates;
};

// The interface of one building: plate and lock sign, badge, marker and buttons.
Object& building_interface(Plates where, Object& building, IslandBase& base, const BuildingPlace& place) {
    // The group holds two branches, "Locked" and "Unlocked", stored as objLock and objUnlock. Each
    // has its own plate at the same point with the same keep area, so switching branches does not
    // move the sign. The unlocked branch is returned, because the storages, buttons and hands are
    // added under it.
    Object& group = kit::element(where.plates, std::string(place.name) + "Interface");
    Object& locked = kit::element(group, "Locked");
    Object& lockPlate = follower(locked, where.canvas, building, "Plate", kPlateAt, kPlateSize, kPlateKeep);
    kit::picture(lockPlate, "Back", {.picture = "island/ui/badge", .rect = {.size = kPlateSize}, .sliced = true});
    Text& lockTitle = kit::label(lockPlate, "Title", kit::on_colour("", kit::style::kInk, 26));
    lockTitle.object().get<RectTransform>()->set({.position = {0, 13}, .size = {210, 32}});
    localize(lockTitle, place.title);
    base.txtLock = Ref<Text>(kit::label(lockPlate, "Unlock",
                                        {.text = "",
                                         .rect = {.position = {0, -16}, .size = {200, 28}},
                                         .size = 22,
                                         .color = Color::bytes(0xff, 0xb0, 0xa0)}));
    Object& unlocked = kit::element(group, "Unlocked");
    Object& namePlate = follower(unlocked, where.canvas, building, "Plate", kPlateAt, kPlateSize, kPlateKeep);
    base.txtLevel = Ref<Text>(plate(namePlate, place));
    Object& marker = follower(unlocked, where.canvas, building, "Upgrade", kMarkerAt, {150, 72}, kPlateKeep);
    // The marker's component is on the button inside the follower, so hiding the marker leaves the
    // follower in place.
    base.uiUpgrade = Ref<ConstructionUpgrade>(upgrade_marker(marker, place, Ref<IslandBase>(base)));
    base.objLock = Ref<Object>(locked);
    base.objUnlock = Ref<Object>(unlocked);
    return unlocked;
}

// Creates the building at its foot and gives it the click sound. T must be a component with a
// clipBtnClick; its looks and interface are still to be added by the caller.
template <class T>
T& building_object(Object& world, const BuildingPlace& place) {
    Object& o = Object::create(place.name, &world);
    o.set_local_position(place.at);
    T& building = o.add<T>();
    building.clipBtnClick = kit::style::kClick;
    return building;
}

// A producing building's storages on its badge and its information and harvest buttons beside the plate.
void producer_interface(Plates where, Object& unlocked, Object& building, ProducingIsland& base,
                        const BuildingPlace& place, std::vector<Ref<CountDownOverTime>*> timers) {
    // Each entry is the address of a field in the building, filled here with a new countdown on
    // the building's object. The list must not be empty and must end with the coins' field,
    // because the last entry is read below as the coin timer and the first as the product's. With
    // a single entry they are the same.
    for (auto* timer : timers) *timer = Ref<CountDownOverTime>(building.add<CountDownOverTime>());
    // The background is 260 wide for two storages and 140 for coins alone. With the edge gap, the
    // area kept on the screen is 284 or 164 wide and 104 high.
    const glm::vec2 badgeSize{place.product ? 260.0f : 140.0f, 80};
    Object& badge =
        follower(unlocked, where.canvas, building, "Storages", {0, place.roof}, {260, 80}, badgeSize + 2 * kEdgeGap);
    kit::picture(badge, "Back", {.picture = "island/ui/badge", .rect = {.size = badgeSize}, .sliced = true});
    auto& show = badge.add<UIBenefitShow>();
    // Two slots 120 wide at 64 and -64 reach 124 to either side, within the badge's 130.
    const float goldX = place.product ? 64.0f : 0.0f;
    CountDownOverTime* goldTimer = timers.back()->get();
    // Coins come first in lstBenefitShow although they stand on the right; the product, if there
    // is one, is entry 1.
    show.lstBenefitShow.emplace_back(storage_slot(badge, kit::style::kCoin, goldX, goldTimer));
    if (place.product) show.lstBenefitShow.emplace_back(storage_slot(badge, place.product, -64, timers.front()->get()));
    badge.set_active(false);
    base.uiBenefitShow = Ref<UIBenefitShow>(show);
    // Offset and keep area match the plate's, so the buttons slide along with it. At 162 to either
    // side, a button 88 wide begins at 118, just past the plate's edge at 115.
    Object& buttons = follower(unlocked, where.canvas, building, "Buttons", kPlateAt, {420, 90}, kPlateKeep);
    round_button(buttons, role(place, "info"), "island/ui/info", {-162, 0},
                 pressed(Ref<IslandBase>(base), &IslandBase::_InforClick));
    Button& harvest = round_button(buttons, role(place, "harvest"), "island/ui/harvest", {162, 0},
                                   pressed(Ref<IslandBase>(base), &IslandBase::_GetBenefitOverTime));
    base.btnHarvest = Ref<Object>(harvest.object());
}

// A paw that moves 16 units up and back without end. It starts hidden, and the returned object is
// what the owner switches on. The position is relative to the parent, so it travels with a
// follower.
Object& hand(Object& parent, std::string name, glm::vec2 at) {
    Image& paw =
        kit::picture(parent, std::move(name), {.picture = "prompts/paw", .rect = {.position = at, .size = {90, 90}}});
    tween::move_local_y(paw.object(), 16, 0.5f,
                        {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
    paw.object().set_active(false);
    return paw.object();
}

// Takes the steps of add_producer and adds what the first visit needs: the list of renderers, a
// canvas around the interface, and the hands.
void add_lighthouse(Object& world, Plates where, YourIslandManager& manager, IslandWorldParts& parts) {
    auto& lifted = parts.lighthouseRenderers;
    auto& b = building_object<LighthouseIsland>(world, kLighthouse);
    looks(b.object(), b, kLighthouse, &lifted);
    Object& unlocked = building_interface(where, b.object(), b, kLighthouse);
    // Its own drawing layer, which the tutorial raises above its dimming.
    Object& group = *unlocked.parent();
    // The canvas goes on the group, the parent of both branches, so raising it lifts the locked
    // plate as well as the unlocked interface.
    auto& layer = group.add<Canvas>();
    layer.override_sorting = false;  // raised only while the first visit points at it
    layer.order = 2;
    parts.lighthouseLayer = Ref<Canvas>(layer);
    group.add<Raycaster>();
    // The telescope's timer comes first and the coins' last, the order producer_interface relies
    // on.
    producer_interface(where, unlocked, b.object(), b, kLighthouse, {&b.telescopeCountDown, &b.goldCountDown});
    // The children are found by the names given in building_interface and producer_interface, and
    // the result is used without a test. Renaming either follower, or placing the hands before
    // producer_interface has run, would break this.
    b.objTutorialHandUpgrade = Ref<Object>(hand(*unlocked.find_child("Upgrade"), "Hand", {0, 90}));
    b.objTutorialHandGetBenefit = Ref<Object>(hand(*unlocked.find_child("Buttons"), "Hand", {190, 70}));
    // A second hand at the same spot as the building's own harvest hand. This one is returned in
    // the parts, so it can be shown without touching the building's.
    parts.lighthouseGoldHand = Ref<Object>(hand(*unlocked.find_child("Buttons"), "TutorialHand", {190, 70}));
    // Last of the building's steps, once its looks, labels, timers and hands are in place.
    b.Setup();
    manager.lighthouseIsland = Ref<LighthouseIsland>(b);
}

// The timers are fetched through a function because the building whose fields they are does not
// exist until the first line has run. It is a plain function pointer, so a lambda passed here
// cannot capture anything.
template <class T>
T& add_producer(Object& world, Plates where, const BuildingPlace& place,
                std::vector<Ref<CountDownOverTime>*> timers_of(T&)) {
    auto& b = building_object<T>(world, place);
    looks(b.object(), b, place, nullptr);
    Object& unlocked = building_interface(where, b.object(), b, place);
    producer_interface(where, unlocked, b.object(), b, place, timers_of(b));
    b.Setup();
    return b;
}

// The playground has no storages, so it skips producer_interface and gets a start button over its
// roof instead.
void add_playground(Object& world, Plates where, YourIslandManager& manager) {
    auto& b = building_object<PlayGroundIsland>(world, kPlayground);
    looks(b.object(), b, kPlayground, nullptr);
    Object& unlocked = building_interface(where, b.object(), b, kPlayground);
    // Just over the swings, which stand lower than the other buildings' roofs.
    Object& play =
        follower(unlocked, where.canvas, b.object(), "Play", kPlayAt, {260, 100}, glm::vec2(260, 100) + 2 * kEdgeGap);
    auto start = kit::button(play, {.role = role(kPlayground, "play"),
                                    .text = "",
                                    .rect = {.size = {250, 96}},
                                    .icon = "island/ui/play",
                                    .on_click = [ground = Ref<PlayGroundIsland>(b)] {
                                        // The same checks as in pressed, made when the button is
                                        // tapped: while the manager holds presses back nothing
                                        // happens, and without a manager the game starts.
                                        auto manager = YourIslandManager::Instance();
                                        if (ground && (!manager || manager->BuildingPressesAllowed()))
                                            ground->_PlayMiniGameClick();
                                    }});
    localize(start.label, Key::Start);
    play.set_active(false);
    b.objEffectMiniGame = Ref<Object>(play);
    // The hand is a child of the start button's follower, so it can be seen only while
    // objEffectMiniGame is active, even if it has been switched on itself.
    b.objHandTutMiniGame = Ref<Object>(hand(play, "Hand", {70, -60}));
    manager.playGroundIsland = Ref<PlayGroundIsland>(b);
}
}  // namespace

// Builds the sea and the five buildings and hands each building to the manager. The world is a
// separate root object, while the plates hang under the canvas that was passed in.
IslandWorldParts island_world_view(Object& canvas, YourIslandManager& manager) {
    Object& world = Object::create("Island");
    sprite(world, "Sea", "island/sea/backdrop", kGroundOrder);
    Object& plates = kit::element(canvas, "Buildings");
    const Plates where{canvas, plates};
    IslandWorldParts parts{world, plates};
    add_lighthouse(world, where, manager, parts);
    // With coins as its one product, the list has a single timer, which is both its first and its
    // last entry.
    manager.goldmineIsland =
        Ref<GoldmineIsland>(add_producer<GoldmineIsland>(world, where, kGoldmine, [](GoldmineIsland& b) {
            return std::vector<Ref<CountDownOverTime>*>{&b.goldCountDown};
        }));
    // The super swap timer leads and drives the product's slot; the coins' timer closes the list.
    manager.forestIsland = Ref<ForestIsland>(add_producer<ForestIsland>(world, where, kForest, [](ForestIsland& b) {
        return std::vector<Ref<CountDownOverTime>*>{&b.superSwapCountDown, &b.goldCountDown};
    }));
    add_playground(world, where, manager);
    // The unlimited time countdown goes with the lives icon on the left, the coin countdown with
    // the slot on the right.
    manager.castleIsland = Ref<CastleIsland>(add_producer<CastleIsland>(world, where, kCastle, [](CastleIsland& b) {
        return std::vector<Ref<CountDownOverTime>*>{&b.unlimitedTimeCountDown, &b.goldCountDown};
    }));
    return parts;
}

}  // namespace gb
