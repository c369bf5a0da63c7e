/*
 * Builds the popup's object tree and wires it to the form, with the glow, chest, rows, collect
 * button and failure face hidden at first. The success side is laid out by distances down from the
 * top of the paper: the chest, then a grid of rows with the glow centred on it. AnimationResult
 * gets the names of the chest's animations and events, and the burst listens to the same skeleton.
 * The failure face is a separate subtree beside the content and copies the rects of the kit's
 * content, ribbon and title, so that the two faces line up.
 */
#include "ui/rewards/views/result_pop_view.h"

#include <array>
#include <string>
#include <utility>

#include "platform/anim/particle_graphic.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/display/rotates.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/animation_result.h"
#include "ui/rewards/booster_icons.h"
#include "ui/rewards/item_result.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/reward_grid.h"

namespace gb {

namespace {
constexpr const char* kName = "Result_Pop";
constexpr glm::vec2 kSize{640, 1000};

// The chest: its skeleton and the names it plays.
constexpr const char* kChestSkeleton = "reward_chest";
constexpr const char* kChestIdle = "idle";
constexpr const char* kChestOpen = "open";
constexpr const char* kChestOpened = "opened";
// An event inside the animation, not the animation itself: it is spelt like kChestOpen, but it
// goes to eventOpen and to the burst's handler, so the two constants must stay apart.
constexpr const char* kChestOpenEvent = "open";
constexpr const char* kChestEndOpenEvent = "end_open";
constexpr float kChestBottom = 380;  // below the top of the paper, where the chest stands
constexpr float kChestScale = 1.0f;
constexpr const char* kBurst = "gift_open";
constexpr float kBurstAboveChest = 150;
constexpr float kBurstScale = 1.8f;

// The rows: a grid under the chest, centred, a cell per reward shown.
constexpr float kRowsTop = 410;
constexpr glm::vec2 kCell{132, 160};
constexpr int kColumns = 4;
// Two lines hold 8 rows. RewardGrid sets no limit on lines, so a ninth row shown at once would
// start a third line below this area.
constexpr int kGridRows = 2;
constexpr float kCellGap = 8;
constexpr glm::vec2 kIconInset{20, 0};
constexpr float kSlotCentre = 56, kSlotSide = 126;  // under the kit's reward icon
constexpr float kPopSeconds = 0.45f;
constexpr float kGlowSize = 600;
// The rays take 15 s for a full turn.
constexpr float kGlowTurn = -24;  // degrees a second

constexpr const char* kRays = "rewards/rays";
constexpr const char* kGlow = "rewards/glow";
constexpr const char* kSlot = "rewards/slot";
constexpr const char* kBackdrop = "rewards/backdrop";
constexpr glm::vec2 kBackdropSize{520, 440};
constexpr float kBackdropBelowChest = 60;

// Copies a placed element's layout for another one. The values are relative to the parent, so the
// copy lands in the same place only under a parent with a matching rect.
RectSpec spec_of(const RectTransform& rect) {
    return {rect.anchor_min(), rect.anchor_max(), rect.pivot(), rect.anchored_position(), rect.size_delta()};
}

// Measures down from the middle of the parent's top edge. Positions grow upwards, hence the minus:
// a top of 380 becomes y = -380.
RectSpec from_top(float top, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -top}, .size = size};
}

// The centre is 380 + 60 - 220 = 220, so the 440-high picture runs from the top of the paper to 60
// below the chest's line.
void add_backdrop(Object& content) {
    const float centre = kChestBottom + kBackdropBelowChest - kBackdropSize.y / 2;
    kit::picture(content, "Backdrop", {.picture = kBackdrop, .rect = from_top(centre, kBackdropSize)});
}

// The centre, 410 + (320 + 8) / 2 = 574, is the one add_rows gives the grid; both come from the
// same constants, so the glow follows when the cells or lines change.
Object& add_glow(Object& content) {
    const float centre = kRowsTop + (kCell.y * kGridRows + kCellGap) / 2;
    Object& glow = kit::element(content, "Effect", from_top(centre, {kGlowSize, kGlowSize}));
    Image& rays = kit::picture(glow, "Rays", {.picture = kRays});
    rays.preserve_aspect = true;
    // The turn is put on the rays alone; the soft glow beside them stays still.
    auto& turn = rays.object().add<Rotates>();
    turn.speedRotate = kGlowTurn;
    turn.RunRotate();
    kit::picture(glow, "Glow", {.picture = kGlow});
    return glow;
}

// Confetti and stars thrown up as the lid bursts open.
void add_burst(Object& content, SkeletonGraphic& chest) {
    Object& spot = kit::element(content, "Burst", from_top(kChestBottom - kBurstAboveChest, {10, 10}));
    // Must not play on enable: the burst becomes active with the popup, before the lid has opened.
    auto& burst = spot.add<ParticleGraphic>(kBurst, ParticleOptions{.play_on_enable = false});
    burst.scale = kBurstScale;
    // Without a loaded skeleton there are no events to listen to, and the burst stays unplayed.
    if (!chest.valid()) return;
    chest.skeleton().subscribe(burst, [burst = Ref<ParticleGraphic>(burst)](const SkeletonEvent& event) {
        if (event.name == kChestOpenEvent && burst) burst->play();
    });
}

AnimationResult& add_chest(Object& content, Result_Pop& form) {
    Object& spot = kit::element(content, "Chest", from_top(kChestBottom, {360, 40}));
    spot.set_local_scale(kChestScale);
    auto& graphic = spot.add<SkeletonGraphic>(kChestSkeleton);
    auto& chest = spot.add<AnimationResult>();
    chest.myParent = form;
    chest.animIdle = kChestIdle;
    chest.animOpen = kChestOpen;
    chest.animOpened = kChestOpened;
    chest.eventOpen = kChestOpenEvent;
    chest.eventEndOpen = kChestEndOpenEvent;
    add_burst(content, graphic);
    return chest;
}

