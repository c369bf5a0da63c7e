/*
 * Builds the menu's object tree on a canvas and wires its buttons to the control or form that
 * answers them. menu_view lays down the backdrop, logo and decorations, then adds MenuControl to
 * the canvas, because the buttons made after it name it as their target. It hands that control
 * references to the parts it works with later: the login button, the gift, both prompts, the
 * loading cover and the developer panel. Creation order is also drawing order, so a part added
 * later lies over the earlier ones. policy_view and update_view need only a canvas and can be
 * called on their own.
 */
#include "map/views/menu_view.h"

#include "map/menu/form_policy.h"
#include "map/menu/form_update.h"
#include "map/menu_control.h"
#include "map/views/map_picture_warmup.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/felbo.h"
#include "ui/developer/ui_hack.h"
#include "ui/developer/views/developer_panel_view.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
// The update prompt has this many rows for news; each one is built up front and starts hidden.
constexpr int kUpdateLines = 3;
// The smallest size a link's label may shrink to when its translation is long.
constexpr int kLinkMinSize = 16;

// Both anchors sit at the parent's middle, so y is an offset from the centre, upwards when
// positive: 330 puts the logo above the middle, -440 the play button below it.
RectSpec centred(float y, glm::vec2 size) {
    return {.anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .position = {0, y}, .size = size};
}

// Jack in his cap over the terms, breathing, as on the other prompts.
void add_policy_jack(Object& content) {
    // Hung from the top edge of the content. The scale below brings the 220 units down to about
    // 158.
    Object& spot = kit::element(
        content, "Jack", {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -175}, .size = {220, 220}});
    spot.set_local_scale(0.72f);
    auto& jack = spot.add<SkeletonGraphic>("jack");
    if (jack.valid()) jack.skeleton().set_animation(0, "idleNormal", true);
}

// The two links, one above the other so that each has the popup's width: a long word fits whole at a readable
// size rather than breaking inside it.
void small_link(Text& label) {
    // The largest size equals the normal one, so a label can only shrink, down to kLinkMinSize,
    // and never grows to fill its button.
    label.font_size = kit::style::kSmallSize;
    label.max_size = kit::style::kSmallSize;
    label.min_size = kLinkMinSize;
}

}  // namespace

// The prompt is built without a close button, so accept is the one control wired here to close it.
FormPolicy& policy_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "FormPolicy", .title = "Terms", .size = {620, 960}, .close = false});
    auto& form = add_form<FormPolicy>(parts);
    localize(*parts.title, Key::TermsOfService);
    add_policy_jack(parts.content);
    auto& body = kit::label(parts.content, "Text", {.text = "", .rect = RectSpec::stretch(40, 340, 40, 300)});
    localize(body, Key::YouNeedAcceptOurTermsOfServiceAndPrivacyPolicyToPlayThisGame);
    // The two links stand 86 units apart (284 and 198) and are 76 high, which leaves a gap of 10
    // between them. Changing one height or position means moving the other.
    auto terms = kit::button(
        parts.content,
        {.role = "FormPolicy/terms",
         .text = "",
         .tone = kit::Tone::Blue,
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 284}, .size = {460, 76}}});
    small_link(terms.label);
    localize(terms.label, Key::TermsOfService);
    terms.button.on_click.add(form, &FormPolicy::ClickUrlTerms);
    auto privacy = kit::button(
        parts.content,
        {.role = "FormPolicy/privacy",
         .text = "",
         .tone = kit::Tone::Blue,
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 198}, .size = {460, 76}}});
    small_link(privacy.label);
    localize(privacy.label, Key::PrivacyPolicy);
    privacy.button.on_click.add(form, &FormPolicy::ClickUrlPolicy);
    auto accept =
        kit::button(parts.content, {.role = "FormPolicy/accept", .text = "", .rect = kit::at_bottom(110, 320, 40)});
    localize(accept.label, Key::AcceptTerms);
    // The handler keeps a Ref and tests it, so a click that comes once the form is gone does
    // nothing.
    accept.button.on_click.add(form, [f = Ref<FormPolicy>(form)] {
        if (f) f->Close();
    });
    return form;
}

