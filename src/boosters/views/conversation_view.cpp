/*
 * Builds the four partner conversations of the map from code. Each is a dark backdrop that carries
 * the talk component, with two portraits, the partner's full figure and a speech bar with a Go
 * button added in that order. The builders store the parts and their named tweens in the talk's
 * fields and leave the whole tree switched off. conversation_view picks the look and the class for
 * a Talk, add_conversations gives one of each to the map, and open_conversation_sample prepares a
 * single one with its longest line.
 */
#include "boosters/views/conversation_view.h"

#include <array>
#include <type_traits>

#include "boosters/story/running_text.h"
#include "boosters/talks/arthur_conversation.h"
#include "boosters/talks/partner_conversation.h"
#include "map/map_controller.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween_set.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
struct TalkLook {
    const char* form;      // the class, which names the object and the Go button's role
    const char* skeleton;  // the partner's
    const char* name;
};
// Indexed by the value of Talk, so the entries must stand in the order of its enumerators; a swap
// would put one partner's name and skeleton into another's conversation.
constexpr std::array<TalkLook, 4> kLooks{{{"UIJackAndAlfredConversation", "alfred", "ALFRED"},
                                          {"UIJackAndCurlyConversation", "curly", "CURLY"},
                                          {"UIJackAndMermewConversation", "mermew", "MERMEW"},
                                          {"UIJackAndArthurConversation", "arthur", "ARTHUR"}}};

constexpr glm::vec2 kPortraitSize{330, 360};
constexpr glm::vec2 kJackAt{-170, 110};
constexpr glm::vec2 kPartnerAt{170, 250};
constexpr float kSmall = 0.72f;  // the panel of the one who listens
// A character stands on its feet, so it goes low in its frame, above the name ribbon.
constexpr const char* kJackPose = "idleWorry";
constexpr glm::vec2 kJackInFrame{0, -105};
constexpr float kJackScale = 0.8f;
constexpr glm::vec2 kPartnerInFrame{0, -112};
constexpr float kPartnerScale = 0.68f;
constexpr glm::vec2 kFigureAt{0, -30};  // the figure's feet, just above the speech bar
constexpr float kFigureScale = 1.1f;
// The bar spans -335 to -95 around kBarCentre. Jack's ribbon ends at 110 - 180 + 10 - 35 = -95, so
// at full size the two just touch; a change to either height or place needs the other checked.
constexpr glm::vec2 kBarSize{660, 240};
// Just under the portraits, as they are centred, so that the words stay with the faces on every screen shape.
constexpr float kBarCentre = -215;
constexpr int kWordsSize = 40;

RectSpec centre(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .position = at, .size = size};
}

// Adds a spot named after the skeleton and loops one animation on it. If the skeleton is not valid
// the spot stays empty but is still returned, so callers can place and switch it as usual.
Object& add_character(Object& parent, const char* skeleton, const char* animation, glm::vec2 at, float scale) {
    Object& spot = kit::element(parent, skeleton, centre(at, {240, 240}));
    spot.set_local_scale(scale);
    auto& look = spot.add<SkeletonGraphic>(skeleton);
    if (look.valid()) look.skeleton().set_animation(0, animation, true);
    return spot;
}

// Large while speaking, smaller and a little lower while listening, and gone at the end.
TweenSet& portrait_tweens(Object& panel) {
    auto& tweens = panel.add<TweenSet>();
    // No start value is given, unlike for the figure and the bar: the portrait grows from whatever
    // scale it has, 0 on its first entry and kSmall when the listener begins to speak.
    tweens.add("ZoomIn", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}));
    tweens.add("ZoomOut", TweenStep::scale(kSmall, 0.3f, {.ease = Ease::OutQuad}));
    tweens.add("Off", TweenStep::scale(0, 0.25f, {.ease = Ease::InBack}));
    return tweens;
}

// The parts of a new panel that the callers still need. These are plain references, good only
// while the panel lives, so what must last is copied into the talk's Refs.
struct Portrait {
    TweenSet& tweens;
    Object& inside;
    Text& name;
};

