/*
 * Passes one fixed item number to the shop hub, if one exists.
 */
#include "ui/developer/legacy/test_sub.h"

#include "shop/hx_interface.h"

namespace gb {

void TestSub::BuySub() {
    if (Ref<HX_Interface> hub = HX_Interface::Current) hub->PurchaseItem(kSubscriptionItem);
}

}  // namespace gb
