/*
 * Builds the reward slot that daily screens share and returns its root, icons and amount label
 * together, so the caller can switch icons by position and write the amount, which starts empty.
 */
#include "daily/views/view_parts.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"

namespace gb::daily_view {

namespace {
constexpr const char* kSlot = "rewards/slot";
constexpr float kIconShare = 0.72f;
constexpr float kAmountHeight = 46;
}  // namespace

RewardSlot reward_slot(Object& parent, std::string name, RectSpec rect, const std::vector<const char*>& pictures) {
    Object& root = kit::element(parent, std::move(name), rect);
    kit::picture(root, "Slot", {.picture = kSlot});
    // A slot of 100 by 140 gets icons of 72 by 72. The rectangle must carry a real size, since a
    // stretched one with size 0 would leave the icons with none.
    const float side = std::min(rect.size.x, rect.size.y) * kIconShare;
    std::vector<Ref<Image>> icons;
    for (size_t i = 0; i < pictures.size(); ++i) {
        Image& icon = kit::picture(root, "Icon" + std::to_string(i),
                                   {.picture = pictures[i], .rect = {.position = {0, 10}, .size = {side, side}}});
        icon.object().set_active(i == 0);
        icons.emplace_back(icon);
    }
    Text& amount = kit::label(root, "Amount", kit::on_colour("", kit::style::kBlueOutline, kit::style::kBodySize));
    // As wide as the slot, with its centre 46 / 2 - 14 = 9 above the bottom edge, so the label
    // hangs 14 below the slot.
    amount.object().get<RectTransform>()->set({.anchor_min = {0, 0},
                                               .anchor_max = {1, 0},
                                               .position = {0, kAmountHeight / 2 - 14},
                                               .size = {0, kAmountHeight}});
    return {root, std::move(icons), amount};
}

}  // namespace gb::daily_view
