#pragma once
// The daily claim of the coin subscription, opened by the menu while a claim is due: the days left, the coins still
// to come, and the claim button. The claim pays once a day; its reward popup is the menu's own, since this form is
// gone 0.6 s after the claim.

#include <string>

#include "ui/forms/form_base.h"

namespace gb {

class Result_Pop;
class Text;

class FormSubIAP : public FormBase {
public:
    Ref<Text> txtDayLeft, txtCoins;
    Ref<Result_Pop> iapResult;

    // Opens with the days-left text ("Done" on the last day) and the coins text.
    virtual void Open(const std::string& daysLeft, const std::string& coins);
    using FormBase::Open;
    void SetTextDayLeft(const std::string& str);
    void SetTextCoin(const std::string& str);
    // The claim: nothing when today's claim is made (or the subscription was bought today).
    void OnGet();
};

}  // namespace gb