Portrait add_portrait(Object& root, const char* name, glm::vec2 at) {
    Image& frame = kit::picture(root, std::string(name) + "Panel",
                                {.picture = kit::style::kPopup, .rect = centre(at, kPortraitSize), .sliced = true});
    Object& panel = frame.object();
    // Inset by 24 on each side, so that characters are placed relative to the inside of the frame.
    Object& inside = kit::element(panel, "Inside", RectSpec::stretch(24, 24, 24, 24));
    kit::picture(panel, "Ribbon",
                 {.picture = kit::style::kRibbon,
                  .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 10}, .size = {250, 70}},
                  .sliced = true});
    Text& label =
        kit::label(panel, "Name",
                   {.text = name,
                    .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 14}, .size = {210, 54}},
                    .size = kit::style::kSmallSize,
                    .color = kit::style::kWhite,
                    .outline = kit::style::kTitleOutline});
    // Starts at scale 0 and switched off, so the panel must be made active as well as zoomed in to
    // be seen.
    panel.set_local_scale(0.0f);
    panel.set_active(false);
    return {portrait_tweens(panel), inside, label};
}

TweenSet& add_figure(Object& root, const char* skeleton) {
    Object& figure = add_character(root, skeleton, "freed", kFigureAt, kFigureScale);
    // Replaces the scale add_character has just set. ZoomIn therefore has to end at kFigureScale;
    // ending at 1 would show the figure smaller than intended.
    figure.set_local_scale(0.0f);
    auto& tweens = figure.add<TweenSet>();
    tweens.add("ZoomIn", TweenStep::scale(kFigureScale, 0.45f, {.ease = Ease::OutBack}).from(0.0f));
    tweens.add("ZoomOut", TweenStep::scale(0, 0.3f, {.ease = Ease::InBack}));
    figure.set_active(false);
    return tweens;
}

// Adds the speech bar and gives the talk its tweens, its text field and its Go button.
void add_bar(Object& root, PartnerConversation& talk, const TalkLook& look) {
    Image& bar = kit::picture(root, "Popup",
                              {.picture = kit::style::kPopup,
                               .rect = centre({0, kBarCentre}, kBarSize),
                               .sliced = true,
                               .takes_pointer = true});
    Object& face = bar.object();
    face.set_local_scale(0.0f);
    auto& tweens = face.add<TweenSet>();
    tweens.add("ZoomIn", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}).from(0.0f));
    tweens.add("ZoomOut", TweenStep::scale(0, 0.25f, {.ease = Ease::InBack}));
    // The talk hears of the bar only when it has reached full size. The Ref guards against the
    // conversation being gone by the time the tween ends.
    tweens.on_complete("ZoomIn", [ref = Ref<PartnerConversation>(talk)] {
        if (ref) ref->_DoneOnBar();
    });
    talk.popup = Ref<TweenSet>(tweens);
    talk.txtNotify = Ref<Text>(kit::label(
        face, "Words",
        {.text = "", .rect = RectSpec::stretch(44, 104, 44, 40), .size = kWordsSize, .alignment = Align::MiddleLeft}));
    // Anchored at the bar's lower right corner: it ends 25 units in from the right edge and, 90
    // high around y 22, hangs 23 units below the foot.
    auto go = kit::button(
        face, {.role = std::string(look.form) + "/go",
               .text = "Go",
               .rect = {.anchor_min = {1, 0}, .anchor_max = {1, 0}, .position = {-120, 22}, .size = {190, 90}},
               .on_click = [ref = Ref<PartnerConversation>(talk)] {
                   if (ref) ref->_GoClick();
               }});
    localize(go.label, Key::Go);
    talk.btnGo = Ref<Object>(go.button.object());
}

// Makes the root of a conversation: the backdrop, the talk component of the wanted class, and the
// typing effect with its sound source, all on one object.
template <class T>
T& add_talk(Object& canvas, const TalkLook& look) {
    // The backdrop takes the pointer, so the map stays still under the conversation.
    Image& backdrop = kit::picture(canvas, look.form, {.color = Color::black(0.5f), .takes_pointer = true});
    Object& root = backdrop.object();
    auto& talk = root.add<T>();
    talk.myImage = Ref<Image>(backdrop);
    auto& typing = root.add<RunningText>();
    typing.clip = Audio::clip("sounds/type_tick");
    typing.myAudioSource = Ref<AudioSource>(root.add<AudioSource>());
    talk.runningText = Ref<RunningText>(typing);
    return talk;
}

// The usual pair of portraits, one character in each panel for the whole talk.
void add_portraits(Object& root, PartnerConversation& talk, const TalkLook& look) {
    Portrait jack = add_portrait(root, "JACK", kJackAt);
    add_character(jack.inside, "jack", kJackPose, kJackInFrame, kJackScale);
    talk.objJack = Ref<TweenSet>(jack.tweens);
    Portrait partner = add_portrait(root, look.name, kPartnerAt);
    add_character(partner.inside, look.skeleton, "caged", kPartnerInFrame, kPartnerScale);
    talk.objPartner = Ref<TweenSet>(partner.tweens);
}

