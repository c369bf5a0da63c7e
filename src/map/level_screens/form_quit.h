#pragma once
// The confirmation after the first shot: quitting leaves the level for the map with its life lost, resuming goes
// back to play. The quit sequence runs once per screen.

#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class FormQuit : public FormBase {
public:
    static constexpr float kAdvertHideDelay = 0.2f;

    bool isShowingAds = false;

    void Open() override;
    void Close() override;
    void OnClickQuit();
    void OnClickResume();

private:
    Routine IEQuit();
};

}  // namespace gb
