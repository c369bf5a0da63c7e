/*
 * Polls the coin balance and rewrites the label only on a change; starting from -1, a balance of 0
 * is written too.
 */
#include "shop/views/coin_balance_label.h"

#include <string>

#include "data/variable_system.h"
#include "platform/ui/text.h"

namespace gb {

void CoinBalanceLabel::update() {
    const int coins = VariableSystem::Coins();
    if (!label || coins == m_shown) return;
    m_shown = coins;
    label->set_text(std::to_string(coins));
}

}  // namespace gb
