/*
 * Shows one pack's face and starts its countdown. The special face picks its gift picture from the
 * pack kind first, then goes through the same Init as the others.
 */
#include "shop/ui_pack_face.h"

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
constexpr int kFirstSpecial = static_cast<int>(PACK::RainbowSpecial);
constexpr int kLastSpecial = static_cast<int>(PACK::ThreeBallShowSpecial);
}  // namespace

void UIPackFace::Init(float timeInit) {
    Open();
    if (!countDown) return;
    // A type without a key leaves the countdown's key name as it was.
    if (const auto key = VariableSystem::GetKeyCountDownTimePack(type)) countDown->SetKeyName(0, *key);
    countDown->SetInitTime(0, timeInit, Times::None);
    countDown->Init(true);
}

void UIPackFace::Open() {
    object().set_active(true);
}

void UIPackFace::Close() {
    object().set_active(false);
}

void UISpecialGift::Init(PACK pack, float timeInit) {
    type = pack;
    const int kind = static_cast<int>(pack);
    // The kind's distance from RainbowSpecial is its place in Gifts: two kinds later gives index
    // 2. A kind outside the range keeps the earlier index.
    if (kind >= kFirstSpecial && kind <= kLastSpecial) index = kind - kFirstSpecial;
    OpenPack();
    UIPackFace::Init(timeInit);
}

void UISpecialGift::OpenPack() {
    if (index < 0 || static_cast<size_t>(index) >= Gifts.size()) return;
    for (size_t i = 0; i < Gifts.size(); ++i)
        if (Gifts[i]) Gifts[i]->set_active(static_cast<int>(i) == index);
}

}  // namespace gb
