/*
 * Builds the popup that lists ways to earn free coins, as a column of rows with one shared layout.
 * The video row is made separately because it carries a reward tag and a cooldown cover; the
 * others come from a table that pairs texts and icon with a method of the form. Which rows exist
 * is settled once, at building time, and it sets both the frame's height and the row positions.
 * Parts that change later, such as the timer, the coin count and the joined mark, are handed to
 * the form as Refs.
 */
#include "daily/views/free_coin_view.h"

#include <string>

#include "daily/free_coins/form_free_coin.h"
#include "daily/game_share.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "FormFreeCoin";
constexpr glm::vec2 kSize{660, 1060};
constexpr int kMinTextSize = 16;
constexpr float kRowHeight = 150, kRowGap = 12, kFirstRowY = -150;

std::string role(const char* part) {
    return std::string(kName) + "/" + part;
}

RectSpec row_rect(int i) {
    // Stretches the row across the content less 16, and steps 162 down for each index: row 0
    // starts at -150, row 1 at -312 and row 4 at -798.
    return {.anchor_min = {0, 1},
            .anchor_max = {1, 1},
            .pivot = {0.5f, 1},
            .position = {0, kFirstRowY - i * (kRowHeight + kRowGap)},
            .size = {-16, kRowHeight}};
}

// The method pointer does two jobs: it is what the row's button calls, and it is how
// free_coin_view recognises the join and share rows. Pointing another row at one of those methods
// would give it their special treatment.
struct Entry {
    const char* part;
    const char* icon;
    Key title, detail, action;
    void (FormFreeCoin::*click)();
};
// The order here is the order on screen, below the video row.
const Entry kEntries[] = {
    {"join", "daily/community", Key::JoinCommunity, Key::JoinToLearnAndShareEverythingAboutThisGame, Key::Join,
     &FormFreeCoin::JoinCommunity},
    {"share", "daily/share", Key::ShareWithFriends, Key::MoreFriendsMoreFun, Key::Go, &FormFreeCoin::_ShareFacebook},
    {"calendar", "daily/calendar", Key::DailyReward, Key::PleaseLoginDailyToReceiveGifts, Key::Go,
     &FormFreeCoin::OpenDailyGift},
    {"recruit", "daily/recruit", Key::RecruitFriends, Key::FreeChests, Key::Go, &FormFreeCoin::_RecruitFriendClick},
};

// Plain references to parts that the widget tree owns, for use while the popup is being built and
// not for keeping.
struct RowParts {
    Object& root;
    Button& action;
};

RectSpec left(float x, float y, glm::vec2 size) {
    return {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {x, y}, .size = size};
}

// An icon, a title with a line under it, and an action button at the right end.
RowParts add_row(Object& content, int i, const char* icon, Key title, Key detail, const char* part, Key action) {
    // The part's name serves twice, as the object's name and as the end of the button's role, so
    // it must be unique among the rows.
    Image& back = kit::picture(content, part, {.picture = kit::style::kPanel, .rect = row_rect(i), .sliced = true});
    Object& row = back.object();
    kit::picture(row, "Icon", {.picture = icon, .rect = left(14, 0, {100, 100})});
    Text& head =
        kit::label(row, "Title", {.text = "", .rect = left(126, 34, {276, 52}), .alignment = Align::MiddleLeft});
    localize(head, title);
    Text& line = kit::label(
        row, "Detail", {.text = "", .rect = left(126, -26, {276, 70}), .size = 24, .alignment = Align::MiddleLeft});
    // Lets a long translation shrink from 24 down to 16 to fit its 276 by 70 box.
    line.min_size = kMinTextSize;
    localize(line, detail);
    auto button = kit::button(row, {.role = role(part),
                                    .text = "Go",
                                    .rect = {.anchor_min = {1, 0.5f},
                                             .anchor_max = {1, 0.5f},
                                             .pivot = {1, 0.5f},
                                             .position = {-14, 0},
                                             .size = {150, 96}}});
    localize(button.label, action);
    button.label.wrap = false;  // one word a button: it shrinks rather than breaking
    return {row, button.button};
}

