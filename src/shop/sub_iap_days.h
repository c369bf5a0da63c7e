#pragma once
// The coin subscription's two saved days, as whole OLE Automation day numbers (days since 30 December 1899):
// "keyDayStartSubIAP", the day of the last purchase or claim, and "keyDayEndSubIAP", the last day a claim is possible.

#include "platform/system/date_time.h"

namespace gb::sub_iap {

int OleDay(LocalTime time);
// Today by the game's clock.
int Today();
// A purchase today: while the subscription runs its end moves `days` on from the old end, so that no paid day is
// lost; after it has run out (or before any) the end is today + days. The start becomes today.
void SavePurchase(int today, int days);
// Whether a claim is due today: bought once, not over, and not yet claimed or bought today.
bool ClaimDue(int today);

}  // namespace gb::sub_iap
