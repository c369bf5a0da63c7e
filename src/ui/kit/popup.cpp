/*
 * Builds a popup as a dim cover with a panel over it, and the small state graph that moves the
 * panel in and out. Set "Is Show" to choose the direction, then fire "Play" to start it. Sounds
 * hang on the graph's states, so they follow the motion and callers need not play them. The panel
 * holds the frame, the content, and the ribbon and close button when asked for.
 */
#include "ui/kit/popup.h"

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/buttons.h"
#include "ui/kit/elements.h"
#include "ui/kit/sounds.h"

namespace gb::kit {

namespace {
constexpr float kFrame = 34;  // the wooden frame's width, inside which the paper lies
constexpr float kRibbonHeight = 120;
constexpr float kRibbonRise = 46;     // how far the ribbon stands above the frame
constexpr float kRibbonShare = 0.9f;  // of the popup's width
constexpr float kTitleInset = 96;     // the title keeps clear of the ribbon's tails
constexpr float kUnderRibbon = 70;    // content starts below the ribbon

constexpr float kShowSeconds = 0.34f;
constexpr float kHideSeconds = 0.2f;

// The popup's own sounds: a swish in as it shows, and out as it hides.
struct PopupSounds : StateBehaviour {
    void on_state_enter(Animator&, const AnimatorStateInfo& state, int) override {
        // These names must match the states added in popup_motion, or the sounds fall silent.
        if (state.is_name("Show")) play_sound(style::kOpenSound);
        if (state.is_name("Hide")) play_sound(style::kCloseSound);
    }
};

std::shared_ptr<const AnimationClip> show_clip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Show";
    clip->length = kShowSeconds;
    // The panel grows from 0.6 past full size to 1.06 at 0.2 seconds, then settles at 1. It is
    // fully opaque by 0.14, before the overshoot.
    clip->track("", ClipProperty::Scale,
                {{0, glm::vec4(0.6f, 0.6f, 0, 0)},
                 {0.2f, glm::vec4(1.06f, 1.06f, 0, 0), Ease::OutQuad},
                 {kShowSeconds, glm::vec4(1, 1, 0, 0), Ease::InOutSine}});
    clip->track("", ClipProperty::Alpha, {{0, glm::vec4(0)}, {0.14f, glm::vec4(1), Ease::OutQuad}});
    return clip;
}

std::shared_ptr<const AnimationClip> hide_clip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Hide";
    clip->length = kHideSeconds;
    // Starts from the pose in which the show clip ends, so a popup that has settled leaves without
    // a jump.
    clip->track("", ClipProperty::Scale,
                {{0, glm::vec4(1, 1, 0, 0)}, {kHideSeconds, glm::vec4(0.85f, 0.85f, 0, 0), Ease::InQuad}});
    clip->track("", ClipProperty::Alpha, {{0, glm::vec4(1)}, {kHideSeconds, glm::vec4(0), Ease::InQuad}});
    return clip;
}
}  // namespace

std::shared_ptr<AnimatorController> popup_motion() {
    auto graph = std::make_shared<AnimatorController>();
    graph->add_bool("Is Show").add_trigger("Play").add_bool("Can Transition To Self");
    // Idle comes first and has no clip, so nothing moves or sounds before "Play" is fired.
    graph->add_state("Idle");
    graph->add_state("Show", show_clip()).add_behaviour<PopupSounds>();
    graph->add_state("Hide", hide_clip()).add_behaviour<PopupSounds>();
    // Both transitions leave from any state, so a popup can be told to hide while it is still
    // opening.
    graph->add_any_state({.to = "Show", .conditions = {{"Play"}, {"Is Show"}}});
    graph->add_any_state({.to = "Hide", .conditions = {{"Play"}, {"Is Show", ConditionMode::IfNot}}});
    return graph;
}

PopupParts popup(Object& parent, const PopupSpec& spec) {
    Object& root = element(parent, spec.name);
    // Takes the pointer so that taps do not reach the screen behind. It is a sibling of the panel,
    // so it does not scale with it.
    Image& dim = picture(root, "Dim", {.color = style::kDim, .takes_pointer = true});

    Object& panel = element(root, "Panel", {.size = spec.size});
    panel.add<CanvasGroup>();
    // The frame takes the pointer too, so a tap on an empty part of the panel does not fall
    // through to the dim.
    picture(panel, "Frame", {.picture = style::kPopup, .sliced = true, .takes_pointer = true});
    Animator& motion = panel.add<Animator>();
    // Unscaled, so a popup that pauses the game can still open and close.
    motion.update_mode = AnimatorUpdateMode::Unscaled;
    motion.set_controller(popup_motion());

    const float top = spec.title.empty() ? kFrame : kUnderRibbon;
    Object& content = element(panel, "Content", RectSpec::stretch(kFrame, kFrame, kFrame, top));
    PopupParts parts{root, dim, panel, content};

    if (!spec.title.empty()) {
        // The ribbon's centre comes to 46 - 60 + 34 = 20 above the panel's top edge. Its lower
        // edge is then 40 below that edge, 30 clear of the content, which starts at 70. Made after
        // the content, it is drawn over it.
        Image& ribbon = picture(panel, "Ribbon",
                                {.picture = style::kRibbon,
                                 .rect = {.anchor_min = {0.5f, 1},
                                          .anchor_max = {0.5f, 1},
                                          .position = {0, kRibbonRise - kRibbonHeight / 2 + kFrame},
                                          .size = {spec.size.x * kRibbonShare, kRibbonHeight}},
                                 .sliced = true});
        LabelSpec title = on_colour(spec.title, style::kTitleOutline, style::kTitleSize);
        // The larger bottom inset lifts the title 6 above the ribbon's middle.
        title.rect = RectSpec::stretch(kTitleInset, 34, kTitleInset, 22);
        parts.title = &label(ribbon.object(), "Title", title);
    }
    if (spec.close) {
        parts.close = &close_button(panel, {.role = spec.name + "/close", .on_click = spec.on_close});
    }
    return parts;
}

// margin is the gap under the element: a height of 110 with a margin of 30 puts the centre at 85
// and the lower edge at 30.
RectSpec at_bottom(float height, float width, float margin) {
    return {.anchor_min = {0.5f, 0},
            .anchor_max = {0.5f, 0},
            .position = {0, margin + height / 2},
            .size = {width, height}};
}

}  // namespace gb::kit
