/*
 * Builds the leaderboard popup: two tabs, a panel for each, and a signed-in card and a signed-out
 * panel that share the bottom edge. Widgets are stored in the form's fields, and the form decides
 * what is visible and fills the rows. The world list gets its first three rows at once, because
 * they have medals and their own background; later rows come from a factory the form calls. Apart
 * from the Apple sign-in, which has its own component, taps go to the form.
 */
#include "social/views/leaderboard_view.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/avatar.h"
#include "social/felbo.h"
#include "social/leaderboard/form_leaderboard.h"
#include "social/leaderboard/item_leaderboard.h"
#include "social/sign_in_apple_id.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
namespace style = kit::style;
// Names the popup and the tab strip and begins the roles of the card and the sign-in buttons, so
// changing it changes those roles as well.
constexpr const char* kName = "FormLeaderboard";
constexpr float kRowHeight = FormLeaderboard::kRowHeight;

// For the tab titles, which kit::tabs takes as finished strings. The lookup therefore happens
// once, while the view is being built, whereas localize() binds a label to its key.
std::string text_of(Key key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string("World");
}

RectSpec left_at(float x, float width) {
    return {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {x, 0}, .size = {width, 64}};
}

// One row: medal or place, the player's face, name, level and stars.
ItemLeaderboard& leaderboard_row(Object& parent, int place, const char* back = "social/row") {
    Image& paper = kit::picture(parent, "Row" + std::to_string(place),
                                {.picture = back, .rect = {.size = {0, kRowHeight - 12}}, .sliced = true});
    Object& row = paper.object();
    auto& item = row.add<ItemLeaderboard>();
    // Medals exist for places 1 to 3. They sit at the same x of 54 as the rank label, which is why
    // that label is switched off for these places further down.
    if (place >= 1 && place <= 3) {
        const std::string medal = "social/medal_" + std::to_string(place);
        kit::picture(
            row, "Medal",
            {.picture = medal.c_str(),
             .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {54, 0}, .size = {74, 85}}});
    }
    item.txtRank = kit::label(row, "Rank",
                              {.text = "",
                               .rect = left_at(54, 80),
                               .size = style::kButtonSize,
                               .color = style::kWhite,
                               .outline = style::kBlueOutline});
    // Hidden rather than left out, so txtRank refers to a real label in every row and the code
    // that fills a row needs no special case for the top three.
    if (place >= 1 && place <= 3) item.txtRank->object().set_active(false);
    // Stays behind the picture as a fallback and is not handed to the item. At 96 wide around x
    // 150 it covers 102 to 198, between the medal, which ends at 91, and the name, which starts at
    // 212.
    kit::picture(row, "Face",
                 {.picture = "social/avatar_default",
                  .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {150, 0}, .size = {96, 96}}});
    item.imgAvt = kit::picture(
        row, "Picture",
        {.picture = "social/avatar_default",
         .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {150, 0}, .size = {96, 96}}});
    item.txtName = kit::label(row, "Name",
                              {.text = "",
                               .rect = {.anchor_min = {0, 0.5f},
                                        .anchor_max = {0, 0.5f},
                                        .pivot = {0, 0.5f},
                                        .position = {212, 18},
                                        .size = {250, 50}},
                               .size = style::kBodySize,
                               .alignment = Align::MiddleLeft});
    item.txtScore = kit::label(row, "Score",
                               {.text = "",
                                .rect = {.anchor_min = {0, 0.5f},
                                         .anchor_max = {0, 0.5f},
                                         .pivot = {0, 0.5f},
                                         .position = {212, -24},
                                         .size = {250, 40}},
                                .size = style::kSmallSize,
                                .color = style::kInk,
                                .alignment = Align::MiddleLeft});
    // Level and stars are anchored to the right edge, so they keep their distance from it however
    // wide the layout makes the row.
    Image& level = kit::picture(
        row, "LevelBack",
        {.picture = style::kCounter,
         .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-92, 16}, .size = {130, 52}},
         .sliced = true});
    item.txtLevel = kit::label(level.object(), "Level", kit::on_colour("", style::kBlueOutline, style::kBodySize));
    kit::picture(
        row, "Star",
        {.picture = style::kStar,
         .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-130, -32}, .size = {40, 40}}});
    item.txtStar = kit::label(
        row, "Stars",
        {.text = "",
         .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-72, -32}, .size = {80, 40}},
         .size = style::kSmallSize,
         .color = style::kBrown});
    return item;
}

