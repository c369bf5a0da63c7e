/*
 * Builds the two hearts popups and the map button that opens the messages, and wires their widgets
 * to the components that run them. In each popup the form component is added first; widgets are
 * then stored in its fields, and taps call back into the form or the row. Friend and message rows
 * are not made up front: the form receives factories that add one numbered row per call to the
 * column they are given. Handlers hold a Ref to their target and test it on each tap, since a
 * plain reference would dangle once the target is destroyed.
 */
#include "social/views/hearts_view.h"

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/form_message.h"
#include "social/hearts/item_message.h"
#include "social/hearts/ui_send_friends.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
namespace style = kit::style;

// Anchored to the middle of the left edge, so x counts from that edge and y from the vertical
// centre. left_mid(74, {100, 100}) covers x 24 to 124, which leaves 16 before the names that start
// at 140.
RectSpec left_mid(float x, glm::vec2 size, float y = 0) {
    return {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {x, y}, .size = size};
}

// A scrolling column; the rows are placed top down by the layout.
Object& column(Object& parent, RectSpec area) {
    Object& viewport = kit::element(parent, "Viewport", area);
    // Clips the rows that scroll past the viewport; without it they would be drawn over the
    // widgets above and below the list.
    viewport.add<RectMask>();
    // Invisible, but it takes the pointer, so a drag that begins in a gap between rows or below a
    // short list still lands on the viewport.
    kit::picture(viewport, "Back", {.color = Color::clear(), .takes_pointer = true});
    // Anchor and pivot are both at the top, so added height extends downwards and the first row
    // keeps its place. The height starts at 0, and this helper does not set another.
    Object& rows = kit::element(viewport, "Rows",
                                {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    auto& layout = rows.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Vertical;
    // Part of the distance from row to row: a friend row of 130 plus this gap makes the 140 that
    // send_friends_view passes as heightAdd. Change the three together.
    layout.spacing = 10;
    // The rows give 0 as their width and rely on the layout to stretch them across the column.
    layout.control_child_width = true;
    auto& scroll = viewport.add<ScrollView>();
    scroll.content = Ref<RectTransform>(*rows.get<RectTransform>());
    scroll.movement = ScrollView::Movement::Clamped;
    scroll.scroll_sensitivity = 160;
    return rows;
}

// Two images in the same place, of which the caller gets the upper one. The default face below is
// not handed out, so it still shows when the upper one is hidden or partly transparent.
Image& face(Object& row) {
    kit::picture(row, "Face", {.picture = "social/avatar_default", .rect = left_mid(74, {100, 100})});
    return kit::picture(row, "Picture", {.picture = "social/avatar_default", .rect = left_mid(74, {100, 100})});
}

// n keeps object names and roles apart, as in "Message3" and "FormMessage/row/3". Name and text
// are left empty for the code that fills the item.
ItemMessage& message_row(Object& grid, int n) {
    // The paper is 10 lower than kRowHeight because column() puts 10 between rows, so each row
    // takes up exactly kRowHeight of the list.
    Image& paper =
        kit::picture(grid, "Message" + std::to_string(n),
                     {.picture = "social/row", .rect = {.size = {0, FormMessage::kRowHeight - 10}}, .sliced = true});
    Object& row = paper.object();
    auto& item = row.add<ItemMessage>();
    item.imgAvt = face(row);
    // With the pivot on its left edge the label starts at x 140 whatever its width, and ends at
    // 440 with this one. The text below uses the same x, so the two stay aligned.
    item.txtName = kit::label(row, "Name",
                              {.text = "",
                               .rect = {.anchor_min = {0, 0.5f},
                                        .anchor_max = {0, 0.5f},
                                        .pivot = {0, 0.5f},
                                        .position = {140, 26},
                                        .size = {300, 46}},
                               .size = style::kBodySize,
                               .alignment = Align::MiddleLeft});
    item.txtDes = kit::label(row, "Text",
                             {.text = "",
                              .rect = {.anchor_min = {0, 0.5f},
                                       .anchor_max = {0, 0.5f},
                                       .pivot = {0, 0.5f},
                                       .position = {140, -22},
                                       .size = {300, 56}},
                              .size = style::kSmallSize,
                              .color = style::kInk,
                              .alignment = Align::MiddleLeft});
    // Gift and Ask fill the same 96 by 96 spot at the right edge and are both active when the row
    // is made. The item gets a reference to each, so either can be shown without the other.
    Object& gift =
        kit::picture(
            row, "Gift",
            {.picture = "icons/lives",
             .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-70, 0}, .size = {96, 96}}})
            .object();
    Object& ask =
        kit::picture(
            row, "Ask",
            {.picture = "social/envelope",
             .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-70, 0}, .size = {96, 96}}})
            .object();
    item.objtxtGift = Ref<Object>(gift);
    item.objArrow = Ref<Object>(ask);
    auto& tap = row.add<Button>();
    kit::add_press_motion(tap, nullptr);
    // The Button sits on the paper's own object, so the paper has to take the pointer for the
    // whole row to be the tap area.
    paper.raycast_target = true;
    tap.role = "FormMessage/row/" + std::to_string(n);
    tap.on_click.add(item, [r = Ref<ItemMessage>(item)] {
        if (r) r->OnClick();
    });
    return item;
}

