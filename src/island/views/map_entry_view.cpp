/*
 * Dresses the map's island button and builds the two popups that belong to it, then ties all of
 * them to their components. Control enters at island_entry_view, which adds the padlock, glow and
 * unlock decoration to the button, redirects its press to the entry, and builds the hint and the
 * download popup. The entry keeps the hint and the map keeps the download popup. The glow, the
 * unlock decoration and both popups are left switched off, with references to their parts stored
 * in the components' fields. Each press or tween handler holds a Ref to its component and tests it
 * before the call.
 */
#include "island/views/map_entry_view.h"

#include "island/ui_your_island.h"
#include "island/ui_your_island_load_data.h"
#include "island/views/island_popups.h"
#include "map/map_controller.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
// The animation names given to the padlock in button_looks must exist in this skeleton.
constexpr const char* kLockSkeleton = "island_lock";

// The padlock over the button, its glow, and the unlock decoration that plays it open.
void button_looks(UIYourIsland& entry) {
    Object& spot = entry.object();
    entry.clipBtnClick = kit::style::kClick;
    Image& glow = kit::picture(spot, "Opened",
                               {.picture = "island/ui/lock/glow", .rect = {.position = {0, 14}, .size = {170, 200}}});
    // Siblings are drawn in order, so the glow has to come first to lie behind what the button
    // already shows.
    glow.object().set_as_first_sibling();
    // A full turn in 8 seconds ends at the angle it began with, so the endless loop has no jump;
    // an easing other than linear would change the speed within each turn.
    tween::rotate_local(glow.object(), 360, 8, {.ease = Ease::Linear, .loops = -1});
    glow.object().set_active(false);
    entry.objOpened = Ref<Object>(glow.object());

    Object& lock = kit::element(spot, "Lock", {.position = {0, 14}, .size = {124, 150}});
    // Body and shackle are two layers of one drawing: they share a rectangle, and moving one alone
    // would pull the padlock apart.
    kit::picture(lock, "Padlock",
                 {.picture = "island/ui/lock/body", .rect = {.position = {30, -26}, .size = {62, 72}}});
    kit::picture(lock, "Shackle",
                 {.picture = "island/ui/lock/shackle", .rect = {.position = {30, -26}, .size = {62, 72}}});
    // Empty until the entry writes to it through txtLock. It is a child of the lock, so hiding
    // objLock hides the text too.
    Text& level = kit::label(lock, "Level", kit::on_colour("", kit::style::kRedOutline, 22));
    level.object().get<RectTransform>()->set({.position = {0, -92}, .size = {150, 30}});
    entry.txtLock = Ref<Text>(level);
    entry.objLock = Ref<Object>(lock);

    // Same position and size as the lock above, so the decoration can take the lock's place
    // without a visible shift.
    Object& unlock = kit::element(spot, "Unlock", {.position = {0, 14}, .size = {124, 150}});
    auto& decoration = unlock.add<UIYourIslandUnlock>();
    Image& light = kit::picture(unlock, "Light", {.picture = "island/ui/lock/glow", .rect = {.size = {200, 230}}});
    decoration.objLight = Ref<Object>(light.object());
    Object& anim = kit::element(unlock, "Padlock", {.position = {0, -8}, .size = {120, 140}});
    anim.add<SkeletonGraphic>(kLockSkeleton);
    auto& lockAnim = anim.add<YourIslandLockAnimation>();
    lockAnim.lockAnim = "locked";
    lockAnim.unlockAnim = "rattle";
    lockAnim.openAnim = "open";
    decoration.myAnim = Ref<YourIslandLockAnimation>(lockAnim);
    // A plain picture with no handler of its own. The label below is its sibling, not its child,
    // which is why both repeat the offset of -96 and why the decoration receives each of them
    // separately; move them together.
    Image& button = kit::picture(unlock, "Button",
                                 {.picture = "island/ui/upgrade", .rect = {.position = {0, -96}, .size = {110, 56}}});
    decoration.objButtonUnlock = Ref<Object>(button.object());
    Text& label = kit::label(unlock, "Text", kit::on_colour("", kit::style::kGreenOutline, 22));
    label.object().get<RectTransform>()->set({.position = {0, -96}, .size = {100, 40}});
    localize(label, Key::UnlockNow);
    decoration.objTextUnlock = Ref<Object>(label.object());
    // The entry and the decoration refer to each other: this is the way back, and uiUnlock below
    // is the way there.
    decoration.uiParent = Ref<UIYourIsland>(entry);
    unlock.set_active(false);
    entry.uiUnlock = Ref<UIYourIslandUnlock>(decoration);
}