// The video row: its button pays coins, and a dark cover with the time left lies over it during the cooldown.
void add_video_row(Object& content, FormFreeCoin& form) {
    auto row =
        add_row(content, 0, "level_screens/video", Key::FreeCoin, Key::WatchVideoToGetMoreGifts, "video", Key::Free);
    // add_row leaves its button without a click handler; each caller binds its own.
    row.action.on_click.add(form, &FormFreeCoin::Watchvideo);
    Object& button = row.action.object();
    // The reward rides on the button's top edge as a tag.
    Object& tag = kit::element(
        button, "Reward", {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, 4}, .size = {120, 40}});
    kit::picture(tag, "Coin",
                 {.picture = kit::style::kCoin,
                  .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {20, 0}, .size = {40, 40}}});
    kit::label(tag, "Plus",
               {.text = "+10",
                .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {78, 0}, .size = {76, 40}},
                .size = 28,
                .color = kit::style::kWhite,
                .outline = kit::style::kRedOutline});
    // The cover is the row's, over the button and its tag, so that it stops the taps meant for the button.
    Image& cover = kit::picture(row.root, "Wait",
                                {.picture = kit::style::kPanel,
                                 .rect = {.anchor_min = {1, 0.5f},
                                          .anchor_max = {1, 0.5f},
                                          .pivot = {1, 0.5f},
                                          .position = {-8, 4},
                                          .size = {166, 124}},
                                 .color = Color::bytes(0x12, 0x30, 0x6e, 0xee),
                                 .sliced = true,
                                 .takes_pointer = true});
    kit::picture(cover.object(), "Clock",
                 {.picture = "level_screens/clock",
                  .rect = {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -34}, .size = {48, 48}}});
    Text& time = kit::label(cover.object(), "Time", kit::on_colour("0:05:00", kit::style::kBlueOutline, 32));
    time.wrap = false;
    time.object().get<RectTransform>()->set(RectSpec::stretch(8, 8, 8, 64));
    // Hidden at first, so the video can be watched until the form shows the cover. Hiding the
    // cover also hides the clock and the time, which are its children.
    cover.object().set_active(false);
    form.objBlackTime = Ref<Object>(cover.object());
    form.txtTimeCoin = Ref<Text>(time);
}
}  // namespace

FormFreeCoin& free_coin_view(Object& canvas) {
    // The join row stands only when there is a community page to open, the share row only when there is a store page
    // to share; the rows below close up, and so does the frame.
    const bool join = HX_Interface::HasCommunityLink();
    const bool share = has_game_link();
    const int missing = (join ? 0 : 1) + (share ? 0 : 1);
    // Each missing row takes 162 off the height: 1060 with all of them, 898 with one missing, 736
    // with both. The space under the last row therefore stays the same.
    const glm::vec2 size = kSize - glm::vec2(0, static_cast<float>(missing) * (kRowHeight + kRowGap));
    auto parts = kit::popup(canvas, {.name = kName, .title = "Free Coins", .size = size});
    localize(*parts.title, Key::FreeCoin);
    auto& form = add_form<FormFreeCoin>(parts);
    auto coins = kit::counter(parts.content, {.name = "Coins",
                                              .icon = kit::style::kCoin,
                                              .text = "0",
                                              .rect = {.anchor_min = {0.5f, 1},
                                                       .anchor_max = {0.5f, 1},
                                                       .pivot = {0.5f, 1},
                                                       .position = {0, -40},
                                                       .size = {280, 64}}});
    form.txtCoins = Ref<Text>(coins.value);
    add_video_row(parts.content, form);
    // Counts the rows actually placed, not the table's entries. It goes up only after the skip
    // below, so without the join row the share row takes index 1 and no gap is left.
    int shown = 1;  // the video's row first
    for (const Entry& e : kEntries) {
        if ((e.click == &FormFreeCoin::JoinCommunity && !join) || (e.click == &FormFreeCoin::_ShareFacebook && !share))
            continue;
        auto row = add_row(parts.content, shown++, e.icon, e.title, e.detail, e.part, e.action);
        row.action.on_click.add(form, e.click);
        if (e.click == &FormFreeCoin::JoinCommunity) {
            // Only the button is stored, not the row, so it can give way to the joined mark while
            // the icon and texts stay. When the join row is skipped, btnJoin and btnJoined are not
            // set here.
            form.btnJoin = Ref<Object>(row.action.object());
            Image& joined = kit::picture(
                row.root, "Joined",
                {.picture = "daily/done",
                 .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-60, 18}, .size = {70, 70}},
                 .takes_pointer = true});
            Text& word = kit::label(joined.object(), "Text",
                                    {.text = "",
                                     .rect = {.position = {0, -56}, .size = {150, 36}},
                                     .size = 26,
                                     .color = Color::bytes(0x2d, 0x7d, 0x1c)});
            localize(word, Key::Joined);
            form.btnJoined = Ref<Object>(joined.object());
            // The community button opens the page again when pressed after joining.
            Button& again = joined.object().add<Button>();
            again.role = role("joined");
            // This button is put together by hand on a picture, so the role, the press motion and
            // the click have to be added one by one.
            kit::add_press_motion(again);
            again.on_click.add(form, &FormFreeCoin::JoinCommunity);
            // Starts hidden, leaving the normal join button in view until the form switches the
            // two.
            joined.object().set_active(false);
        }
    }
    return form;
}

}  // namespace gb