// Row is the component to add, LiveFriend or AskFriend here. Both are returned and tapped through
// FriendFormBase, so the two lists share one look and one tap handler.
template <class Row>
FriendFormBase& friend_row(Object& content, int n) {
    Image& paper = kit::picture(content, "Friend" + std::to_string(n),
                                {.picture = "social/row", .rect = {.size = {0, 130}}, .sliced = true});
    Object& row = paper.object();
    auto& item = row.add<Row>();
    item.avatar = face(row);
    item.txtName = kit::label(row, "Name",
                              {.text = "",
                               .rect = {.anchor_min = {0, 0.5f},
                                        .anchor_max = {0, 0.5f},
                                        .pivot = {0, 0.5f},
                                        .position = {140, 0},
                                        .size = {300, 60}},
                               .size = style::kBodySize,
                               .alignment = Align::MiddleLeft});
    // The box is not handed to the item, only the tick drawn over it is. Hiding the tick therefore
    // leaves an empty box, which reads as not selected.
    kit::picture(row, "Box",
                 {.picture = style::kPanel,
                  .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-70, 0}, .size = {80, 80}},
                  .sliced = true});
    item.tick = kit::picture(
        row, "Tick",
        {.picture = "social/tick",
         .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-70, 4}, .size = {72, 72}}});
    auto& tap = row.add<Button>();
    kit::add_press_motion(tap, nullptr);  // list rows tap silently
    paper.raycast_target = true;
    tap.role = "UISendFriends/friend/" + std::to_string(n);
    tap.on_click.add(item, [r = Ref<FriendFormBase>(item)] {
        if (r) r->_Click();
    });
    return item;
}
}  // namespace

