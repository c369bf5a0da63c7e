#pragma once
// Keeps a label on the player's coins, whoever changes them: the top bar's counter after a purchase or a refill.

#include "platform/core/component.h"

namespace gb {

class Text;

class CoinBalanceLabel : public Component {
public:
    Ref<Text> label;

protected:
    void update() override;

private:
    int m_shown = -1;
};

}  // namespace gb