// Arthur's panels change face: Jack has two portraits and the partner's panel three.
void add_arthur_portraits(Object& root, UIJackAndArthurConversation& talk, const TalkLook& look) {
    // The faces of a panel stand in the same place, so just one of them should be active at a
    // time. Jack starts with "humor" and the partner's panel with Arthur.
    Portrait jack = add_portrait(root, "JACK", kJackAt);
    talk.avtJackHumor = Ref<Object>(add_character(jack.inside, "jack", "humor", kJackInFrame, kJackScale));
    talk.avtJackUncomfortable =
        Ref<Object>(add_character(jack.inside, "jack", "uncomfortable", kJackInFrame, kJackScale));
    talk.avtJackUncomfortable->set_active(false);
    talk.objJack = Ref<TweenSet>(jack.tweens);
    Portrait partner = add_portrait(root, look.name, kPartnerAt);
    talk.avtArthur = Ref<Object>(add_character(partner.inside, "arthur", "caged", kPartnerInFrame, kPartnerScale));
    talk.avtAlfred = Ref<Object>(add_character(partner.inside, "alfred", "idle", kPartnerInFrame, kPartnerScale));
    talk.avtMermew = Ref<Object>(add_character(partner.inside, "mermew", "idle", kPartnerInFrame, kPartnerScale));
    talk.avtAlfred->set_active(false);
    talk.avtMermew->set_active(false);
    // The name label is handed over too, as the ribbon must follow when the partner's face
    // changes.
    talk.txtNamePartner = Ref<Text>(partner.name);
    talk.objPartner = Ref<TweenSet>(partner.tweens);
}

// Each class keeps its figure in a field of a different name, so the caller passes a pointer to
// that field, and T is deduced from it.
template <class T>
T& build(Object& canvas, const TalkLook& look, Ref<TweenSet> T::*figure) {
    T& talk = add_talk<T>(canvas, look);
    Object& root = talk.object();
    // Has to be decided at compile time: add_arthur_portraits accepts only the Arthur class, so a
    // plain if would not compile for the other three.
    if constexpr (std::is_same_v<T, UIJackAndArthurConversation>)
        add_arthur_portraits(root, talk, look);
    else
        add_portraits(root, talk, look);
    talk.*figure = Ref<TweenSet>(add_figure(root, look.skeleton));
    add_bar(root, talk, look);
    // Switched off last, once every part is in place.
    root.set_active(false);
    return talk;
}
}  // namespace

PartnerConversation& conversation_view(Object& canvas, Talk which) {
    const TalkLook& look = kLooks[static_cast<size_t>(which)];
    switch (which) {
        case Talk::Alfred: return build(canvas, look, &UIJackAndAlfredConversation::objAlfred);
        case Talk::Curly: return build(canvas, look, &UIJackAndCurlyConversation::objCurly);
        case Talk::Mermew: return build(canvas, look, &UIJackAndMermewConversation::objMermew);
        // Arthur's case leaves the switch for the return below, so the function ends in a return
        // for any value.
        case Talk::Arthur: break;
    }
    return build(canvas, look, &UIJackAndArthurConversation::objArthur);
}

// Each call builds four new trees on the canvas. A second call would leave the first four there
// with the map pointing at the new ones.
void add_conversations(Object& canvas, MapController& map) {
    map.UIJackAndAlfred = Ref<JackAndPartner>(conversation_view(canvas, Talk::Alfred));
    map.UIJackAndCurly = Ref<JackAndPartner>(conversation_view(canvas, Talk::Curly));
    map.UIJackAndMermew = Ref<JackAndPartner>(conversation_view(canvas, Talk::Mermew));
    map.UIJackAndArthur = Ref<JackAndPartner>(conversation_view(canvas, Talk::Arthur));
}

}  // namespace gb

namespace gb {

void open_conversation_sample(Object& canvas, Talk which) {
    PartnerConversation& talk = conversation_view(canvas, which);
    // Both calls come before the search, which reads the talk's two lists of lines.
    talk.InitBefore();
    talk.GetStringAfter();
    std::string longest;
    for (const auto* lines : {&talk.arrJackAndPartnerSaid, &talk.strings})
        for (const std::string& line : *lines)
            if (line.size() > longest.size()) longest = line;
    // The talk is left with this single line; if both lists are empty it is an empty one.
    talk.strings = {longest};
    // Once the bar has opened and typing begun, the line is completed.
    talk.after(0.5f, [ref = Ref<PartnerConversation>(talk)] {
        if (ref && ref->runningText) ref->runningText->Continue();
    });
}

}  // namespace gb