// The list and the recruit hint overlap in the middle of the popup, and both are active when this
// returns. No choice between them is made here; the form gets grid and objRecruitFriend to switch
// them.
FormMessage& messages_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "FormMessage", .title = "Messages", .size = {660, 1000}});
    localize(*parts.title, Key::Messages);
    auto& form = add_form<FormMessage>(parts);
    // The form holds the click clip itself, and the buttons below are built with a null sound.
    // Giving them a clip too could sound two clicks for one press.
    form.clipBtnClick = style::kClick;
    Object& rows = column(parts.content, RectSpec::stretch(16, 170, 16, 30));
    form.grid = Ref<RectTransform>(*rows.get<RectTransform>());
    // The count is shared rather than captured as a plain int because a stored callable can be
    // copied, and separate counts would hand out the same row number twice.
    auto made = std::make_shared<int>(0);
    // Raised before use, so the first row is number 1. The count is not reset here: after five
    // rows the next is 6, even if the five have been removed.
    form.objItemMess = [made](Object& grid) -> ItemMessage& { return message_row(grid, ++*made); };

    Object& hint = kit::element(parts.content, "Recruit", {.position = {0, 60}, .size = {560, 360}});
    kit::picture(hint, "Envelope", {.picture = "social/envelope", .rect = {.position = {0, 110}, .size = {150, 150}}});
    Text& none = kit::label(hint, "Text", {.text = "", .rect = {.position = {0, -10}, .size = {540, 90}}});
    localize(none, Key::NoMessagesYet);
    auto recruit = kit::button(hint, {.role = "FormMessage/recruit",
                                      .text = "Recruit Friends",
                                      .tone = kit::Tone::Blue,
                                      .rect = {.position = {0, -120}, .size = {360, 100}},
                                      .sound = nullptr,
                                      .on_click = [f = Ref<FormMessage>(form)] {
                                          if (f) f->_RecruitFriendClick();
                                      }});
    localize(recruit.label, Key::RecruitFriends);
    form.objRecruitFriend = Ref<Object>(hint);

    auto send = kit::button(parts.content, {.role = "FormMessage/send",
                                            .text = "Send Lives",
                                            .rect = kit::at_bottom(110, 440, 36),
                                            .icon = "icons/lives",
                                            .sound = nullptr,
                                            .on_click = [f = Ref<FormMessage>(form)] {
                                                if (f) f->OpenPopupSend();
                                            }});
    localize(send.label, Key::SendHearts);
    return form;
}

// Needs the form that messages_view built, since a tap opens it. ButtonMessages is added to the
// button's own object, so switching that object off hides the envelope, the name and the badge
// with it.
ButtonMessages& messages_button(Object& parent, FormMessage& form) {
    // In the map's right column, between the prize wheel and the daily challenge, in their style.
    auto made = kit::button(
        parent, {.role = "Map/messages",
                 .text = "",
                 .tone = kit::Tone::Blue,
                 .rect = {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-82, -400}, .size = {112, 112}},
                 .on_click = [f = Ref<FormMessage>(form)] {
                     if (f) f->Open();
                 }});
    Object& root = made.button.object();
    Image& icon =
        kit::picture(root, "Envelope", {.picture = "social/envelope", .rect = {.position = {0, 4}, .size = {92, 92}}});
    Text& name = kit::label(root, "Name", kit::on_colour("Messages", style::kBlueOutline, style::kSmallSize));
    // The label was made without a position, so it is placed here. At 164 it is wider than the 112
    // button and overhangs it by 26 on either side, which gives longer translations some room.
    name.object().get<RectTransform>()->set(
        {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -22}, .size = {164, 60}});
    localize(name, Key::Messages);
    auto& messages = root.add<ButtonMessages>();
    // Just the envelope is handed over, so whatever is done to myAnim leaves the name, the badge
    // and the button's background alone.
    messages.myAnim = Ref<Object>(icon.object());
    Text& count = kit::badge(root, "!");
    // The mark to switch is the object the "!" sits on, so its backing disappears along with the
    // text. The text's own object is the fallback when it has no parent.
    messages.objNotify = Ref<Object>(count.object().parent() ? *count.object().parent() : count.object());
    messages.SetNotifyActive(false);
    root.set_active(false);
    return messages;
}