// Makes the hidden row for one kind of reward. The cell is anchored to the top centre because
// RewardGrid computes its places from that point.
ItemResult& add_row(Object& rows, BoostType type, const char* icon) {
    Object& cell = kit::element(rows, std::string(BoostTypeName(type)),
                                {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .size = kCell});
    // The pop-in scales and fades this inner body while RewardGrid moves the outer cell, so the
    // two motions never write to the same object.
    Object& body = kit::element(cell, "Body");
    body.add<CanvasGroup>();
    kit::picture(body, "Slot", {.picture = kSlot, .rect = from_top(kSlotCentre, {kSlotSide, kSlotSide})});
    Object& reward = kit::reward_icon(body, {.name = "Reward", .icon = icon, .rect = {.size = kCell - kIconInset}});
    auto& pop = body.add<TweenSet>();
    // The row grows from 0.2 to full size in 0.45 s, overshooting a little, and is opaque after
    // the first 0.15 s.
    pop.add(ItemResult::kPopIn, TweenStep::scale(1, kPopSeconds, {.ease = Ease::OutBack}).from(0.2f));
    pop.add(ItemResult::kPopIn, TweenStep::fade(1, kPopSeconds / 3).from(0.0f));

    auto& row = cell.add<ItemResult>();
    row.type = type;
    // Found by name, so the kit's reward icon must keep a child called "Amount" that holds a Text.
    row.txtNumber = reward.find_child("Amount")->get<Text>();
    row.myAnim = pop;
    cell.set_active(false);
    return row;
}

// Makes one row per entry of kBoosterIcons. The grid places children in their order here, so
// rewards stand in the table's order, not in that of the reward lines. A kind without an entry has
// no row, and Result_Pop::IEActiveItem passes over its line.
void add_rows(Object& content, Result_Pop& form) {
    Object& rows =
        kit::element(content, "Rows",
                     from_top(kRowsTop + (kCell.y * kGridRows + kCellGap) / 2,
                              {kColumns * kCell.x + (kColumns - 1) * kCellGap, kGridRows * kCell.y + kCellGap}));
    auto& grid = rows.add<RewardGrid>();
    grid.cell = kCell;
    grid.columns = kColumns;
    grid.gap = {kCellGap, kCellGap};
    for (const auto& [type, icon] : kBoosterIcons) form.lstItemResult.push_back(add_row(rows, type, icon));
}

// The ribbon of the failure face, where the kit put the success face's, with its own title.
void add_failed_ribbon(Object& face, const kit::PopupParts& parts) {
    const Object& ribbon = *parts.title->object().parent();
    Image& copy =
        kit::picture(face, "Ribbon",
                     {.picture = kit::style::kRibbon, .rect = spec_of(*ribbon.get<RectTransform>()), .sliced = true});
    // The text is left empty because localize supplies it below.
    kit::LabelSpec title = kit::on_colour("", kit::style::kTitleOutline, kit::style::kTitleSize);
    title.rect = spec_of(*parts.title->object().get<RectTransform>());
    localize(kit::label(copy.object(), "Title", title), Key::OhNo);
}

Object& add_failed_face(const kit::PopupParts& parts, Result_Pop& form) {
    Object& face = kit::element(parts.panel, "Failed");
    // Takes the rect of the success content, so that distances from the top and bottom mean the
    // same on both faces.
    Object& content = kit::element(face, "Content", spec_of(*parts.content.get<RectTransform>()));
    Object& jack = kit::element(content, "Jack", from_top(330, {40, 40}));
    auto& worried = jack.add<SkeletonGraphic>("jack");
    if (worried.valid()) worried.skeleton().set_animation(0, "idleWorry", true);
    Text& message =
        kit::label(content, "Message",
                   {.text = "",
                    .rect = {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .position = {0, 290}, .size = {-70, 220}},
                    .size = kit::style::kTitleSize});
    localize(message, Key::PurchaseFailedPleaseTryAgain);
    auto ok = kit::button(content, {.role = std::string(kName) + "/ok", .rect = kit::at_bottom(110)});
    localize(ok.label, Key::Ok);
    // OK only closes. _GetRewardClick would not do here: a failed Init keeps the stored
    // daily-challenge flag, so an earlier win could send the player to the map.
    ok.button.on_click.add(form, &Result_Pop::_NoThankClick);
    add_failed_ribbon(face, parts);
    face.set_active(false);
    return face;
}
}  // namespace

Result_Pop& result_pop_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Reward", .size = kSize, .close = false});
    localize(*parts.title, Key::Reward);
    auto& form = add_form<Result_Pop>(parts);

    add_backdrop(parts.content);
    form.objEffect = add_glow(parts.content);
    form.objEffect->set_active(false);
    AnimationResult& chest = add_chest(parts.content, form);
    add_rows(parts.content, form);

    auto get = kit::button(parts.content, {.role = std::string(kName) + "/get", .rect = kit::at_bottom(110)});
    localize(get.label, Key::Claim);
    get.button.on_click.add(form, &Result_Pop::_GetRewardClick);
    // Starts hidden and is handed to the chest as btnGet.
    get.button.object().set_active(false);
    chest.btnGet = get.button;

    // The ribbon is the success face; the chest hides the same banner when it collects.
    form.objSuccessful = *parts.title->object().parent();
    chest.objSuccess = form.objSuccessful;
    form.objFailed = add_failed_face(parts, form);
    form.animResult = chest;
    chest.object().set_active(false);
    return form;
}

}  // namespace gb