// Adds the scrolling list to parent and fills the form's fields for the world ranking. The order
// of the calls sets the order on screen, since the layout places the rows top down as they were
// added.
Object& list_of(Object& parent, FormLeaderboard& form) {
    Object& viewport = kit::element(parent, "Viewport", RectSpec::stretch(16, 8, 16, 8));
    viewport.add<RectMask>();
    kit::picture(viewport, "Back", {.color = Color::clear(), .takes_pointer = true});
    // Tall enough for the three rows made below: each is kRowHeight - 12 high with 12 between
    // them, so they take 3 * kRowHeight - 12. More rows need more height, which is not set here.
    Object& grid =
        kit::element(viewport, "Grid",
                     {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 3 * kRowHeight}});
    auto& layout = grid.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Vertical;
    // Must equal the 12 that leaderboard_row takes off its height, so that every row advances the
    // list by exactly kRowHeight.
    layout.spacing = 12;
    layout.control_child_width = true;
    auto& scroll = viewport.add<ScrollView>();
    scroll.content = Ref<RectTransform>(*grid.get<RectTransform>());
    scroll.movement = ScrollView::Movement::Clamped;
    scroll.scroll_sensitivity = 160;
    form.gridLbGlobal = Ref<RectTransform>(*grid.get<RectTransform>());
    form.objTop1Global = leaderboard_row(grid, 1, "social/row_top");
    form.objTop2Global = leaderboard_row(grid, 2, "social/row_top");
    form.objTop3Global = leaderboard_row(grid, 3, "social/row_top");
    // The rows have no data yet, so they stay out of sight until something switches them on.
    for (const auto& top : {form.objTop1Global, form.objTop2Global, form.objTop3Global})
        top->object().set_active(false);
    // The 4 stands for any place below the medals: it selects the plain background and the visible
    // rank label. The real rank is not known here and has to be written into txtRank; all these
    // rows are named "Row4".
    form.objItemLeaderboard = [](Object& into) -> ItemLeaderboard& { return leaderboard_row(into, 4); };
    return grid;
}

// The card for a signed-in player, 20 in from either side of the popup. It covers the same bottom
// strip as the signed-out panel, and the form gets objLogined to switch it.
void signed_in_panel(Object& content, FormLeaderboard& form) {
    Image& card =
        kit::picture(content, "Me",
                     {.picture = "social/row_own",
                      .rect = {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .position = {0, 80}, .size = {-40, 130}},
                      .sliced = true});
    form.objLogined = Ref<Object>(card.object());
    Image& face = kit::picture(
        card.object(), "Face",
        {.picture = "social/avatar_default",
         .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {80, 0}, .size = {100, 100}}});
    form.imgAvt = Ref<Avatar>(face.object().add<Avatar>());
    auto& open = card.object().add<Button>();
    kit::add_press_motion(open, nullptr);
    // The Button is on the card's own object, so the card must take the pointer for a tap anywhere
    // on it to open the player panel.
    card.raycast_target = true;
    open.role = std::string(kName) + "/me";
    open.on_click.add(form, [f = Ref<FormLeaderboard>(form)] {
        if (f) f->OpenInfor();
    });
    // The rectangle is 150 narrower than the card and shifted 62 to the right, so it starts at x
    // 137, just clear of the face, which ends at 130.
    Text& words =
        kit::label(card.object(), "Hint",
                   {.text = "",
                    .rect = {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .position = {62, 0}, .size = {-150, -20}},
                    .color = style::kInk});
    localize(words, Key::SeeYourFriendsProgress);
}