// The hint: an invitation over a dimming of the map, then a bubble that points at the open button.
UITutorialYourIsland& hint_view(Object& ui, UIYourIsland& entry) {
    auto parts = kit::popup(ui, {.name = "UITutorialYourIsland", .title = " ", .size = {600, 640}});
    Object& root = parts.root;
    auto& hint = root.add<UITutorialYourIsland>();
    hint.objDim = Ref<Object>(parts.dim.object());
    // The press only reaches OnPopupUnlockClose. SetUnlockYourInsland waits for the end of the
    // panel's tween named Close, hooked up below, so it runs after the panel has finished closing.
    parts.close->on_click.add(hint, [h = Ref<UITutorialYourIsland>(hint)] {
        if (h) h->OnPopupUnlockClose();
    });
    hint.clipBtnClick = kit::style::kClick;
    hint.uiParent = Ref<UIYourIsland>(entry);
    localize(*parts.title, Key::YourIsland);
    auto& tweens = panel_tweens(parts.panel);
    tweens.on_complete("Close", [h = Ref<UITutorialYourIsland>(hint)] {
        if (h) h->SetUnlockYourInsland();
    });
    kit::picture(parts.content, "Island",
                 {.picture = "island/buildings/lighthouse/level3",
                  .rect = {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -150}, .size = {260, 260}},
                  .when_shown = true});
    Text& body =
        kit::label(parts.content, "Text", {.text = "", .rect = {.position = {0, -70}, .size = {520, 130}}, .size = 30});
    localize(body, Key::TitleUnlockYourInsland);
    auto now = kit::button(parts.content, {.role = "UITutorialYourIsland/unlock",
                                           .text = "",
                                           .rect = kit::at_bottom(104, 320),
                                           .on_click = [h = Ref<UITutorialYourIsland>(hint)] {
                                               if (h) h->_OnClickUnlockNow();
                                           }});
    localize(now.label, Key::UnlockNow);
    // The panel is off inside a root that is switched off as well, and so is the prompt below.
    // Showing either one therefore takes two switches, the root and the child.
    hint.popupUnlock = Ref<Object>(parts.panel);
    parts.panel.set_active(false);

    // A child of the root rather than of the panel, so the bubble can show while the panel is
    // hidden. It is anchored to the bottom right corner, 240 in and 470 up, and has to be moved
    // along if the island button moves.
    Object& prompt = kit::element(
        root, "Enter", {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .position = {-240, 470}, .size = {400, 170}});
    Image& bubble = kit::picture(
        prompt, "Bubble",
        {.picture = "island/ui/bubble", .rect = {.size = {400, 150}}, .sliced = true, .takes_pointer = true});
    // Only the picture is mirrored. The text is a sibling of the bubble, since as its child it
    // would be mirrored too.
    bubble.object().set_local_scale(glm::vec2{-1, 1});  // its tail towards the button, on the right
    Text& enter = kit::label(
        prompt, "Text",
        {.text = "", .rect = {.position = {0, 8}, .size = {360, 120}}, .size = 30, .color = kit::style::kInk});
    localize(enter, Key::EnterYourInsland);
    // The paw bobs inside a spot of its own, which keeps it under the bubble, pointing at the button.
    Object& spot = kit::element(prompt, "Hand", {.position = {150, -140}, .size = {96, 96}});
    Image& paw = kit::picture(spot, "Paw", {.picture = "prompts/paw", .rect = {.size = {96, 96}}});
    paw.object().set_local_rotation(200);
    // Relative and yoyo: the paw goes 16 units down in half a second and back in the next, one bob
    // a second. The movement is in the spot's axes, so the paw's own turn of 200 degrees does not
    // tilt it.
    tween::move_local_y(paw.object(), -16, 0.5f,
                        {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo, .relative = true});
    panel_tweens(prompt);
    prompt.set_active(false);
    hint.popupTut = Ref<Object>(prompt);
    root.set_active(false);
    return hint;
}

