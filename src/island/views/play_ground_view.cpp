/*
 * Builds the playground's popup, a list of four game modes, and a second popup that shows the
 * information of one mode. play_ground_view makes the list first, then the information, then the
 * rows, because each row is given a reference to the one information popup they share. The godsea
 * row is put together by itself, while the other three come from the mode_row template; all take
 * their fixed looks from a ModeLook. Counts, notes and facts start as blanks or placeholders and
 * are reached through the references stored in the components. Presses return to the row's or
 * popup's component through a Ref that is tested first.
 */
#include "island/views/play_ground_view.h"

#include <string>

#include "island/info/ui_benefit_over_time.h"
#include "island/minigame/ui_mini_game.h"
#include "island/minigame/ui_play_ground.h"
#include "island/views/island_popups.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
// One row takes up 176 + 12 = 188 units of the list.
constexpr float kRowHeight = 176, kRowGap = 12;
// Names the popup and starts the role of every button in the rows, as in
// UIPlayGround/rainbow/play.
constexpr const char* kRole = "UIPlayGround";
// The rows of a mode's information: their size, their step down the paper, and their pictures' side.
constexpr glm::vec2 kFactSize{580, 112};
// With rows 112 high this leaves 16 between two facts.
constexpr float kFactStep = 128;
constexpr float kFactIcon = 76;

// The fixed part of a row. The role names the row's element and goes into its buttons' roles, so
// two modes must not share one; levelUnlock is copied to the row's LevelUnlock.
struct ModeLook {
    const char* role;
    const char* icon;
    Key title;
    int levelUnlock;
};
const ModeLook kGodsea{"godsea", "icons/dragon", Key::SeaGodBubbleChallenge, 1};
const ModeLook kRainbow{"rainbow", "icons/rainbow", Key::RainbowBubbleChallenge, 1};
const ModeLook kSuperSwap{"superswap", "icons/three_ball_show", Key::SuperSwapChallenge, 2};
const ModeLook kTelescope{"telescope", "icons/show_more_way", Key::TelescopeChallenge, 1};

// Looks the wording up at the moment of the call and returns a plain string, so a name stored from
// it stays in the language that was set when the view was built.
std::string text(Key key) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}

// Makes the part that all rows have in common: the place in the list, the back and the mode's
// icon. The back is added first so that everything the callers add is drawn over it.
Object& row_frame(Object& content, int index, const ModeLook& look) {
    // Anchor and pivot are both at the top centre, so the position is that of the row's upper
    // edge: -20 for index 0, then -208, -396 and -584. The last row ends at 584 + 176 = 760.
    Object& row = kit::element(content, look.role,
                               {.anchor_min = {0.5f, 1},
                                .anchor_max = {0.5f, 1},
                                .pivot = {0.5f, 1},
                                .position = {0, -20 - index * (kRowHeight + kRowGap)},
                                .size = {600, kRowHeight}});
    kit::picture(row, "Back", {.picture = "island/ui/row", .rect = {.size = {600, kRowHeight}}, .sliced = true});
    kit::picture(row, "Icon", {.picture = look.icon, .rect = {.position = {-236, 8}, .size = {104, 104}}});
    return row;
}

// Returns an empty label: godsea_row writes the name at once, while mode_row hands the label to
// the component as txtName.
Text& title(Object& row) {
    return kit::label(row, "Title",
                      {.text = "",
                       .rect = {.position = {10, 52}, .size = {340, 44}},
                       .size = 30,
                       .color = kit::style::kBrown,
                       .alignment = Align::MiddleLeft});
}

// The offsets are from the row's centre, and the info button below uses the same origin, so a
// change to the row's width or height calls for a look at both.
Button& play_button(Object& row, const ModeLook& look, std::function<void()> click) {
    return kit::button(row, {.role = std::string(kRole) + "/" + look.role + "/play",
                             .text = "",
                             .rect = {.position = {210, -28}, .size = {140, 86}},
                             .icon = "island/ui/play",
                             .on_click = std::move(click)})
        .button;
}

Button& info_button(Object& row, const ModeLook& look, std::function<void()> click) {
    return kit::icon_button(row, {.role = std::string(kRole) + "/" + look.role + "/info",
                                  .picture = "island/ui/info",
                                  .rect = {.position = {246, 46}, .size = {64, 64}},
                                  .on_click = std::move(click)});
}