// One popup serves two purposes, sending lives and asking for them. Both sets of widgets are built
// here and handed to the form, which gets a row factory and a button for each purpose.
UISendFriends& send_friends_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "UISendFriends", .title = "Send Lives", .size = {660, 1040}});
    auto& form = add_form<UISendFriends>(parts);
    form.clipBtnClick = style::kClick;
    // Unlike in messages_view the title is not bound to a key here; the form receives the text
    // itself, because one fixed title would not suit both purposes.
    form.txtTitle = Ref<Text>(*parts.title);
    if (parts.close) {
        // Clears whatever handler the popup or add_form put on the close button, so that
        // _CloseClick is the only one left and a tap is not handled twice. This has to stay after
        // add_form.
        parts.close->on_click.clear();
        parts.close->on_click.add(*parts.close, [f = Ref<UISendFriends>(form)] {
            if (f) f->_CloseClick();
        });
    }
    Object& content = parts.content;
    Object& all = kit::element(content, "SelectAll",
                               {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {0, -60}, .size = {-40, 90}});
    // Stretched over the line but 140 narrower and shifted 50 to the left, so it ends 120 from the
    // right edge. The box reaches from 92 to 8 from that edge, which leaves a gap of 28.
    Text& allText =
        kit::label(all, "Text",
                   {.text = "",
                    .rect = {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .position = {-50, 0}, .size = {-140, 0}},
                    .alignment = Align::MiddleRight});
    localize(allText, Key::SelectAll);
    Button& allBox = kit::icon_button(
        all, {.role = "UISendFriends/all",
              .picture = style::kPanel,
              .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-50, 0}, .size = {84, 84}},
              .sound = nullptr,
              .on_click = [f = Ref<UISendFriends>(form)] {
                  if (f) f->_SelectAllClick();
              }});
    // A child of the box, so it follows the box when that moves with a press.
    form.tickSelectAll = kit::picture(allBox.object(), "Tick", {.picture = "social/tick", .rect = {.size = {72, 72}}});

    // The margins keep the list clear of the select-all line at the top and the send or ask button
    // at the bottom.
    Object& rows = column(content, RectSpec::stretch(16, 170, 16, 120));
    form.content = Ref<RectTransform>(*rows.get<RectTransform>());
    form.heightAdd = 140;
    // Both factories share this count because their rows use the same role prefix: after two live
    // rows the first ask row is "UISendFriends/friend/3", not a second 1.
    auto made = std::make_shared<int>(0);
    form.liveFriend = [made](Object& into) -> FriendFormBase& { return friend_row<LiveFriend>(into, ++*made); };
    form.askFriend = [made](Object& into) -> FriendFormBase& { return friend_row<AskFriend>(into, ++*made); };

    Object& hint = kit::element(content, "Recruit", {.position = {0, 40}, .size = {560, 300}});
    Text& none = kit::label(hint, "Text", {.text = "", .rect = {.position = {0, 60}, .size = {540, 90}}});
    localize(none, Key::InviteFriends);
    auto recruit = kit::button(hint, {.role = "UISendFriends/recruit",
                                      .text = "Recruit Friends",
                                      .tone = kit::Tone::Blue,
                                      .rect = {.position = {0, -60}, .size = {360, 100}},
                                      .sound = nullptr,
                                      .on_click = [f = Ref<UISendFriends>(form)] {
                                          if (f) f->_RecruitFriendsClick();
                                      }});
    localize(recruit.label, Key::RecruitFriends);
    form.objRecruitFriend = Ref<Object>(hint);

    auto send = kit::button(content, {.role = "UISendFriends/send",
                                      .text = "Send",
                                      .rect = kit::at_bottom(110, 340, 36),
                                      .icon = "icons/lives",
                                      .sound = nullptr,
                                      .on_click = [f = Ref<UISendFriends>(form)] {
                                          if (f) f->_SendClick();
                                      }});
    localize(send.label, Key::Send);
    form.btnSend = Ref<Object>(send.button.object());
    // Takes the same place as the send button. The form holds both, as btnSend and btnAskFriend,
    // and one has to be off for the other to be usable.
    auto ask = kit::button(content, {.role = "UISendFriends/ask",
                                     .text = "Ask Friends",
                                     .tone = kit::Tone::Blue,
                                     .rect = kit::at_bottom(110, 340, 36),
                                     .sound = nullptr,
                                     .on_click = [f = Ref<UISendFriends>(form)] {
                                         if (f) f->_AskFriendClick();
                                     }});
    localize(ask.label, Key::AskFriends);
    form.btnAskFriend = Ref<Object>(ask.button.object());
    return form;
}

}  // namespace gb
