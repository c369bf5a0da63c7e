#pragma once
// The VIP weekly offer: the benefits, the weekly price from the store and the buy button (item 34), and the links to
// the terms and the privacy policy. While the store works its own `loading` cover blocks the screen; the purchase's
// end hides it again, bought or not (HideLoading, called by the hub's failure and by Close).

#include <string>

#include "ui/forms/form_base.h"

namespace gb {

class Button;
class Text;
class TweenSet;

class UISubcription : public FormBase {
public:
    static constexpr int kVipItem = 34;

    std::string subID = "vq.vipweekly";
    Ref<TweenSet> popup;  // "Open" and "Close"; the end of "Close" calls Close
    Ref<Object> loading;
    Ref<Button> btnSub;
    Ref<Text> txtPrice;

    virtual void Init();
    void Open() override;
    void Close() override;
    void _SubClick();
    void _CloseClick();
    void _TermsOfServiceClick();
    void _PrivacyPolicyClick();
    void SetTextPrice();
    void SetButtonSub(bool active);
    void HideLoading();
};

}  // namespace gb
