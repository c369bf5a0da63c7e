#pragma once
// The popup that asks for a network connection. It has no dim fade or controller of the base: Open and Close only
// show and hide it, and its motion is the tween set's "Open" and "Close"; the end of "Close" calls Close.

#include <string>

#include "ui/forms/form_base.h"

namespace gb {

class Text;
class TweenSet;

class UIInternetDisconnect : public FormBase {
public:
    Ref<TweenSet> popup;
    Ref<Text> txtDescription;

    void Open() override;
    void Close() override;
    // Shows the popup with the given (already localized) text.
    virtual void Init(std::string description);
    virtual void _OKClick();
};

}  // namespace gb