// Rows go into lstGrid and lstText in the same pass, so one index names the same row in both
// lists.
FormUpdate& update_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "FormUpdate", .title = "Update", .size = {620, 720}});
    auto& form = add_form<FormUpdate>(parts);
    localize(*parts.title, Key::Update);
    auto& intro = kit::label(
        parts.content, "Intro",
        {.text = "", .rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, -80}, .size = {-60, 110}}});
    localize(intro, Key::NewUpdateIsAvailableNowWhatsNew);
    for (int i = 0; i < kUpdateLines; ++i) {
        // Rows step down by 80 and are 70 high: they sit at -200, -280 and -360 with 10 units
        // between them. The anchors stretch across the content, so the width of -80 means 80 less
        // than the content's own.
        Object& line = kit::element(
            parts.content, "Line" + std::to_string(i),
            {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, -200.0f - 80 * i}, .size = {-80, 70}});
        kit::picture(line, "Panel", {.picture = kit::style::kPanel, .sliced = true});
        kit::picture(
            line, "Star",
            {.picture = kit::style::kStar,
             .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {40, 0}, .size = {48, 48}}});
        // The left inset of 80 clears the star, which is centred at 40 and 48 wide and so ends at
        // 64.
        auto& text = kit::label(line, "Text",
                                {.text = "", .rect = RectSpec::stretch(80, 0, 20, 0), .alignment = Align::MiddleLeft});
        line.set_active(false);
        form.lstGrid.emplace_back(line);
        form.lstText.emplace_back(text);
    }
    auto update =
        kit::button(parts.content, {.role = "FormUpdate/update", .text = "", .rect = kit::at_bottom(110, 320, 40)});
    localize(update.label, Key::Update);
    update.button.on_click.add(form, &FormUpdate::_OnClick);
    return form;
}
void add_decorations(Object& canvas) {
    // Bubbles of every colour drifting over the sea, each on its own beat.
    constexpr const char* kColours[] = {"blue", "green", "red", "yellow", "violet", "pink"};
    // Offsets from the canvas centre, paired by index with kColours. The loop's bound of 6 must
    // match the length of both arrays, so a new bubble needs a change in all three places.
    constexpr glm::vec2 kSpots[] = {{-270, 60}, {-150, -40}, {230, 80}, {300, -60}, {-300, -160}, {150, -10}};
    for (int i = 0; i < 6; ++i) {
        Image& bubble = kit::picture(canvas, std::string("Bubble ") + kColours[i],
                                     {.picture = nullptr, .rect = centred(0, {84, 84})});
        bubble.sprite = Sprites::get(std::string("bubbles/") + kColours[i]);
        // centred takes no sideways offset, so the bubble is made in the middle and moved to its
        // spot here, before the tween starts from it.
        bubble.object().get<RectTransform>()->set_anchored_position(kSpots[i]);
        // Each bubble rises 18 units and returns, without end. One way takes 1.4 seconds for the
        // first and 2.4 for the last, which keeps them out of step.
        tween::move_local(bubble.object(), kSpots[i] + glm::vec2(0, 18), 1.4f + 0.2f * i,
                          {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    }
    Object& spot = kit::element(canvas, "Jack", centred(-290, {220, 220}));
    spot.set_local_scale(0.9f);
    auto& jack = spot.add<SkeletonGraphic>("jack");
    if (jack.valid()) jack.skeleton().set_animation(0, "idleNormal", true);
}

MenuControl& menu_view(Object& canvas) {
    kit::picture(canvas, "Back", {.picture = "levelmap/menu_back"});
    kit::picture(canvas, "Logo", {.picture = "logo/logo", .rect = centred(330, {560, 300})});
    add_decorations(canvas);
    auto& menu = canvas.add<MenuControl>();
    // Needs no wiring: its own start launches the routine that loads the map's pictures.
    canvas.add<MapPictureWarmup>();
    auto play = kit::button(canvas, {.role = "MenuControl/play", .text = "Play", .rect = centred(-440, {340, 130})});
    localize(play.label, Key::Play);
    play.button.on_click.add(menu, &MenuControl::LoadMap);
    auto login = kit::button(
        canvas,
        {.role = "MenuControl/login", .text = "Login", .tone = kit::Tone::Blue, .rect = centred(-560, {300, 100})});
    localize(login.label, Key::Login);
    login.button.on_click.add(menu, &MenuControl::LoginFacebook);
    menu.btnFb = Ref<Object>(login.button.object());
    // The first login's gift, beside the button.
    menu.objAddCoinFb = Ref<Object>(kit::reward_icon(
        canvas,
        {.name = "LoginGift",
         .icon = kit::style::kCoin,
         .amount = "+" + std::to_string(Felbo::kLoginGift),
         .rect = {
             .anchor_min = {0.5f, 0.5f}, .anchor_max = {0.5f, 0.5f}, .position = {225, -560}, .size = {110, 120}}}));
    menu.formPolicy = Ref<FormPolicy>(policy_view(canvas));
    menu.formUpdate = Ref<FormUpdate>(update_view(canvas));
    // Takes the pointer, so that while it is shown taps do not reach the buttons beneath. It is
    // made after the prompts and covers them too.
    Image& loading = kit::picture(canvas, "Loading", {.color = kit::style::kDim, .takes_pointer = true});
    loading.object().set_active(false);
    menu.loading = Ref<Object>(loading.object());
    // Last, so that the developer panel and its hidden openers lie over everything.
    auto tools = add_developer_panel(canvas, {.on_hack_click = [m = Ref<MenuControl>(menu)](int id) {
                                         if (m) m->_HackClick(id);
                                     }});
    menu.UIHack = Ref<UIHack>(tools.panel);
    return menu;
}

}  // namespace gb
