/*
 * Builds the four information popups from one template. building_popup makes the frame, title,
 * tweens and close button, level_row adds a row for each of three levels, and column gives each
 * row a free and a VIP side made of cells. The builders leave the amounts and names empty and
 * store references to the labels and icons in the popup, level and column components, through
 * which they are filled later.
 */
#include "island/views/information_view.h"

#include <string>

#include "island/info/ui_benefit_over_time.h"
#include "island/views/island_popups.h"
#include "island/your_island_manager.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr int kRows = 3;
// Measured from the row's centre, a column 200 high and set 24 down spans -124 to 76: inside the
// row's 125 either way and below the name line, which starts at 80. Columns 264 wide at -140 and
// 140 leave a gap of 16 between them.
constexpr float kRowHeight = 250, kColumn = 264, kCell = 38;
constexpr float kRowGap = 14;

// Every level row gets a copy of this table in lstBoosterShow, with the names resolved to sprites.
const std::pair<BoostType, const char*> kIcons[] = {{BoostType::Gold, "kit/coin"},
                                                    {BoostType::ShowMoreWay, "icons/show_more_way"},
                                                    {BoostType::ThreeBallShow, "icons/three_ball_show"},
                                                    {BoostType::UnLimitTimePlay, "icons/unlimited_lives"}};

// The cell is 244 wide. Its icon is centred at -98 and ends at -81, while the text box, 184 wide
// around 22, starts at -70, so a long amount does not run under the icon.
BenefitInformation& cell(Object& column, std::string name, float y, Color color) {
    Object& o = kit::element(column, std::move(name), {.position = {0, y}, .size = {kColumn - 20, kCell}});
    auto& info = o.add<BenefitInformation>();
    Image& icon = kit::picture(o, "Icon", {.rect = {.position = {-(kColumn - 20) / 2 + 24, 0}, .size = {34, 34}}});
    icon.object().set_active(false);  // until a gift fills the cell
    info.Icon = Ref<Image>(icon);
    info.txtShow = Ref<Text>(kit::label(o, "Text",
                                        {.text = "",
                                         .rect = {.position = {22, 0}, .size = {kColumn - 80, kCell}},
                                         .size = 24,
                                         .color = color,
                                         .alignment = Align::MiddleLeft}));
    return info;
}

// Two gifts at most, each on two lines: its cap, then what it earns. A building of one gift leaves the lower pair
// empty rather than a gap between its two lines.
template <class Column>
Column& column(Object& row, float x, bool vip) {
    Object& o = kit::element(row, vip ? "Vip" : "Free", {.position = {x, -24}, .size = {kColumn, 200}});
    kit::picture(o, "Back",
                 {.picture = vip ? "island/ui/col_vip" : "island/ui/col_free",
                  .rect = {.size = {kColumn, 200}},
                  .sliced = true});
    auto& col = o.add<Column>();
    const Color ink = vip ? Color::bytes(0xa3, 0x5a, 0x08) : kit::style::kInk;
    Text& head = kit::label(
        o, "Head", {.text = "", .rect = {.position = {0, 78}, .size = {kColumn - 20, 36}}, .size = 26, .color = ink});
    localize(head, vip ? Key::VIPMember : Key::FreeMember);
    // Four lines under the head, all inside the column.
    for (int i = 0; i < 2; ++i) {
        // The lines fall at 40, 2, -36 and -74: storage and benefit of the first gift, then of the
        // second. With cells 38 high the last one ends at -93, within the column's lower edge at
        // -100. Entry i of both lists belongs to the same gift.
        col.lstStorage.emplace_back(cell(o, "Storage" + std::to_string(i), 40 - 2 * i * kCell, ink));
        col.lstBenefitOverTime.emplace_back(cell(o, "Benefit" + std::to_string(i), 40 - (2 * i + 1) * kCell, ink));
    }
    return col;
}

// Rows hang from the top of their parent and are placed by their upper edge: index 0 at -12, then
// 264 further down each time, so -276 and -540. The object's name counts from 1.
UIBenefitOverTimeLevel& level_row(Object& content, int index) {
    Object& row = kit::element(content, "Level" + std::to_string(index + 1),
                               {.anchor_min = {0.5f, 1},
                                .anchor_max = {0.5f, 1},
                                .pivot = {0.5f, 1},
                                .position = {0, -12 - index * (kRowHeight + kRowGap)},
                                .size = {580, kRowHeight}});
    kit::picture(row, "Back", {.picture = "island/ui/row", .rect = {.size = {580, kRowHeight}}, .sliced = true});
    auto& level = row.add<UIBenefitOverTimeLevel>();
    level.txtName = Ref<Text>(kit::label(row, "Name",
                                         {.text = "",
                                          .rect = {.position = {-60, 100}, .size = {400, 40}},
                                          .size = 28,
                                          .color = kit::style::kBrown,
                                          .alignment = Align::MiddleLeft}));
    kit::picture(row, "Star", {.picture = kit::style::kStar, .rect = {.position = {190, 100}, .size = {40, 40}}});
    level.txtStarUpgrade = Ref<Text>(kit::label(
        row, "Cost",
        {.text = "", .rect = {.position = {240, 100}, .size = {70, 40}}, .size = 28, .color = kit::style::kBrown}));
    level.uiFree = Ref<FreePopupInformation>(column<FreePopupInformation>(row, -140, false));
    level.uiVIP = Ref<VIPPopupInformation>(column<VIPPopupInformation>(row, 140, true));
    for (auto [type, icon] : kIcons) level.lstBoosterShow.push_back({type, Sprites::get(icon)});
    return level;
}

// Popup has to offer the click sound, tween, content and level fields used here, and a
// _CloseClick.
template <class Popup>
Popup& building_popup(Object& canvas, std::string name, Key title) {
    auto parts = kit::popup(canvas, {.name = std::move(name), .title = " ", .size = {660, 900}});
    localize(*parts.title, title);
    auto& form = parts.root.add<Popup>();
    form.clipBtnClick = kit::style::kClick;
    // popup_tweens also deactivates the root, so the popup starts closed while its rows are still
    // being added.
    form.popup = Ref<TweenSet>(popup_tweens(parts));
    // The reference is tested at the click, so a press that comes after the form is gone does
    // nothing.
    parts.close->on_click.add(form, [f = Ref<Popup>(form)] {
        if (f) f->_CloseClick();
    });
    Object& rows = kit::element(parts.content, "Rows");
    form.rectTransformContent = Ref<Object>(rows);
    // lstLevel is filled in ascending order, so index 0 is the first level's row.
    for (int i = 0; i < kRows; ++i) form.lstLevel.emplace_back(level_row(rows, i));
    return form;
}
}  // namespace

void add_information_views(Object& canvas, YourIslandManager& manager) {
    // Each popup is built as its own class but stored as the shared base, UIBenefitOverTime.
    manager.uiLighthouseInformation = Ref<UIBenefitOverTime>(
        building_popup<UILighthouseInformation>(canvas, "UILighthouseInformation", Key::Lighthouse));
    manager.uiGoldmineInformation =
        Ref<UIBenefitOverTime>(building_popup<UIGoldmineInformation>(canvas, "UIGoldmineInformation", Key::Goldmine));
    manager.uiForestInformation =
        Ref<UIBenefitOverTime>(building_popup<UIForestInformation>(canvas, "UIForestInformation", Key::Forest));
    manager.uiCastleInformation =
        Ref<UIBenefitOverTime>(building_popup<UICastleInformation>(canvas, "UICastleInformation", Key::Castle));
}

}  // namespace gb
