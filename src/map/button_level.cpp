/*
 * Keeps a level button's number, lock state and stars in step with its view objects. The level is
 * read from the object's name in awake, and both the number text and the tap use it afterwards.
 * The view references are optional and checked before use, so a button may lack some of these
 * parts.
 */
#include "map/button_level.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "map/animation_button_level.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gb {

void ButtonLevel::awake() {
    const std::string& name = object().name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The whole name must parse as an int: "12" gives 12, while an empty name, "12a" or a number
    // too large for an int throws.
    if (error != std::errc() || end != name.data() + name.size())
        throw std::runtime_error("a level button must be named by its level number, not \"" + name + "\"");
}

void ButtonLevel::Open() {
    // With isChangeImage set but no imgBtn, the number is shown instead.
    if (isChangeImage && imgBtn)
        imgBtn->set_active(true);
    else if (txtLevel)
        txtLevel->object().set_active(true);
    isOpen = true;
    SetTextLevel();
    if (button) button->set_interactable(true);
}

void ButtonLevel::Close() {
    if (imgBtn) imgBtn->set_active(false);
    if (txtLevel) txtLevel->object().set_active(false);
    isOpen = false;
    // A locked level does not answer taps.
    if (button) button->set_interactable(false);
}

void ButtonLevel::SetTextLevel() {
    if (txtLevel) txtLevel->set_text(std::to_string(level));
}

void ButtonLevel::SetOpenLevel(int stars) {
    if (objStarOn) objStarOn->set_active(true);
    // Only 1 and 2 light fewer stars; any other value, 0 included, lights all three.
    const int lit = (stars == 1 || stars == 2) ? stars : 3;
    for (int i = 0; i < 3; ++i)
        if (lstStarOn[i]) lstStarOn[i]->set_active(i < lit);
    // The child is resized only for one or two stars; with three it keeps the size it had.
    if (lit < 3 && lstStarOn[0] && lstStarOn[0]->child_count() > 0)
        if (auto* rect = lstStarOn[0]->child(0).get<RectTransform>())
            rect->set_size({kSmallStarChild, kSmallStarChild});
}

void ButtonLevel::Click() {
    auto& map = MapController::instance;
    // While the arrival's conversation is due or open, a level's popup would open under it.
    if (map && map->formPopupPlay && !map->IsSaidPopupOpened()) map->formPopupPlay->LoadDataLevel(level);
}

void ButtonLevel::SetAnimLock() {
    if (myAnim) myAnim->SetIdleLock();
}
void ButtonLevel::SetAnimCompleted() {
    if (myAnim) myAnim->SetIdleCompleted();
}
void ButtonLevel::SetAnimCurrent() {
    if (myAnim) myAnim->SetIdleCurrent();
}
void ButtonLevel::DoResetAnimCurrent() {
    if (myAnim) myAnim->DoResetIdleCurrent();
}
void ButtonLevel::SetAnimNewOpen() {
    if (myAnim) myAnim->SetNewOpen();
}

}  // namespace gb
