// The race board: the player's panel with the place, the countdown and the target, the scrolling list of the 20
// places, and the play or reward button. The rows are a template that the board takes from the pool.

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/duel/views/duel_view_parts.h"
#include "social/race/race_ranking.h"
#include "social/race/top_race_tournament.h"
#include "social/race/ui_race_tournament.h"
#include "social/race/ui_race_tournament_on_map.h"
#include "social/race/views/race_views.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/timers/count_down_times.h"

namespace gb {

using namespace social_views;
namespace style = kit::style;

namespace {
// Joins two places in race_board_view: Templates::add registers build_row under this name, and
// board.friendBase carries it. Both have to use the same text for the board to find its rows.
constexpr const char* kRowTemplate = "Race/Row";
constexpr float kRowHeight = 112;
constexpr int kRivalFaces = 6;

// Makes one picture per place with first place at index 0, so the list is indexed by place minus
// one. std::min sends place 5 and later to picture 4: a count of 6 gives pictures 1, 2, 3, 4, 4,
// 4.
std::vector<SpriteRef> by_place(const char* stem, int count) {
    std::vector<SpriteRef> pictures;
    for (int place = 1; place <= count; ++place)
        pictures.push_back(Sprites::get(std::string(stem) + std::to_string(std::min(place, 4))));
    return pictures;
}

// Fills an empty root with one row and hands the parts to its TopRaceTournament. The anchors span
// the parent's top edge, so a width of 0 means the parent's full width and just the height is
// fixed. Texts start empty and the place pictures start on number 4, because the place is not
// known while the template is built.
void build_row(Object& root) {
    root.add<RectTransform>(RectSpec{.anchor_min = {0, 1}, .anchor_max = {1, 1}, .size = {0, kRowHeight}});
    auto& row = root.add<TopRaceTournament>();
    Image& back =
        kit::picture(root, "BG", {.picture = "race/row_4", .rect = RectSpec::stretch(0, 4, 0, 4), .sliced = true});
    row.BG = back;
    // Four backgrounds against kRaceLines medals and chests: a lookup by place has to be capped at
    // index 3 here, while by_place has already repeated the fourth picture in the other two lists.
    row.sprBackground = {Sprites::get("race/row_1"), Sprites::get("race/row_2"), Sprites::get("race/row_3"),
                         Sprites::get("race/row_4")};
    row.sprMyBackground = Sprites::get("race/row_me");
    Image& medal = kit::picture(
        root, "Medal",
        {.picture = "race/medal_4",
         .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {52, 0}, .size = {76, 88}}});
    medal.preserve_aspect = true;
    row.BGIcons.emplace_back(medal);
    row.sprIcon = by_place("race/medal_", kRaceLines);
    row.txtTop = kit::label(medal.object(), "Top",
                            {.text = "",
                             .rect = centred({-4, -10}, {60, 44}),
                             .size = style::kBodySize,
                             .color = style::kWhite,
                             .outline = style::kInk});
    row.txtRankPlage = kit::label(
        medal.object(), "Suffix",
        {.text = "", .rect = centred({22, -26}, {40, 26}), .size = 18, .color = style::kWhite, .outline = style::kInk});
    Image& face = kit::picture(
        root, "Avatar",
        {.picture = "duel/rival_0",
         .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {146, 0}, .size = {90, 90}}});
    face.preserve_aspect = true;
    row.avatar = face;
    // A negative width on stretched anchors is taken off the parent's width. With a central pivot,
    // -360 and an offset of 30 leave 210 units free on the left and 150 on the right, which clears
    // the avatar ending at 191 and the chest beginning 103 from the right edge.
    row.txtName = kit::label(
        root, "Name",
        {.text = "",
         .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {1, 0.5f}, .position = {30, 18}, .size = {-360, 44}},
         .alignment = Align::MiddleLeft});
    row.txtLevelCurrent = kit::label(
        root, "Level",
        {.text = "",
         .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {1, 0.5f}, .position = {30, -22}, .size = {-360, 34}},
         .size = style::kSmallSize - 4,
         .color = style::kInk,
         .alignment = Align::MiddleLeft});
    Image& chest = kit::picture(
        root, "Chest",
        {.picture = "race/chest_4",
         .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-60, 0}, .size = {86, 78}}});
    chest.preserve_aspect = true;
    row.iconBox = chest;
    row.sprIconBox = by_place("race/chest_", kRaceLines);
    auto& appear = root.add<TweenSet>();
    appear.add("Open", TweenStep::scale(1, 0.25f, {.ease = Ease::OutBack}).from(0.6f));
    row.popup = appear;
}

