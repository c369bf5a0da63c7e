/*
 * Both labels pick up the text on their own object in awake() and write the price into it on each
 * Retrieve().
 */
#include "shop/price_labels.h"

#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "shop/hx_iap.h"

namespace gb {

namespace {
void show_price(const Ref<Text>& label, const std::string& idProduct) {
    // Without a store object the label is emptied, so no placeholder or old price stays visible.
    if (label) label->set_text(HX_IAP::current ? HX_IAP::current->Localized(idProduct) : std::string());
}
}  // namespace

void HX_LocalPrice::awake() {
    if (Text* text = get<Text>()) localizePrice = Ref<Text>(*text);
}

void HX_LocalPrice::Retrieve() {
    show_price(localizePrice, idProduct);
}

void LocalizePrice::awake() {
    if (Text* text = get<Text>()) localizePrice = Ref<Text>(*text);
}

void LocalizePrice::on_enable() {
    if (HX_IAP::current) HX_IAP::current->LocalizedPrice();
    Retrieve();
}

void LocalizePrice::Retrieve() {
    show_price(localizePrice, idProduct);
}

}  // namespace gb
