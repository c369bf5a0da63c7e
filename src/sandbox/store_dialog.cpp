#include "sandbox/store_dialog.h"

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "shop/product_names.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"

namespace gb::sandbox {

namespace {
constexpr int kDialogOrder = 900;  // over every scene's popups and covers
constexpr const char* kName = "TestStore";

std::string text(Key key) {
    return LocalizationManager::Install().GetLocalizedValue(key);
}

Ref<Object>& dialog() {
    static Ref<Object> d;
    return d;
}
}  // namespace

void show_store_dialog(const Product& product, StoreDialogAnswers answers) {
    hide_store_dialog();
    Object& root = Object::create(kName);
    root.keep();
    root.add<Canvas>().order = kDialogOrder;
    root.add<Raycaster>();
    // No motion: the dialog must answer while the game's time stands still.
    auto parts =
        kit::popup(root, {.name = kName, .title = text(Key::TestStoreTitle), .size = {620, 640}, .close = false});
    kit::label(parts.content, "Notice",
               {.text = text(Key::TestStoreNotice),
                .rect = {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = {0, -70}, .size = {540, 60}},
                .size = kit::style::kBodySize,
                .color = kit::style::kRedOutline});
    kit::label(parts.content, "Product",
               {.text = ProductName(product.id),
                .rect = {.position = {0, 60}, .size = {540, 60}},
                .size = kit::style::kButtonSize});
    kit::label(parts.content, "Price",
               {.text = product.localized_price_string, .rect = {.position = {0, -10}, .size = {540, 60}}});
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