// Nests a growing column in a fixed, masked viewport: the layout stacks the rows and sets the
// column's height, the scroll view moves the column, and the mask cuts off what leaves the
// viewport.
Object& add_list(Object& panel, UIRaceTournament& board) {
    Object& viewport =
        kit::picture(panel, "List",
                     {.picture = style::kPanel, .rect = RectSpec::stretch(16, 150, 16, 300), .sliced = true})
            .object();
    viewport.add<RectMask>();
    // Anchored and pivoted at the top, the column grows downwards as rows are added, so the first
    // row stays at the top edge. With a central pivot it would grow both ways.
    Object& column = kit::element(viewport, "Rows",
                                  {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    auto& layout = column.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Vertical;
    layout.spacing = 4;
    layout.padding = {.left = 8, .right = 8, .top = 8, .bottom = 8};
    layout.control_child_width = true;
    // The height follows the rows and gives the scroll view its range: 20 rows of 112, 19 gaps of
    // 4 and 16 of padding come to 2332 units. Without this the column would keep its height of 0.
    layout.fit_height = true;
    auto& scroll = viewport.add<ScrollView>();
    scroll.content = Ref<RectTransform>(*column.get<RectTransform>());
    scroll.movement = ScrollView::Movement::Clamped;
    scroll.scroll_sensitivity = 160;
    // The board gets the column, not the viewport: a row parented to the viewport would be neither
    // stacked nor scrolled.
    board.content = Ref<Object>(column);
    return column;
}

// Builds the player's own card and stores its changing parts in the board. Fixed captions go
// through localized with a key, while the place, target and time are empty labels to be filled
// later.
void add_player_panel(Object& content, UIRaceTournament& board) {
    Object& panel = kit::picture(content, "Player",
                                 {.picture = "duel/card", .rect = from_top({0, -140}, {600, 250}), .sliced = true})
                        .object();
    Image& face = kit::picture(panel, "Avatar", {.picture = "duel/player", .rect = centred({-190, 10}, {150, 150})});
    face.preserve_aspect = true;
    board.avatarUser = face;
    Image& frame = kit::picture(panel, "Frame", {.picture = "race/frame_4", .rect = centred({-190, 10}, {180, 180})});
    board.BGAvatarUser.emplace_back(frame);
    board.sprBGAvatarsUser = by_place("race/frame_", 4);
    Image& badge = kit::picture(panel, "Rank", {.picture = "race/medal_4", .rect = centred({-110, -60}, {76, 88})});
    badge.preserve_aspect = true;
    board.BGRank = badge;
    board.sprBGTopsUser = by_place("race/medal_", 4);
    board.txtRank = kit::label(badge.object(), "Number",
                               {.text = "",
                                .rect = centred({0, -10}, {60, 44}),
                                .size = style::kBodySize,
                                .color = style::kWhite,
                                .outline = style::kInk});
    board.txtRankPlage = kit::label(
        badge.object(), "Suffix",
        {.text = "", .rect = centred({24, -28}, {40, 26}), .size = 18, .color = style::kWhite, .outline = style::kInk});
    localized(panel, "Position", Key::YourPosition,
              {.rect = centred({80, 80}, {360, 44}), .color = style::kWhite, .outline = style::kBlueOutline});
    board.txtRankNotify = kit::label(panel, "Place",
                                     {.text = "",
                                      .rect = centred({80, 24}, {300, 70}),
                                      .size = style::kTitleSize,
                                      .color = style::kWhite,
                                      .outline = style::kTitleOutline});
    Object& target = kit::element(panel, "Target", centred({80, -40}, {360, 44}));
    localized(target, "Name", Key::TargetLevel,
              {.rect = centred({-50, 0}, {250, 44}),
               .color = style::kWhite,
               .outline = style::kBlueOutline,
               .alignment = Align::MiddleRight});
    board.txtLevelTarget = kit::label(
        target, "Value",
        {.text = "", .rect = centred({130, 0}, {100, 44}), .color = style::kWhite, .outline = style::kGreenOutline});
    Object& clock = kit::element(panel, "Clock", centred({80, -90}, {300, 44}));
    kit::picture(clock, "Icon", {.picture = "race/clock", .rect = centred({-120, 0}, {44, 44})});
    Text& time =
        kit::label(clock, "Time",
                   {.text = "", .rect = centred({20, 0}, {220, 44}), .color = style::kWhite, .outline = style::kInk});
    // The entry is pushed before its DoneCountDown is bound, because the handler has to sit on the
    // element stored in the vector. race_button_view uses the same keyName; change both together
    // so that the card and the map button name the same countdown.
    auto& timers = panel.add<CountDownTimes>();
    timers.countDowns.push_back({.keyName = "TimeRaceTournament", .type = Times::Hours, .txtCountDownTime = time});
    timers.countDowns[0].DoneCountDown.add(board, &UIRaceTournament::_DoneCountDown);
    board.countDown = timers;
}
}  // namespace

// Builds the whole board hidden and returns the component that drives it. The form sits on the
// popup's root and the tweens on its panel, so scaling the panel leaves the form's own object
// alone. The component has to exist before the helpers run, since they write into its fields.
UIRaceTournament& race_board_view(Object& canvas) {
    Templates::add(kRowTemplate, build_row);
    auto parts = kit::popup(canvas, {.name = "UIRaceTournament", .title = "Race", .size = {660, 1100}});
    localize(*parts.title, Key::RaceTournament);
    auto& board = parts.root.add<UIRaceTournament>();
    board.clipBtnClick = style::kClick;
    board.friendBase = kRowTemplate;
    board.sprAvatarUserDefault = Sprites::get("duel/player");
    for (int i = 0; i < kRivalFaces; ++i) board.avatarsBots.push_back(Sprites::get("duel/rival_" + std::to_string(i)));
    auto& motion = parts.panel.add<TweenSet>();
    motion.add("On", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}).from(0.3f));
    motion.add("Off", TweenStep::scale(0, 0.22f, {.ease = Ease::InBack}).from(1));
    // Close waits for the shrinking to finish. The handler keeps a Ref and tests it, because the
    // board may be gone by the time the tween completes.
    motion.on_complete("Off", [form = Ref<UIRaceTournament>(board)] {
        if (form) form->Close();
    });
    board.popup = motion;
    // Drops any handlers the popup came with, so that a click on the close button runs _CloseClick
    // alone.
    parts.close->on_click.clear();
    parts.close->on_click.add(on(board, [](UIRaceTournament& b) { b._CloseClick(); }));
    add_player_panel(parts.content, board);
    add_list(parts.content, board);
    // Play and reward share the same spot at the bottom, so just one of them may be active at a
    // time; the reward button therefore starts hidden.
    auto play = kit::button(parts.content, {.role = "UIRaceTournament/play",
                                            .text = "Play",
                                            .rect = kit::at_bottom(110, 300),
                                            .on_click = on(board, [](UIRaceTournament& b) { b._PlayClick(); })});
    localize(play.label, Key::Play);
    board.btnPlay = Ref<Object>(play.button.object());
    auto reward = kit::button(parts.content, {.role = "UIRaceTournament/reward",
                                              .text = "Get Reward",
                                              .rect = kit::at_bottom(110, 440),  // long in several languages
                                              .on_click = on(board, [](UIRaceTournament& b) { b._GetRewardClick(); })});
    localize(reward.label, Key::GetReward);
    board.btnReward = Ref<Object>(reward.button.object());
    reward.button.object().set_active(false);
    parts.root.set_active(false);
    return board;
}

