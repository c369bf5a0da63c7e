/*
 * Builds the overview's object tree and hands its parts to FormMiniMap, which does all the moving
 * and fading. The rows are made in world order, because the form finds a world by its position in
 * lstEntry. The black cover is added to the root after the popup's panel, and the root is left
 * inactive until the form is opened. The separate map button holds only a checked reference to the
 * form.
 */
#include "map/overview/views/mini_map_view.h"

#include <string>

#include "map/overview/form_mini_map.h"
#include "map/overview/icon_mini_map.h"
#include "map/overview/mini_map_entry.h"
#include "map/views/friend_face.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "FormMiniMap";
constexpr int kWorlds = 121;
constexpr int kLevelsPerWorld = 10;
constexpr glm::vec2 kSize{660, 1060};
constexpr float kRowHeight = 196;
constexpr float kRowGap = 14;
constexpr glm::vec2 kCard{300, 170};
constexpr float kCardX = -124;
constexpr float kMarkX = 236;  // the flag or the lock, at the row's right end
constexpr float kViewportInset = 12;
constexpr float kRowInset = 6;  // each side, inside the viewport
constexpr glm::vec2 kFirstAvatar{110, 40};
constexpr const char* kThemes[] = {"beach", "reef",  "jungle", "harbour", "volcano",
                                   "ice",   "night", "storm",  "ruins",   "lair"};

// Gives a row's button a role such as "FormMiniMap/world/12".
std::string role(const std::string& part) {
    return std::string(kName) + "/" + part;
}

// Sets no anchors, so x and y count from RectSpec's default ones; that is why the card's x can be
// negative while the mark's is positive.
RectSpec from_left(float x, float y, glm::vec2 size) {
    return {.position = {x, y}, .size = size};
}

MiniMapEntry& add_entry(Object& column, FormMiniMap& form, int world) {
    // The row's middle, measured down from the column's top: -98 for world 1 and -308 for world 2.
    // IEOpen works out its scroll from these values, so even spacing matters there too.
    const float y = -(kRowHeight + kRowGap) * static_cast<float>(world - 1) - kRowHeight / 2;
    Image& row = kit::picture(
        column, "World" + std::to_string(world),
        {.picture = kit::style::kPanel,
         .rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, y}, .size = {-2 * kRowInset, kRowHeight}},
         .sliced = true,
         .takes_pointer = true});
    Object& spot = row.object();
    Button& tap = spot.add<Button>();
    tap.role = role("world/" + std::to_string(world));
    // `world` is copied, so each row keeps its own number. The form is held by reference, which
    // relies on the row living inside the form's own popup.
    tap.on_click.add(form, [&form, world] { form.LoadWorld(world); });
    auto& entry = spot.add<MiniMapEntry>();
    // World 3 covers levels 21 to 30. The ranges must match the form's own ten levels a world, or
    // flags and stars would disagree.
    entry.minCheck = (world - 1) * kLevelsPerWorld + 1;
    entry.maxCheck = world * kLevelsPerWorld;

    // The ten themes repeat: worlds 1 and 11 both show "beach".
    const std::string theme = kThemes[(world - 1) % std::size(kThemes)];
    Image& card = kit::picture(spot, "Card", {.rect = from_left(kCardX, 0, kCard)});
    card.sprite = Sprites::get("worlds/overview/" + theme);
    auto& icon = card.object().add<IconMiniMap>();
    // Follows the same cycle as the themes but 1-based: world 11 asks for downloaded picture 1 and
    // world 25 for picture 5.
    icon.idIconMap = (world - 1) % std::size(kThemes) + 1;
    icon.myImage = Ref<Image>(card);
    entry.iconMap = Ref<IconMiniMap>(icon);
    // Avatars become children of the card, so firstPosAvt is a position on the card and not on the
    // row.
    entry.objMap = Ref<Object>(card.object());
    entry.firstPosAvt = kFirstAvatar;

    icon.txtLevel = kit::label(spot, "Levels",
                               {.text = "Lv: " + std::to_string(entry.minCheck) + "-" + std::to_string(entry.maxCheck),
                                .rect = from_left(150, 46, {240, 56}),
                                .size = kit::style::kBodySize});
    kit::picture(spot, "Star", {.picture = kit::style::kStar, .rect = from_left(60, -28, {56, 56})});
    // "0/30" stands until MiniMapEntry::SetUp counts the stars, and stays for a world not yet
    // reached.
    entry.txtCountStar = kit::label(
        spot, "Stars", {.text = "0/30", .rect = from_left(150, -28, {130, 56}), .size = kit::style::kBodySize});
    // Flag and lock share one place at the row's end; LoadEntryMap switches one on and the other
    // off.
    Image& flag = kit::picture(spot, "Flag", {.picture = "map/flag", .rect = from_left(kMarkX, -28, {48, 64})});
    entry.imgFlag = Ref<Object>(flag.object());
    Image& lock = kit::picture(spot, "Lock", {.picture = "map/lock", .rect = from_left(kMarkX, -28, {54, 64})});
    entry.imgLock = Ref<Object>(lock.object());
    return entry;
}

