#pragma once
// The buttons that open the game's page in the social network's app (choose non-zero) or on the web (0); the
// page id is the setting "deep_links.page_id". No screen of this version has them.

#include "platform/core/component.h"

namespace gb {

class likepage : public Component {
public:
    void JoinPage(int choose);
};

// A label that shows a score kept under older saved keys ("Score" + the saved "OpenLevel").
class Offlineleadboard : public Component {
public:
    Ref<Object> label;

protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace gb
