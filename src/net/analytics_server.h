#pragma once
// The player's analytics profile in the current scene: coin totals kept under "keyCoinsCollect" and "keyCoinsSpend".

#include "platform/core/component.h"
#include "platform/prefs/prefs.h"

namespace gb {

class AnalyticsServer : public Component {
public:
    // TODO: analytics fills this in.
    static inline Ref<AnalyticsServer> instance;
    // Days on which the game started while signed in, copied from "KeyDaysActivity".
    // TODO: analytics fills this in.
    int daysActivity = 0;

    int CoinsCollect() const { return m_coinsCollect; }
    void CoinsCollect(int value) {
        m_coinsCollect = value;
        Prefs::set_int("keyCoinsCollect", value);
    }
    int CoinsSpend() const { return m_coinsSpend; }
    void CoinsSpend(int value) {
        m_coinsSpend = value;
        Prefs::set_int("keyCoinsSpend", value);
    }

private:
    int m_coinsCollect = Prefs::get_int("keyCoinsCollect");
    int m_coinsSpend = Prefs::get_int("keyCoinsSpend");
};

}  // namespace gb