// The tick that marks a mode as played. It starts hidden and goes into the row's objPlayed.
Object& played(Object& row) {
    Image& tick =
        kit::picture(row, "Played", {.picture = "island/ui/tick", .rect = {.position = {-196, -44}, .size = {54, 54}}});
    tick.object().set_active(false);
    return tick.object();
}

// Builds a complete row around a component of type Row, which must have the fields set here as
// well as _PlayClick and _InformationClick. The caller stores the result as a Ref to UIMiniGame,
// so Row must also derive from that.
template <class Row>
Row& mode_row(Object& content, int index, const ModeLook& look, BoostType mode, UIPlayGroundInformation& info) {
    Object& frame = row_frame(content, index, look);
    Row& row = frame.add<Row>();
    row.clipBtnClick = kit::style::kClick;
    row.Mode = mode;
    row.LevelUnlock = look.levelUnlock;
    row.Name = text(look.title);
    row.uiInformation = Ref<UIPlayGroundInformation>(info);
    row.txtName = Ref<Text>(title(frame));
    // Back, fill and count lie in one element, so that objBar can hide or show the whole bar at
    // once.
    Object& bar = kit::element(frame, "Bar", {.position = {-20, -6}, .size = {300, 40}});
    kit::picture(bar, "Back", {.picture = "island/ui/bar", .rect = {.size = {300, 40}}, .sliced = true});
    Image& fill = kit::picture(bar, "Fill", {.picture = "island/ui/bar_fill", .rect = {.size = {300, 40}}});
    // The visible part of the fill follows its fill amount, which the component sets through
    // imgFillAmount.
    fill.type = Image::Type::Filled;
    row.imgFillAmount = Ref<Image>(fill);
    // The text 0/0 is a placeholder until the component writes the real count.
    row.txtNumber = Ref<Text>(kit::label(bar, "Count", kit::on_colour("0/0", kit::style::kInk, 26)));
    row.objBar = Ref<Object>(bar);
    row.objPlayed = Ref<Object>(played(frame));
    Object& vip = kit::element(frame, "Vip", {.position = {-20, -54}, .size = {300, 40}});
    kit::picture(vip, "Crown", {.picture = "daily/crown", .rect = {.position = {-130, 0}, .size = {40, 40}}});
    row.txtVip = Ref<Text>(kit::label(vip, "Note",
                                      {.text = "",
                                       .rect = {.position = {20, 0}, .size = {250, 36}},
                                       .size = 24,
                                       .color = Color::bytes(0xc4, 0x86, 0x0e),
                                       .alignment = Align::MiddleLeft}));
    row.objVip = Ref<Object>(vip);
    // As large as the row, so that its dim covers the whole of it, buttons included.
    Object& lock = kit::element(frame, "Lock", {.size = {600, kRowHeight}});
    kit::picture(lock, "Dim",
                 {.picture = "island/ui/row",
                  .rect = {.size = {600, kRowHeight}},
                  .color = Color::black(0.45f),
                  .sliced = true,
                  .takes_pointer = true});
    // The padlock sits on the mode's icon; the level it waits for takes the place of the bar.
    for (const char* picture : {"island/ui/lock/body", "island/ui/lock/shackle"})
        kit::picture(lock, picture, {.picture = picture, .rect = {.position = {-236, 8}, .size = {78, 90}}});
    row.txtLock = Ref<Text>(kit::label(lock, "Text", kit::on_colour("", kit::style::kInk, 28)));
    // The type of row depends on the template parameter, so the word template is needed for the
    // compiler to read the call to get correctly. The rectangle replaces the one the label was
    // made with.
    row.txtLock->object().template get<RectTransform>()->set({.position = {-20, -20}, .size = {300, 60}});
    lock.set_active(false);
    row.objLock = Ref<Object>(lock);
    play_button(frame, look, [r = Ref<Row>(row)] {
        if (r) r->_PlayClick();
    });
    info_button(frame, look, [r = Ref<Row>(row)] {
        if (r) r->_InformationClick();
    });
    // The buttons were added after the lock and would lie above it. Moved to the end, the lock is
    // drawn over them, and its dim, which takes the pointer, keeps presses from reaching them
    // while the mode is locked.
    lock.set_as_last_sibling();
    return row;
}