void add_column(Object& content, FormMiniMap& form) {
    Object& viewport = kit::element(content, "Viewport", RectSpec::stretch(kViewportInset, 20, kViewportInset, 20));
    viewport.add<RectMask>();
    // Invisible, but it takes the pointer, so a drag that begins in the gap between two rows still
    // has something to land on.
    kit::picture(viewport, "Back", {.color = Color{0, 0, 0, 0}, .takes_pointer = true});
    // Pivot and anchors are at the top, so the column hangs down from the viewport's upper edge
    // and a positive y scrolls to later worlds. Its height is 210 x 121 = 25410.
    Object& column = kit::element(viewport, "Worlds",
                                  {.anchor_min = {0, 1},
                                   .anchor_max = {1, 1},
                                   .pivot = {0.5f, 1},
                                   .size = {0, (kRowHeight + kRowGap) * kWorlds}});
    auto& scroll = viewport.add<ScrollView>();
    scroll.content = Ref<RectTransform>(*column.get<RectTransform>());
    scroll.scroll_sensitivity = kRowHeight;
    form.miniMapGrid = scroll.content;
    // World w lands at index w - 1, which LoadEntryMap, IEOpen and LoadAvtFriends all count on.
    for (int w = 1; w <= kWorlds; ++w) form.lstEntry.emplace_back(add_entry(column, form, w));
    // Needs no place of its own here: LoadEntryMap moves it onto the player's row at each opening.
    // Being made after the rows, it starts out above them.
    Image& boat = kit::picture(column, "Boat", {.picture = "map/boat", .rect = {.size = {110, 100}}});
    form.rechBoat = Ref<RectTransform>(*boat.object().get<RectTransform>());
}
}  // namespace

FormMiniMap& mini_map_view(Object& canvas, Object* levelMapContent) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Mini Map", .size = kSize});
    localize(*parts.title, Key::MiniMap);
    auto& form = parts.root.add<FormMiniMap>();
    form.imgPanelHide = Ref<Image>(parts.dim);
    form.popup = Ref<Object>(parts.panel);
    // Goes through CloseMinimap to get the fade; Close would shut the form at once.
    parts.close->on_click.add(form, &FormMiniMap::CloseMinimap);
    // Without the level map's content recGrid stays unset, and choosing a world then only closes
    // the overview.
    if (levelMapContent) form.recGrid = levelMapContent->get<RectTransform>();
    add_column(parts.content, form);
    // The form looks for the RectTransform and the Avatar on the returned object itself, so this
    // must return the picture that carries the face and not a child of it.
    form.objAvtPrefabs = [](Object& spot, std::string_view id) -> Object& {
        Image& made =
            kit::picture(spot, "Friend " + std::string(id), {.picture = "levelmap/friend", .rect = {.size = {64, 77}}});
        add_friend_face(made.object());
        return made.object();
    };
    // Added last under the root so that it covers the whole popup, and it takes the pointer so
    // that taps do not reach the rows during a fade. It starts clear and inactive; IEFadeBlack
    // switches it on.
    Image& black = kit::picture(parts.root, "Black", {.color = Color::black(0), .takes_pointer = true});
    black.object().set_active(false);
    form.imgBlack = Ref<Image>(black);
    parts.root.set_active(false);
    return form;
}

void mini_map_button(Object& bar, FormMiniMap& form) {
    auto made = kit::button(
        bar, {.role = "Map/overview",
              .text = "",
              .tone = kit::Tone::Blue,
              .rect = {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {82, -220}, .size = {112, 112}},
              .on_click = [ref = Ref<FormMiniMap>(form)] {
                  if (ref) ref->Open();
              }});
    kit::picture(made.button.object(), "Boat", {.picture = "map/boat", .rect = {.position = {0, 8}, .size = {84, 76}}});
    Text& name = kit::label(made.button.object(), "Name",
                            kit::on_colour("Mini Map", kit::style::kBlueOutline, kit::style::kSmallSize));
    // Anchored to the button's bottom edge and 16 below it, so the name hangs under the picture.
    name.object().get<RectTransform>()->set(
        {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -16}, .size = {148, 40}});
    localize(name, Key::MiniMap);
}

}  // namespace gb