// Builds the download popup with its progress bar, and inside its root a second popup that asks
// whether to stop. Presses go to the form, which receives the bar, the percentage and both popups
// as references.
UIYourIslandLoadData& download_view(Object& ui) {
    auto parts = kit::popup(ui, {.name = "UIYourIslandLoadData", .title = " ", .size = {620, 560}});
    localize(*parts.title, Key::YourIsland);
    auto& form = parts.root.add<UIYourIslandLoadData>();
    form.clipBtnClick = kit::style::kClick;
    parts.close->on_click.add(form, [f = Ref<UIYourIslandLoadData>(form)] {
        if (f) f->_CloseClick();
    });
    panel_tweens(parts.panel);
    form.popupLoad = Ref<Object>(parts.panel);
    kit::picture(parts.content, "Island",
                 {.picture = "island/buildings/castle/level3",
                  .rect = {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -130}, .size = {220, 220}},
                  .when_shown = true});
    Text& wait =
        kit::label(parts.content, "Text", {.text = "", .rect = {.position = {0, -40}, .size = {520, 90}}, .size = 28});
    localize(wait, Key::PleaseBePatientThisProcessOnlyTakesAbout30Seconds);
    Object& bar =
        kit::element(parts.content, "Bar",
                     {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 80}, .size = {460, 50}});
    kit::picture(bar, "Back", {.picture = "island/ui/bar", .rect = {.size = {460, 50}}, .sliced = true});
    Image& fill = kit::picture(bar, "Fill", {.picture = "island/ui/bar_fill", .rect = {.size = {460, 50}}});
    // Filled makes the picture show only the part given by its fill amount, which the form reaches
    // through imgFillAmount. Back and fill have the same rectangle, so a full bar covers the back
    // exactly.
    fill.type = Image::Type::Filled;
    form.imgFillAmount = Ref<Image>(fill);
    form.txtPercent = Ref<Text>(kit::label(bar, "Percent", kit::on_colour("0%", kit::style::kInk, 30)));

    // Lies in the download popup's root, so it is hidden whenever that root is. It has no close
    // button: the two buttons below are the answers it offers.
    auto ask = kit::popup(parts.root,
                          {.name = "UIYourIslandLoadData/confirm", .title = " ", .size = {580, 520}, .close = false});
    localize(*ask.title, Key::Cancel);
    Text& question =
        kit::label(ask.content, "Text", {.text = "", .rect = {.position = {0, 60}, .size = {500, 200}}, .size = 28});
    localize(question,
             Key::IfYouDoNowDownloadThisDataPackYouWillNotBeAbleToPlayTheYourIslandFeatureDoYouReallyWantToCancel);
    // The buttons' centres are 260 apart and each is 240 wide, which leaves 20 between them;
    // longer wording has to fit that width.
    auto stop = kit::button(
        ask.content,
        {.role = "UIYourIslandLoadData/stop",
         .text = "",
         .tone = kit::Tone::Red,
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {-130, 80}, .size = {240, 96}},
         .on_click = [f = Ref<UIYourIslandLoadData>(form)] {
             if (f) f->_OKClick();
         }});
    localize(stop.label, Key::IDontWantToDownloadNow);
    auto keep = kit::button(
        ask.content,
        {.role = "UIYourIslandLoadData/keep",
         .text = "",
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {130, 80}, .size = {240, 96}},
         .on_click = [f = Ref<UIYourIslandLoadData>(form)] {
             if (f) f->_CancelClick();
         }});
    localize(keep.label, Key::DownloadNow);
    // The tweens sit on the root but scale the panel, so the dimming keeps its size. Open names
    // its start of 0.3 because the panel is built at full scale, and without it the first opening
    // would have nothing to grow from.
    auto& confirm = ask.root.add<TweenSet>();
    confirm.add("Open", TweenStep::scale(1, 0.3f, {.ease = Ease::OutBack}).from(glm::vec2{0.3f, 0.3f}).on(ask.panel));
    confirm.add("Close", TweenStep::scale(0.3f, 0.2f, {.ease = Ease::InBack}).on(ask.panel));
    // Reports to the form only once the shrinking is over, so that the question is not taken away
    // halfway through it.
    confirm.on_complete("Close", [f = Ref<UIYourIslandLoadData>(form)] {
        if (f) f->_DoneCloseNotification();
    });
    ask.root.set_active(false);
    form.popupNotification = Ref<Object>(ask.root);
    parts.root.set_active(false);
    return form;
}
}  // namespace

// Call it once for an entry: a second call would add another padlock, glow, hint and download
// popup beside the first ones.
void island_entry_view(Object& ui, MapController& map, UIYourIsland& entry) {
    button_looks(entry);
    // The button probes the connection through the entry before the map enters the island. The bar is still
    // hidden while the map is put together.
    if (Button* button = entry.object().get_in_children<Button>(true)) {
        // Drops the handlers the button came with; otherwise a press would run them as well as
        // _Click.
        button->on_click.clear();
        button->on_click.add(entry, [e = Ref<UIYourIsland>(entry)] {
            if (e) e->_Click();
        });
    }
    entry.uiTutorialYourIsland = Ref<UITutorialYourIsland>(hint_view(ui, entry));
    map.uiYourIslandLoadData = Ref<UIYourIslandLoadData>(download_view(ui));
}

}  // namespace gb
