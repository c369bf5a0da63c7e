#include "ui/rewards/item_result.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
// The words that granting screens write into a line, shown in the player's language; counts and durations are
// shown as written.
struct RewardWord {
    std::string_view written;
    Key text;
};
constexpr RewardWord kRewardWords[] = {{"Remove Ads", Key::RemoveAds}, {"BONUS", Key::Bonus}};

std::string shown(std::string text) {
    if (!LocalizationManager::instance) return text;
    for (const RewardWord& word : kRewardWords)
        if (text == word.written) return LocalizationManager::instance->GetLocalizedValue(word.text);
    return text;
}
}  // namespace

void ItemResult::Init(std::string text) {
    Open();
    SetTextNumber(std::move(text));
    ResetAnim();
}

void ItemResult::Open() {
    object().set_active(true);
}

void ItemResult::Close() {
    object().set_active(false);
}

void ItemResult::SetTextNumber(std::string text) {
    if (txtNumber) txtNumber->set_text(shown(std::move(text)));
}

void ItemResult::ResetAnim() {
    if (myAnim) myAnim->restart(kPopIn);
}

}  // namespace gb
