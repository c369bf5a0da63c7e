/*
 * Shows the weekly VIP offer and sends its purchase to the store adapter. Init opens the form,
 * plays the opening motion, shows the buy button and fills in the price. Open and Close both take
 * the loading cover away, so one left by an earlier purchase does not block the form.
 */
#include "shop/ui_subcription.h"

#include "platform/anim/tween_set.h"
#include "platform/content/settings.h"
#include "platform/core/object.h"
#include "platform/system/links.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop/hx_iap.h"
#include "shop/hx_interface.h"
#include "ui/localization/localization_manager.h"

namespace gb {

void UISubcription::Init() {
    Open();
    if (popup) popup->restart("Open");
    SetButtonSub(true);
    SetTextPrice();
}

void UISubcription::Open() {
    HideLoading();
    FormBase::Open();
}

void UISubcription::Close() {
    HideLoading();
    FormBase::Close();
}

void UISubcription::SetTextPrice() {
    if (!txtPrice) return;
    std::string price;
    if (HX_IAP::current) {
        HX_IAP::current->LocalizedPrice();
        price = HX_IAP::current->Localized(subID);
    }
    const std::string week =
        LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(Key::Week) : "";
    // With no store adapter the price stays empty and the label reads just "/" and the word for
    // week.
    txtPrice->set_text(price + "/" + week);
}

void UISubcription::SetButtonSub(bool active) {
    if (btnSub) btnSub->object().set_active(active);
}

void UISubcription::_SubClick() {
    PlaySound(clipBtnClick);
    if (loading) loading->set_active(true);
    if (HX_Interface::Current) HX_Interface::Current->PurchaseItem(kVipItem);
}

void UISubcription::_CloseClick() {
    PlaySound(clipBtnClick);
    // With a tween the motion plays first and its end calls Close; without one nothing would, so
    // the form closes directly.
    if (popup)
        popup->restart("Close");
    else
        Close();
}

void UISubcription::_TermsOfServiceClick() {
    PlaySound(clipBtnClick);
    Links::open(Settings::text("links.terms"));
}

void UISubcription::_PrivacyPolicyClick() {
    PlaySound(clipBtnClick);
    Links::open(Settings::text("links.privacy"));
}

void UISubcription::HideLoading() {
    if (loading) loading->set_active(false);
}

}  // namespace gb
