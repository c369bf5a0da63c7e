/*
 * Builds the guide's object tree under the canvas, wires each piece into a `UITutYourInslandTalk`
 * component and returns that component with its root inactive. `tutorial_view` makes the layer and
 * the dimming, then calls `dialogue` and `hand` three times each for the parts the guide owns. The
 * gold hand, the lighthouse layer with its renderers, and the back button belong to the island and
 * are only referred to. Dialogues, next buttons and hands all start hidden, so showing each at its
 * step is left to the component.
 */
#include "island/views/tutorial_view.h"

#include "island/tutorial/ui_tut_your_insland_talk.h"
#include "island/views/island_popups.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr int kDimOrder = 10;
constexpr const char* kRole = "UITutYourInslandTalk";

// Plain references that only carry the new pieces back to `tutorial_view`, which turns the ones it
// needs into Refs on the component.
struct Dialogue {
    Object& root;
    Text& text;
    Object& next;
    Image& portrait;
};

// A speech bubble beside the guide, at the foot of the screen or at its top.
Dialogue dialogue(Object& parent, const char* name, bool atTop, UITutYourInslandTalk& tutorial) {
    // The offset is measured from the anchored edge, so its sign flips: 230 down from the top
    // edge, or 250 up from the foot.
    const float y = atTop ? -230.0f : 250.0f;
    Object& root = kit::element(parent, name,
                                {.anchor_min = {0.5f, atTop ? 1.0f : 0.0f},
                                 .anchor_max = {0.5f, atTop ? 1.0f : 0.0f},
                                 .position = {0, y},
                                 .size = {700, 260}});
    Image& portrait = kit::picture(
        root, "Guide", {.picture = "island/ui/bella_1", .rect = {.position = {-250, -10}, .size = {200, 218}}});
    tween::scale(portrait.object(), glm::vec2{1.03f, 0.97f}, 0.9f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    kit::picture(root, "Bubble",
                 {.picture = "island/ui/bubble",
                  .rect = {.position = {100, 20}, .size = {500, 180}},
                  .sliced = true,
                  .takes_pointer = true});
    Text& text = kit::label(root, "Text",
                            {.text = "",
                             .rect = {.position = {110, 30}, .size = {440, 140}},
                             .size = 28,
                             .color = kit::style::kInk,
                             .alignment = Align::MiddleLeft});
    text.wrap = true;
    // The role joins the view's role and the dialogue's name, as in
    // "UITutYourInslandTalk/Talk/next", so each dialogue needs a name of its own.
    auto next = kit::button(root, {.role = std::string(kRole) + "/" + name + "/next",
                                   .text = "",
                                   .rect = {.position = {230, -100}, .size = {200, 84}},
                                   .on_click = [t = Ref<UITutYourInslandTalk>(tutorial)] {
                                       // Every dialogue's button ends in this same call, with no
                                       // word of which one was pressed; the component must know
                                       // its current step. The Ref is tested first, so a press
                                       // without a live component does nothing.
                                       if (t) t->_OnClickNext();
                                   }});
    localize(next.label, Key::Next);
    // Hidden apart from the root: activating the dialogue alone does not bring its button up.
    next.button.object().set_active(false);
    panel_tweens(root);
    root.set_active(false);
    return {root, text, next.button.object(), portrait};
}

// A paw that pulses between its own size and 1.15 times it without end. The turn is set once and
// the tween touches only the scale, so the two do not disturb each other.
Object& hand(Object& parent, std::string name, RectSpec rect, float turn = 0) {
    Image& paw = kit::picture(parent, std::move(name), {.picture = "prompts/paw", .rect = rect});
    paw.object().set_local_rotation(turn);
    tween::scale(paw.object(), 1.15f, 0.45f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    paw.object().set_active(false);
    return paw.object();
}
}  // namespace

UITutYourInslandTalk& tutorial_view(Object& canvas, const IslandWorldParts& world, Object& backButton) {
    Object& root = kit::element(canvas, kRole);
    auto& layer = root.add<Canvas>();
    // The guide sorts as a layer of its own, at `kDimOrder`, instead of by its place among the
    // canvas's children.
    layer.override_sorting = true;
    layer.order = kDimOrder;
    root.add<Raycaster>();
    // Added before the dialogues, because their buttons capture a Ref to it.
    auto& tutorial = root.add<UITutYourInslandTalk>();
    // Made first, so the dialogues and hands come after it among the root's children. It takes the
    // pointer itself, which keeps presses on the dimmed area from going through to what lies
    // behind.
    Image& dim = kit::picture(root, "Dim", {.color = Color::black(0.7f), .takes_pointer = true});
    tutorial.imgBackground = Ref<Image>(dim);
    auto talk = dialogue(root, "Talk", false, tutorial);
    tutorial.popupTalk = Ref<Object>(talk.root);
    tutorial.txtDes = Ref<Text>(talk.text);
    tutorial.btnNext = Ref<Object>(talk.next);
    auto main = dialogue(root, "Main", true, tutorial);
    tutorial.popupMainTut = Ref<Object>(main.root);
    tutorial.txtDesTut = Ref<Text>(main.text);
    tutorial.btnNextMain = Ref<Object>(main.next);
    auto closing = dialogue(root, "Tour", false, tutorial);
    tutorial.popupTalk3 = Ref<Object>(closing.root);
    tutorial.txtTalk3 = Ref<Text>(closing.text);
    tutorial.btnNextTalk3 = Ref<Object>(closing.next);
    // Only this dialogue's portrait is kept on the component, together with a second sprite for
    // it; the other two portraits have no field there.
    tutorial.imgBella = Ref<Image>(closing.portrait);
    tutorial.sprBella2 = Sprites::get("island/ui/bella_2");
    tutorial.objHand1 = Ref<Object>(hand(root, "TourLeft", {.position = {-160, 80}, .size = {110, 110}}, 20));
    tutorial.objHand2 = Ref<Object>(hand(root, "TourRight", {.position = {170, -60}, .size = {110, 110}}, -20));
    // Anchored to the top left corner, 150 to the right of it and 150 below.
    tutorial.objHandBtnBack = Ref<Object>(hand(
        root, "Back", {.anchor_min = {0, 1}, .anchor_max = {0, 1}, .position = {150, -150}, .size = {100, 100}}, 140));
    tutorial.objHandBenefit = world.lighthouseGoldHand;
    tutorial.canvasLightHouse = world.lighthouseLayer;
    tutorial.lighthouseRenderers = world.lighthouseRenderers;
    // Taken now, before the guide runs, as the order to go back to. The first renderer speaks for
    // the whole list, and an empty list gives 0.
    tutorial.lighthouseRestingOrder = world.lighthouseRenderers.empty() ? 0 : world.lighthouseRenderers.front()->order;
    tutorial.btnGoMap = Ref<Object>(backButton);
    root.set_active(false);
    return tutorial;
}

}  // namespace gb
