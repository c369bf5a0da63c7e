/*
 * Fills the badge entry of one product and shows it. UIBenefitShow::Init finds the entry for the
 * type, opens the badge, then sets the amount and switches between the tick and the time text from
 * a single flag, so the two are never switched on together.
 */
#include "island/info/ui_benefit_show.h"

#include <string>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

void BenefitShow::SetNumber(int number) {
    object().set_active(true);
    if (txtBenefitNumber) txtBenefitNumber->set_text(std::to_string(number));
}

void BenefitShow::SetTick(bool full) {
    if (objTick) objTick->set_active(full);
}

void BenefitShow::SetTextTime(bool shown) {
    if (!txtTime) return;
    txtTime->object().set_active(shown);
    if (shown) txtTime->set_text("");
}

void UIBenefitShow::Init(BoostType type, int number, bool isTick) {
    BenefitShow* entry = GetBenefit(type);
    if (!entry) return;
    Open();
    log::debug("===========> Show benefit: {}/ num= {}/ isTick= {}", BoostTypeName(type), number, isTick);
    entry->SetNumber(number);
    entry->SetTick(isTick);
    entry->SetTextTime(!isTick);
}

void UIBenefitShow::Close() {
    object().set_active(false);
}

void UIBenefitShow::Open() {
    object().set_active(true);
}

// Each type other than Gold shares entry 1. With one entry in the list, such a type gets null and
// Init returns before opening the badge.
BenefitShow* UIBenefitShow::GetBenefit(BoostType type) const {
    const size_t index = type == BoostType::Gold ? 0 : 1;
    return index < lstBenefitShow.size() ? lstBenefitShow[index].get() : nullptr;
}

}  // namespace gb