// Builds the first row, which has a crown and a note for VIPs in place of the bar, the VIP element
// and the lock overlay of mode_row. It sets no Mode either.
UIGodseaMiniGame& godsea_row(Object& content, UIPlayGroundInformation& info) {
    Object& frame = row_frame(content, 0, kGodsea);
    auto& row = frame.add<UIGodseaMiniGame>();
    row.clipBtnClick = kit::style::kClick;
    // Its information names it in capitals, as the other modes' information does.
    row.Name = unicode::upper(text(kGodsea.title));
    row.LevelUnlock = kGodsea.levelUnlock;
    row.uiInformation = Ref<UIPlayGroundInformation>(info);
    // The list shows the name as it is written, while the row's Name above holds it in capitals
    // for the information popup.
    title(frame).set_text(text(kGodsea.title));
    Text& only = kit::label(frame, "Vip",
                            {.text = "",
                             .rect = {.position = {-20, -10}, .size = {300, 40}},
                             .size = 26,
                             .color = Color::bytes(0xc4, 0x86, 0x0e),
                             .alignment = Align::MiddleLeft});
    localize(only, Key::OnlyVIP);
    Image& crown =
        kit::picture(frame, "Crown", {.picture = "island/ui/vip", .rect = {.position = {-196, -40}, .size = {64, 64}}});
    // Only the crown is handed over. The note beside it is not, so whatever is done through
    // objVipLock leaves the note as it is.
    row.objVipLock = Ref<Object>(crown.object());
    row.objPlayed = Ref<Object>(played(frame));
    play_button(frame, kGodsea, [r = Ref<UIGodseaMiniGame>(row)] {
        if (r) r->_PlayClick();
    });
    info_button(frame, kGodsea, [r = Ref<UIGodseaMiniGame>(row)] {
        if (r) r->_InformationClick();
    });
    return row;
}