// The counterpart of the card, stored as objNotLogin. Both are built active, so they overlap until
// one of them is switched off.
void signed_out_panel(Object& content, FormLeaderboard& form) {
    Object& panel = kit::element(
        content, "Login", {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .position = {0, 100}, .size = {-40, 180}});
    form.objNotLogin = Ref<Object>(panel);
    Text& hint =
        kit::label(panel, "Hint",
                   {.text = "",
                    .rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, -24}, .size = {0, 56}},
                    .size = style::kSmallSize});
    localize(hint, Key::LogInToSeeYourFriends);
    // The two sign-in buttons are 280 wide and centred 150 to either side of the middle, which
    // leaves 20 between them.
    auto login = kit::button(
        panel, {.role = std::string(kName) + "/login",
                .text = "Log in",
                .tone = kit::Tone::Blue,
                .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {-150, 50}, .size = {280, 100}},
                .sound = nullptr,
                .on_click = [f = Ref<FormLeaderboard>(form)] {
                    if (f) f->LoginFb();
                }});
    localize(login.label, Key::Login);
    // Sits on the panel, not on its button, and the button reaches it through a Ref. This sign-in
    // bypasses the form, and its button is the one here that does not turn its sound off.
    auto& apple = panel.add<SignInAppleID>();
    auto sign = kit::button(
        panel, {.role = std::string(kName) + "/apple",
                .text = "Sign in with Apple",
                .tone = kit::Tone::Green,
                .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {150, 50}, .size = {280, 100}},
                .on_click = [a = Ref<SignInAppleID>(apple)] {
                    if (a) a->SignInWithAppleButtonPressed();
                }});
    localize(sign.label, Key::SignInWithApple);
    sign.label.wrap = false;  // a sign-in reads as one phrase: it shrinks onto one line
}
}  // namespace

FormLeaderboard& leaderboard_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = "Leaderboard", .size = {680, 1080}});
    localize(*parts.title, Key::Leaderboard);
    auto& form = add_form<FormLeaderboard>(parts);
    form.clipBtnClick = style::kClick;
    Object& content = parts.content;
    // The order of the titles decides which id ChangeTabs receives for which ranking, so it has to
    // change together with the form's handling of those ids.
    Object& strip = kit::tabs(
        content, {.name = kName,
                  .titles = {text_of(Key::WorldRanking), text_of(Key::FriendsRanking)},
                  .rect = {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -60}, .size = {560, 90}},
                  .on_choose = [f = Ref<FormLeaderboard>(form)](int id) {
                      if (f) f->ChangeTabs(id);
                  }});
    (void)strip;
    // The 120 at the top clears the tabs, which reach down to 105, and the 250 at the bottom
    // clears the sign-in panel, which reaches up to 190.
    Object& global = kit::element(content, "Global", RectSpec::stretch(10, 250, 10, 120));
    form.objGlobal = Ref<Object>(global);
    list_of(global, form);
    // Belongs to the panel and not to the scrolling grid, so it stays centred and can be switched
    // without touching the rows.
    Text& none = kit::label(global, "NoData", {.text = "", .rect = {.size = {520, 80}}});
    localize(none, Key::NoPlayersYet);
    form.txtNodataGlobal = Ref<Text>(none);
    // Fills the same rectangle as the world panel, so just one of the two may be active. Switching
    // this one off below makes the world ranking the first to be seen.
    Object& friends = kit::element(content, "Friends", RectSpec::stretch(10, 250, 10, 120));
    form.objFriends = Ref<Object>(friends);
    Text& soon = kit::label(friends, "NoData", {.text = "", .rect = {.size = {520, 120}}});
    localize(soon, Key::NoPlayersYet);
    friends.set_active(false);
    // Both bottom panels are built whatever the sign-in state, so a later login or logout needs a
    // switch of visibility and no rebuilding.
    signed_in_panel(content, form);
    signed_out_panel(content, form);
    return form;
}

}  // namespace gb
