/*
 * Builds the costumes popup and the map button that opens it, and hands the finished pieces to
 * UICostumes and HeroSkin, which answer the clicks. costumes_view runs first: it makes the popup,
 * wires its buttons and tweens to the form, adds one entry per row of kSkins and leaves it all
 * hidden. open_costumes later writes the texts into those entries and opens the form. The two
 * steps share nothing but the order of kSkins: entry i of lstHeroSkin belongs to row i.
 * costumes_button takes the form that costumes_view returned and goes through open_costumes on a
 * click.
 */
#include "map/costumes/views/costumes_view.h"

#include <string>

#include "map/costumes/hero_animation.h"
#include "map/costumes/hero_skin.h"
#include "map/costumes/jack_skin_delivered.h"
#include "map/costumes/ui_costumes.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "UICostumes";
constexpr glm::vec2 kSize{640, 950};
constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.25f;

// One row describes a whole skin slot: its looks in add_skin and its notice texts in
// open_costumes. `line` is the second text of the active notice, `locked` that of the inactive
// one.
struct SkinLook {
    HeroSkins type;
    const char* part;  // role and object name
    const char* skin;  // the skeleton's skin
    Key name, line, locked;
    // Offset from the popup's middle, shared by the slot and the name label below it, so that the
    // two stay in one column.
    float x;
};
// Row order matters twice: it is the order in which the slots are built, and open_costumes finds
// an entry's texts by the same index. Normal gives the same key for `line` and `locked`, so its
// second text reads alike in both states.
const SkinLook kSkins[] = {
    {HeroSkins::Normal, "normal", "Normal", Key::SkinClassic, Key::SkinClassicLine, Key::SkinClassicLine, -140},
    {HeroSkins::Noel, "noel", "Noel", Key::SkinFestive, Key::SkinFestiveLine, Key::SkinFestiveLocked, 140},
};

// Anchors a rect to the middle of its parent's top edge, so y is negative going down: -670 lies
// 670 units below the top.
RectSpec from_top(float x, float y, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {x, y}, .size = size};
}

std::string role(const std::string& part) {
    return std::string(kName) + "/" + part;
}

void add_stage(Object& content, UICostumes& form) {
    Image& stage = kit::picture(content, "Stage",
                                {.picture = kit::style::kPanel, .rect = from_top(0, -200, {520, 340}), .sliced = true});
    // The skeleton stands on its origin: his feet rest near the stage's floor.
    Object& spot = kit::element(stage.object(), "Hero", {.position = {0, -140}, .size = {260, 260}});
    spot.set_local_scale(0.72f);
    spot.add<SkeletonGraphic>("jack");
    auto& hero = spot.add<HeroAnimation>();
    hero.idle = "idleNormal";
    hero.start = "start";
    hero.eventEndStart = "end_start";
    // These names must match the skeleton's own skin names; the `skin` column of kSkins and the
    // map button's Jack use the same two.
    hero.skins = {"Normal", "Noel"};
    form.heroAnimation = Ref<HeroAnimation>(hero);
    Text& warning = kit::badge(stage.object(), "!");
    // kit::badge returns the text inside the disc. The form gets the disc instead, so that hiding
    // the warning hides both and not just the "!".
    form.iconWarning = Ref<Object>(*warning.object().parent());  // the disc
}

void add_notices(Object& content, UICostumes& form) {
    kit::picture(content, "Notice",
                 {.picture = kit::style::kPanel, .rect = from_top(0, -455, {560, 128}), .sliced = true});
    // Two labels lie over the same panel. The centred one takes nearly its whole width; the left
    // one is narrower and shifted left, which leaves the right side to the Go button. Both start
    // empty.
    form.txtBarCenter = kit::label(content, "NoticeCentre",
                                   {.text = "", .rect = from_top(0, -455, {520, 112}), .size = kit::style::kSmallSize});
    form.txtBarLeft = kit::label(content, "NoticeLeft",
                                 {.text = "",
                                  .rect = from_top(-90, -455, {340, 112}),
                                  .size = kit::style::kSmallSize,
                                  .alignment = Align::MiddleLeft});
    auto go = kit::button(
        content, {.role = role("go"), .text = "Go", .tone = kit::Tone::Blue, .rect = from_top(180, -455, {170, 90})});
    localize(go.label, Key::Go);
    go.button.on_click.add(form, &UICostumes::_GoClick);
    // The form keeps the button's whole object rather than the Button, so that it can be shown and
    // hidden with its label.
    form.btnGo = Ref<Object>(go.button.object());
}