// Builds the one information popup that all four rows share. Its pictures and texts cover every
// mode, so whatever shows a mode has to choose the icon and level picture and fill in the texts.
UIPlayGroundInformation& mode_information(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "UIPlayGroundInformation", .title = " ", .size = {680, 940}});
    auto& form = parts.root.add<UIPlayGroundInformation>();
    // A little larger than the playground's list that it opens over, so that the list's ribbon and close button
    // stay hidden behind it.
    form.clipBtnClick = kit::style::kClick;
    form.popup = Ref<TweenSet>(popup_tweens(parts));
    parts.close->on_click.add(form, [f = Ref<UIPlayGroundInformation>(form)] {
        if (f) f->_CloseClick();
    });
    // A mode's name in capitals is long in some languages: it keeps to one line on the ribbon, reaching further
    // into the ribbon's tails than a plain title, and shrinks there.
    parts.title->object().get<RectTransform>()->set(RectSpec::stretch(64, 34, 64, 22));
    parts.title->wrap = false;
    parts.title->best_fit = true;
    // Best fit chooses a size between 18 and the title's usual one. Taking the upper limit from
    // font_size keeps a short name from growing beyond a plain title.
    parts.title->max_size = parts.title->font_size;
    parts.title->min_size = 18;
    form.txtName = Ref<Text>(*parts.title);
    // The order here is the order of lstIcon, from 0 for the dragon to 4 for random. It is not the
    // order of the rows: show_more_way comes before three_ball_show. All five lie on the same
    // spot, so only one should be visible at a time.
    for (const char* icon :
         {"icons/dragon", "icons/rainbow", "icons/show_more_way", "icons/three_ball_show", "icons/random"}) {
        Image& picture = kit::picture(
            parts.content, icon,
            {.picture = icon,
             .rect = {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {-160, -150}, .size = {180, 180}}});
        form.lstIcon.emplace_back(picture.object());
    }
    // Level 1 goes to index 0 of lstLevelUnlock and level 3 to index 2. These pictures also share
    // one spot and are meant to be shown one at a time.
    for (int level = 1; level <= 3; ++level) {
        const std::string look = "island/buildings/playground/level" + std::to_string(level);
        Image& picture = kit::picture(
            parts.content, "Level" + std::to_string(level),
            {.picture = nullptr,
             .rect = {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {120, -150}, .size = {260, 260}}});
        // The picture is created without a sprite and gets it here, from the name put together for
        // this level.
        picture.sprite = Sprites::get(look);
        form.lstLevelUnlock.emplace_back(picture.object());
    }
    // Each fact on a row of its own behind a picture that says what it is about; the VIP's on gold.
    const auto line = [&](const char* name, const char* icon, float y, bool vip) {
        Object& row = kit::picture(parts.content, name,
                                   {.picture = vip ? "island/ui/col_vip" : "island/ui/row",
                                    .rect = {.anchor_min = {0.5f, 1},
                                             .anchor_max = {0.5f, 1},
                                             .position = {0, y},
                                             .size = {kFactSize.x, kFactSize.y}},
                                    .sliced = true})
                          .object();
        // The icon's centre is 76 / 2 + 18 = 56 from the left edge, so the icon reaches from 18 to
        // 94. The text starts at 76 + 34 = 110, which leaves 16 between them.
        Image& picture = kit::picture(row, "Icon",
                                      {.picture = icon,
                                       .rect = {.anchor_min = {0, 0.5f},
                                                .anchor_max = {0, 0.5f},
                                                .position = {kFactIcon / 2 + 18, 0},
                                                .size = {kFactIcon, kFactIcon}}});
        // The icons differ in shape; this fits each into the square without stretching it.
        picture.preserve_aspect = true;
        return Ref<Text>(kit::label(row, "Text",
                                    {.text = "",
                                     .rect = RectSpec::stretch(kFactIcon + 34, 8, 20, 8),
                                     .size = 30,
                                     .color = vip ? Color::bytes(0x9a, 0x5a, 0x06) : kit::style::kBrown,
                                     .alignment = Align::MiddleLeft}));
    };
    // The four facts go down in steps of 128, at -352, -480, -608 and -736. A new one needs the
    // next step and enough height in the popup.
    form.txtGift = line("Gift", "level_screens/gift", -352, false);
    form.txtDaily = line("Daily", "level_screens/clock", -352 - kFactStep, false);
    form.txtLevelUnlock = line("Unlock", "island/ui/lock/body", -352 - 2 * kFactStep, false);
    form.txtVip = line("Vip", "island/ui/vip", -352 - 3 * kFactStep, true);
    return form;
}
}  // namespace

// Puts the whole playground together on the canvas and returns the list's component, which holds
// references to the rows and to the information popup.
UIPlayGround& play_ground_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kRole, .title = " ", .size = {660, 900}});
    localize(*parts.title, Key::Playground);
    auto& form = parts.root.add<UIPlayGround>();
    form.clipBtnClick = kit::style::kClick;
    form.popup = Ref<TweenSet>(popup_tweens(parts));
    parts.close->on_click.add(form, [f = Ref<UIPlayGround>(form)] {
        if (f) f->_CloseClick();
    });
    Object& rows = kit::element(parts.content, "Rows");
    form.rectContent = Ref<Object>(rows);
    // Comes after the list's popup on the same canvas, so it is drawn over the list, and before
    // the rows, which need it when they are built.
    auto& info = mode_information(canvas);
    form.uiPlayGroundInformation = Ref<UIPlayGroundInformation>(info);
    form.uiGodsea = Ref<UIGodseaMiniGame>(godsea_row(rows, info));
    // The index sets the row's place below the godsea row at 0, so it must be unique and without
    // gaps. Look and boost type have to be paired by hand: super swap goes with ThreeBallShow and
    // telescope with ShowMoreWay, matching the names of their icons.
    form.uiRainbow = Ref<UIMiniGame>(mode_row<UIRainbowMiniGame>(rows, 1, kRainbow, BoostType::RainBow, info));
    form.uiSuperSwap =
        Ref<UIMiniGame>(mode_row<UISuperSwapMiniGame>(rows, 2, kSuperSwap, BoostType::ThreeBallShow, info));
    form.uiTelescope =
        Ref<UIMiniGame>(mode_row<UITelescopeMiniGame>(rows, 3, kTelescope, BoostType::ShowMoreWay, info));
    return form;
}

}  // namespace gb
