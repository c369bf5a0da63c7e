#include "ui/rewards/item_result.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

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
    if (txtNumber) txtNumber->set_text(std::move(text));
}

void ItemResult::ResetAnim() {
    if (myAnim) myAnim->restart(kPopIn);
}

}  // namespace gb