HeroSkin& add_skin(Object& content, UICostumes& form, const SkinLook& look) {
    Image& slot = kit::picture(
        content, "HeroSkin",
        {.picture = "level_screens/slot", .rect = from_top(look.x, -670, {220, 220}), .takes_pointer = true});
    Object& spot = slot.object();
    Button& tap = spot.add<Button>();
    // The part makes the role unique for each slot: "noel" gives "UICostumes/skin/noel".
    tap.role = role(std::string("skin/") + look.part);
    kit::add_press_motion(tap, nullptr);
    Object& face = kit::element(spot, "Hero", {.position = {0, -88}, .size = {200, 200}});
    face.set_local_scale(0.44f);
    auto& jack = face.add<SkeletonGraphic>("jack");
    // A skeleton that did not load leaves the slot without a figure, but the slot can still be
    // tapped.
    if (jack.valid()) {
        jack.skeleton().set_skin(look.skin);
        // Returning to the setup pose after the skin change makes the slots take the new skin's
        // attachments; the idle loop is then started on top of that pose.
        jack.skeleton().set_to_setup_pose();
        jack.skeleton().set_animation(0, "idleNormal", true);
    }
    Image& ring = kit::picture(spot, "Selected", {.picture = "level_screens/selected", .rect = {.size = {250, 250}}});
    Image& lock =
        kit::picture(spot, "Preview",
                     {.picture = "level_screens/lock",
                      .rect = {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-30, -30}, .size = {64, 64}}});
    Image& tick =
        kit::picture(spot, "Tick",
                     {.picture = "level_screens/check",
                      .rect = {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .position = {-30, 30}, .size = {72, 72}}});
    // The name hangs from the popup's content, not from the slot, so it does not take part in the
    // slot's own transform. The entry gets no reference to it.
    Text& name = kit::label(content, std::string("Name ") + look.part,
                            {.text = "", .rect = from_top(look.x, -815, {260, 56}), .size = kit::style::kBodySize});
    localize(name, look.name);
    // The entry is added once the ring, lock and tick exist, as it takes references to all three.
    // Which of them shows is not decided here.
    auto& entry = spot.add<HeroSkin>();
    entry.skinType = look.type;
    entry.parent = Ref<UICostumes>(form);
    entry.objSelected = Ref<Object>(ring.object());
    entry.objPreview = Ref<Object>(lock.object());
    entry.objTick = Ref<Object>(tick.object());
    tap.on_click.add(entry, &HeroSkin::_OnClick);
    return entry;
}
}  // namespace

UICostumes& costumes_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Costumes", .size = kSize});
    localize(*parts.title, Key::Costumes);
    auto& form = parts.root.add<UICostumes>();
    form.imgPanelHide = Ref<Image>(parts.dim);
    parts.close->on_click.add(form, &UICostumes::_CloseClick);
    auto& motion = parts.panel.add<TweenSet>();
    // Opening grows the panel from 0.3 of its size to full size, and OutBack carries it a little
    // past 1 before it settles. Closing shrinks it from 1 to 0.
    motion.add("On", TweenStep::scale(1.0f, kOpenSeconds, {.ease = Ease::OutBack}).from(0.3f));
    motion.add("Off", TweenStep::scale(0.0f, kCloseSeconds, {.ease = Ease::InBack}).from(1.0f));
    // form.Close() runs when the "Off" tween has finished, so the shrinking stays visible. The
    // lambda holds the form by plain reference, so the form must live as long as this tween set.
    motion.on_complete("Off", [&form] { form.Close(); });
    form.popup = Ref<TweenSet>(motion);
    add_stage(parts.content, form);
    add_notices(parts.content, form);
    for (const SkinLook& look : kSkins) form.lstHeroSkin.emplace_back(add_skin(parts.content, form, look));
    // Hidden last, when everything is built and wired; open_costumes brings it up.
    parts.root.set_active(false);
    return form;
}

void open_costumes(UICostumes& costumes) {
    const auto& texts = LocalizationManager::GetOrCreate();
    // Bounded by both lists, so an entry without a row in kSkins keeps the texts it has, and a row
    // without an entry is skipped.
    for (size_t i = 0; i < costumes.lstHeroSkin.size() && i < std::size(kSkins); ++i) {
        HeroSkin* entry = costumes.lstHeroSkin[i].get();
        if (!entry) continue;
        // The first text is the skin's name in both states; the states differ in the second text.
        // For i = 1 that is SkinFestiveLine when active and SkinFestiveLocked when not.
        entry->strNotifiActive1 = entry->strNotifiNotActive1 = texts.GetLocalizedValue(kSkins[i].name);
        entry->strNotifiActive2 = texts.GetLocalizedValue(kSkins[i].line);
        entry->strNotifiNotActive2 = texts.GetLocalizedValue(kSkins[i].locked);
    }
    // Opens after the loop, so the form already has its texts in the current language. Reading
    // them at each opening also picks up a language changed since the last one.
    costumes._OpenClick();
}

void costumes_button(Object& bar, UICostumes& costumes) {
    auto made = kit::button(
        bar, {.role = "Map/costumes",
              .text = "",
              .tone = kit::Tone::Blue,
              .rect = {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {82, -400}, .size = {112, 112}},
              .on_click = [ref = Ref<UICostumes>(costumes)] {
                  // The click may come after the popup is gone; the Ref then tests false and the
                  // click does nothing.
                  if (ref) open_costumes(*ref);
              }});
    Object& face = kit::element(made.button.object(), "Hero", {.position = {0, -46}, .size = {110, 110}});
    face.set_local_scale(0.23f);
    auto& jack = face.add<SkeletonGraphic>("jack");
    if (jack.valid()) jack.skeleton().set_animation(0, "idleNormal", true);
    // The button's Jack wears the skin the player chose.
    auto& dressed = face.add<JackSkinDelivered>();
    dressed.normalSkin = "Normal";
    dressed.noelSkin = "Noel";
    Text& name = kit::label(made.button.object(), "Name",
                            kit::on_colour("Costumes", kit::style::kBlueOutline, kit::style::kSmallSize));
    // The label's options above give text, outline and size but no rect, so it is placed here, at
    // the button's lower edge.
    name.object().get<RectTransform>()->set(
        {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -16}, .size = {148, 40}});
    localize(name, Key::Costumes);
}

}  // namespace gb