// Needs the board built first, as the button is handed it here. The root is left inactive, so
// building the view does not yet show the button on the map.
UIRaceTournamentOnMap& race_button_view(Object& column, UIRaceTournament& board) {
    Object& root =
        kit::element(column, "UIRaceTournamentOnMap",
                     {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-82, -420}, .size = {120, 120}});
    auto& button = root.add<UIRaceTournamentOnMap>();
    button.clipBtnClick = style::kClick;
    button.UIRaceTournament = board;
    Button& face =
        kit::icon_button(root, {.role = "UILeftMap/race",
                                .picture = "race/button",
                                .rect = RectSpec::stretch(),
                                .on_click = on(button, [](UIRaceTournamentOnMap& b) { b._RaceTournamentCLick(); })});
    // The endless yoyo swells the face to 1.06 and back, 0.7 seconds each way. It works on the
    // face, not the root, so the time pill, a child of the root, keeps its size.
    tween::scale(face.object(), glm::vec2(1.06f), 0.7f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    Image& pill = kit::picture(
        root, "Time",
        {.picture = style::kCounter,
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, -14}, .size = {150, 44}},
         .sliced = true});
    Text& time = kit::label(pill.object(), "Label",
                            {.text = "",
                             .rect = RectSpec::stretch(8, 2, 8, 2),
                             .size = style::kSmallSize - 4,
                             .color = style::kWhite,
                             .outline = style::kInk});
    auto& timers = root.add<CountDownTimes>();
    timers.countDowns.push_back({.keyName = "TimeRaceTournament", .type = Times::Hours, .txtCountDownTime = time});
    timers.countDowns[0].DoneCountDown.add(button, &UIRaceTournamentOnMap::_DoneCountDown);
    button.countDown = timers;
    root.set_active(false);
    return button;
}

}  // namespace gb
