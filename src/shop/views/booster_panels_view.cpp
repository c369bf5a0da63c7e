/*
 * Builds the booster shop and the booster information panel and ties their controls to the forms.
 * The shop starts with placeholder values, which the form's Init replaces with the booster on
 * sale. The information panel gets one row per start booster, and a component on its root then
 * keeps the panel as tall as the rows that are active. The rows are made once here; showing or
 * hiding them later is enough to change the panel's height.
 */
#include "shop/views/booster_panels_view.h"

#include <array>

#include "map/level_screens/booster_child.h"
#include "map/level_screens/booster_type.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_ads.h"
#include "shop/ui_booster_information.h"
#include "shop/ui_booster_shop.h"
#include "shop/views/pack_view_parts.h"
#include "ui/forms/views/form_view.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/booster_icons.h"

namespace gb {

namespace {
constexpr glm::vec2 kShopSize{600, 760};
constexpr float kIconScale = 1.7f;
constexpr glm::vec2 kInformationSize{640, 1080};  // with all six rows
constexpr float kRowHeight = 150;
constexpr float kRowStep = kRowHeight + 6;

// Fits the information panel to the rows it shows, so that one booster does not sit on an empty page.
class FitToRows : public Component {
public:
    Ref<RectTransform> panel;
    Ref<Object> rows;
    // The panel's height without its rows, and the height that one row adds, gap included.
    float fixed = 0, perRow = 0;

protected:
    // Counts the active rows on each late update, so the panel follows a change without being told
    // of it.
    void late_update() override {
        if (!panel || !rows) return;
        float shown = 0;
        for (const Object* row : rows->children()) shown += row->active_self() ? 1.0f : 0.0f;
        const glm::vec2 size = panel->size_delta();
        // At least one row is counted, so an empty list keeps the height of a single row. With 144
        // fixed and 156 per row, three rows give 612, and none or one gives 300.
        const float height = fixed + std::max(shown, 1.0f) * perRow;
        // The size is written just when the height differs, which spares the layout a change on
        // each frame.
        if (size.y != height) panel->set_size_delta({size.x, height});
    }
};

void add_row(Object& content, UIBoosterInformation& form, size_t index) {
    // y is the row's centre: -85 for the first row, then 156 lower for each one after it, so the
    // sixth lies at -865.
    const float y = -10 - static_cast<float>(index) * kRowStep - kRowHeight / 2;
    Image& card =
        kit::picture(content, "Row" + std::to_string(index),
                     {.picture = kit::style::kPanel, .rect = from_top({0, y}, {580, kRowHeight}), .sliced = true});
    Object& row = card.object();
    auto& child = row.add<BoosterChild>();
    Object& icons = kit::element(
        row, "Icons", {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {76, 0}, .size = {116, 116}});
    // Each row holds the icons of the whole start-booster list, stacked in one place and tagged
    // with their types. The row is therefore not bound to one booster when it is built.
    for (BoostType type : kStartBoosters) {
        Image& icon = kit::picture(icons, std::string(BoostTypeName(type)), {.picture = booster_icon(type)});
        icon.preserve_aspect = true;
        auto& tagged = icon.object().add<BoosterType>();
        tagged.type = type;
        child.lstIcon.push_back(Ref<BoosterType>(tagged));
    }
    child.txtName =
        kit::label(row, "Name",
                   {.rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .position = {70, -30}, .size = {-170, 44}},
                    .size = kit::style::kBodySize,
                    .color = kit::style::kInk,
                    .alignment = Align::MiddleLeft});
    child.txtDescription =
        kit::label(row, "Description",
                   {.rect = {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .position = {70, -20}, .size = {-170, -60}},
                    .size = kit::style::kSmallSize,
                    .color = kit::style::kBrown,
                    .alignment = Align::MiddleLeft});
    // The two lists grow together, so the same index means the same row in both; a row added to
    // one has to be added to the other.
    form.objBoosters.push_back(Ref<Object>(row));
    form.boostersChild.push_back(Ref<BoosterChild>(child));
}
}  // namespace

// Shop is the form class to attach, UIBoosterShop or a class derived from it, since the body fills
// that class's fields and its handler takes a UIBoosterShop. The popup's name and the button's
// role are the same for both.
template <class Shop>
Shop& booster_shop_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "UIBoosterShop", .title = " ", .size = kShopSize});
    localize(*parts.title, Key::BoosterShop);
    auto& form = add_form<Shop>(parts);
    Image& rays =
        kit::picture(parts.content, "Rays", {.picture = "rewards/rays", .rect = from_top({0, -170}, {440, 440})});
    rays.set_color({1, 1, 1, 0.6f});
    // A full relative turn in 14 seconds at constant speed ends where it began, so the endless
    // loop shows no jump.
    tween::rotate_local(rays.object(), -360, 14, {.ease = Ease::Linear, .loops = -1, .relative = true});
    // There is no picture yet; the form's Init sets the sprite.
    Image& icon = kit::picture(parts.content, "Icon", {.picture = nullptr, .rect = from_top({0, -170}, {180, 180})});
    icon.preserve_aspect = true;
    icon.object().set_local_scale(kIconScale);  // the shop sizes the icon to its picture; shown large on the rays
    form.iconBooster = icon;
    form.txtDescription = kit::label(parts.content, "Description",
                                     {.rect = from_top({0, -350}, {500, 110}), .size = kit::style::kBodySize});
    auto balance = kit::counter(
        parts.content,
        {.name = "Balance", .icon = kit::style::kCoin, .text = "0", .rect = from_top({0, -460}, {240, 64})});
    form.txtCoinCurrent = balance.value;
    // The button's own label becomes the price label, so Init replaces this "0" with the price.
    auto buy = kit::button(parts.content, {.role = "UIBoosterShop/buy",
                                           .text = "0",
                                           .rect = kit::at_bottom(110, 300),
                                           .icon = kit::style::kCoin,
                                           .on_click = on(form, [](UIBoosterShop& f) { f._BuyClick(); })});
    form.txtCoinBuy = buy.label;
    // Leaving by the close button also takes the advert away; a purchase leaves it to the next screen.
    if (parts.close)
        parts.close->on_click.add(form, [] {
            if (HX_Ads::Current) HX_Ads::Current->HideMRECs(UIBoosterShop::kAdvertDelay);
        });
    return form;
}

// The template's body is in this source file, so the two instantiations here are what other
// sources link against; a further form class needs its own line.
template UIBoosterShop& booster_shop_view<UIBoosterShop>(Object&);
template UIBoostShop& booster_shop_view<UIBoostShop>(Object&);

UIBoosterInformation& booster_information_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "UIBoosterInformation", .title = " ", .size = kInformationSize});
    localize(*parts.title, Key::BoosterInformation);
    auto& form = add_form<UIBoosterInformation>(parts);
    for (size_t i = 0; i < kStartBoosters.size(); ++i) add_row(parts.content, form, i);
    auto& fit = parts.root.add<FitToRows>();
    fit.panel = Ref<RectTransform>(*parts.panel.get<RectTransform>());
    fit.rows = Ref<Object>(parts.content);
    // What remains of the full height once the rows are taken out: with six rows, 1080 - 6 * 156 =
    // 144. A change to kInformationSize or the row height carries through by itself.
    fit.fixed = kInformationSize.y - static_cast<float>(kStartBoosters.size()) * kRowStep;
    fit.perRow = kRowStep;
    return form;
}

}  // namespace gb
