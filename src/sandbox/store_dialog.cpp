/*
 * Builds the test store's purchase dialog in code: a root object with its own canvas and
 * raycaster, a popup on it, and the product's name and price above two buttons. The caller's
 * callbacks move into the buttons. Nothing here takes the dialog down after a press, so a callback
 * has to reach hide_store_dialog itself, as TestStore's buy and cancel do. One static reference
 * remembers the open dialog, so at most one is up.
 */
#include "sandbox/store_dialog.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "shop/product_names.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"

namespace gb::sandbox {

namespace {
constexpr int kDialogOrder = 900;  // over every scene's popups and covers
constexpr const char* kName = "TestStore";
constexpr const char* kRays = "rewards/rays";
constexpr const char* kSlot = "rewards/slot";
constexpr const char* kGift = "level_screens/gift";
// Centres below the paper's top: the notice, the product's picture, its name (its price under it).
constexpr float kNoticeY = 56;
constexpr float kPictureY = 190;
constexpr float kProductY = 310;

// Anchored to the middle of the top edge, with y counted downwards: from_top(190, ...) gives the
// position {0, -190}.
RectSpec from_top(float y, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -y}, .size = size};
}

std::string text(Key key) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}

// The dialog now open, or an empty reference; show_store_dialog fills it and hide_store_dialog
// empties it.
Ref<Object>& dialog() {
    static Ref<Object> d;
    return d;
}
}  // namespace

void show_store_dialog(const Product& product, StoreDialogAnswers answers) {
    // A dialog still open goes first; otherwise its reference would be overwritten below and the
    // old root could no longer be taken down.
    hide_store_dialog();
    Object& root = Object::create(kName);
    root.keep();
    root.add<Canvas>().order = kDialogOrder;
    root.add<Raycaster>();
    // No motion: the dialog must answer while the game's time stands still.
    auto parts =
        kit::popup(root, {.name = kName, .title = text(Key::TestStoreTitle), .size = {620, 700}, .close = false});
    // The notice on a strip of its own, so that it reads as the stand-in's word and not as the product's.
    Object& strip = kit::picture(parts.content, "Strip",
                                 {.picture = kit::style::kPanel, .rect = from_top(kNoticeY, {560, 76}), .sliced = true})
                        .object();
    kit::label(strip, "Notice",
               {.text = text(Key::TestStoreNotice),
                .rect = RectSpec::stretch(16, 6, 16, 6),
                .size = kit::style::kSmallSize + 2,
                .color = kit::style::kRedOutline});
    // Rays, slot and gift share one centre, 190 below the top, and shrink from 300 to 150 to 110.
    // The gift is the same picture for every product.
    Image& rays = kit::picture(parts.content, "Rays", {.picture = kRays, .rect = from_top(kPictureY, {300, 300})});
    rays.set_color({1, 1, 1, 0.6f});
    kit::picture(parts.content, "Slot", {.picture = kSlot, .rect = from_top(kPictureY, {150, 150})});
    Image& gift = kit::picture(parts.content, "Picture", {.picture = kGift, .rect = from_top(kPictureY, {110, 110})});
    gift.preserve_aspect = true;
    kit::label(
        parts.content, "Product",
        {.text = ProductName(product.id), .rect = from_top(kProductY, {540, 60}), .size = kit::style::kButtonSize});
    // The name is 60 high around 310 and ends at 340; the price, 50 high around 366, starts at
    // 341.
    kit::label(parts.content, "Price",
               {.text = product.localized_price_string,
                .rect = from_top(kProductY + 56, {540, 50}),
                .color = kit::style::kGreenOutline});
    kit::button(parts.content,
                {.role = std::string(kName) + "/buy",
                 .text = text(Key::Buy),
                 .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {-135, 90}, .size = {240, 100}},
                 .on_click = std::move(answers.buy)});
    kit::button(parts.content,
                {.role = std::string(kName) + "/cancel",
                 .text = text(Key::Cancel),
                 .tone = kit::Tone::Red,
                 .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {135, 90}, .size = {240, 100}},
                 .on_click = std::move(answers.cancel)});
    dialog() = Ref<Object>(root);
}

void hide_store_dialog() {
    if (dialog()) Object::destroy(*dialog());
    dialog().reset();
}

}  // namespace gb::sandbox
