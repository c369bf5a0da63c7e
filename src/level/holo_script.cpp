/*
 * Moves one item's gauge in answer to posted messages: FullItem and EmptyItem carry an item number
 * and act on the gauge whose ID matches, while HiddenItem and ShowBackItem dim or restore the
 * gauge whatever its ID. A change of charge starts a tween from the value on show, and its steps
 * go through UpdateFillAmount, which switches between the glow and the empty frame. The charge
 * itself lives in mainscript's itemfree, so that must be written before FullItem is posted.
 */
#include "level/holo_script.h"

#include <algorithm>

#include "boosters/tutorial_manager.h"
#include "daily/daily_challenge_main.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
constexpr float kDimFrame = 120.0f / 255, kDimFill = 150.0f / 255, kDimIcon = 0.6f;
constexpr int kFreeLevel = 7, kArthurLevel = 18, kMermewLevel = 15;

TutorialManager* tutorial() {
    auto* play = GamePlay::Instance.get();
    return play ? play->tutorialManager.get() : nullptr;
}
bool tutorial_running() {
    const auto* t = tutorial();
    return t && t->isHaveTutorial;
}
void next_step() {
    if (auto* t = tutorial()) t->ShowTutorial();
}

template <class T>
void set_alpha(const Ref<T>& graphic, float alpha) {
    if (!graphic) return;
    Color c = graphic->color();
    c.a = alpha;
    graphic->set_color(c);
}
// A message without the key reads as -1, which matches none of the item numbers 0 to 3.
bool mine(const Notification& n, const char* key, int id) {
    return n.get_int(key, -1) == id;
}
}  // namespace

void HoloScript::start() {
    if (imgFill) image = imgFill->get<Image>();
    Notifications::subscribe(*this, "FullItem", &HoloScript::FullItem);
    Notifications::subscribe(*this, "EmptyItem", &HoloScript::EmptyItem);
    Notifications::subscribe(*this, "HiddenItem", &HoloScript::HiddenItem);
    Notifications::subscribe(*this, "ShowBackItem", &HoloScript::ShowBackItem);
    if (VariableSystem::levelCurrent == kFreeLevel) set_shown(txtFree, true);
    if (std::ranges::find(lstInt, VariableSystem::levelCurrent) != lstInt.end()) set_shown(btnClickInTut, true);
    Notifications::subscribe(*this, "DisableBtClick", &HoloScript::DisableBtClick);
}

void HoloScript::TweenTo(float value) {
    // The running tween is stopped first, or two would write fillAmount in turn; the new one
    // starts from the value on show, so the gauge does not jump.
    m_fill.kill();
    m_fill = tween::value(object(), fillAmount, value, kFillSeconds, [this](float v) { UpdateFillAmount(v); },
                          {.ease = Ease::Linear});
}

void HoloScript::FullItem(const Notification& n) {
    if (!mine(n, "1", ID)) return;
    const auto* level = mainscript::Instance.get();
    // FullItem reports partial charges too: 0.4 in itemfree fills the gauge to 0.4 without the
    // glow.
    const float charge = level ? level->itemfree[static_cast<size_t>(ID)] : 0;
    if (!DailyChallengeMain::Instance && VariableSystem::levelCurrent == kArthurLevel && charge >= 1 &&
        tutorial_running())
        next_step();
    TweenTo(charge);
}

void HoloScript::UpdateFillAmount(float amount) {
    fillAmount = amount;
    // A charge above 1 keeps its value in fillAmount, but the image stops at 1, so 1.3 looks the
    // same as 1.
    if (image) image->set_fill_amount(std::min(amount, 1.0f));
    const bool full = amount >= 1;
    set_shown(Light, full);
    set_shown(image, !full);
    set_shown(day, !full);
    set_shown(rong, !full);
    // Once set, the flag turns later refills away, so emptying and filling the gauge again does
    // not advance the tutorial twice.
    if (!full || flag) return;
    flag = true;
    const int level = VariableSystem::levelCurrent;
    if (level == 5 || level == 8 || (level == kMermewLevel && tutorial_running())) next_step();
}

void HoloScript::EmptyItem(const Notification& n) {
    if (!mine(n, "UsedItem", ID)) return;
    // The glow goes at once; left to the tween it would stay until the first step below 1.
    set_shown(Light, false);
    set_shown(day, true);
    set_shown(rong, true);
    if (image) image->set_color(Color::white());
    if (auto* level = mainscript::Instance.get()) level->itemfree[static_cast<size_t>(ID)] = 0;
    TweenTo(0);
}

void HoloScript::HiddenItem() {
    set_alpha(day, kDimFrame);
    set_alpha(rong, kDimFill);
    set_alpha(image, kDimFill);
    if (txtFree && txtFree->object().active_self()) set_alpha(txtFree, kDimFill);
    set_alpha(skeletonGraphic, kDimIcon);
    set_alpha(imgIcon, kDimIcon);
    if (btnClick) btnClick->set_interactable(false);
}

void HoloScript::ShowBackItem() {
    set_alpha(day, 1);
    set_alpha(rong, 1);
    set_alpha(image, 1);
    set_alpha(txtFree, 1);
    set_alpha(skeletonGraphic, 1);
    set_alpha(imgIcon, 1);
    if (btnClick) btnClick->set_interactable(true);
}

void HoloScript::DisableBtClick(const Notification& n) {
    if (mine(n, "DisableBtClick", ID)) set_shown(btnClickInTut, false);
}

}  // namespace gb
