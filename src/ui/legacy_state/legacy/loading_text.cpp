/*
 * Shows the current fill and only then advances, so calls from 0 give 0, 0.33, 0.66, 1 and 0
 * again.
 */
#include "ui/legacy_state/legacy/loading_text.h"

#include <array>

#include "platform/ui/image.h"

namespace gb {

namespace {
constexpr std::array<float, 4> kFills = {0, 0.33f, 0.66f, 1};
}

void LoadingText::on_enable() {
    cancel_all_calls();
}

void LoadingText::loadingplay() {
    if (imgDots) imgDots->set_fill_amount(kFills[static_cast<size_t>(numdot) % kFills.size()]);
    numdot = (numdot + 1) % static_cast<int>(kFills.size());
}

}  // namespace gb
