/*
 * Moves the seasonal pack screen: a carousel that shows one child at a time, a delayed check that
 * removes bought packs from it, a pointing hand and an outfit preview driven by trigger contacts.
 * The bought packs are known from preferences alone, and their entries are found by object name.
 * The preview works with NoelPackManager, whose extra objects it shows at the first touch and
 * hides again once the outfit has changed.
 */
#include "shop/legacy/seasonal_screens.h"

#include <array>

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "shop/legacy/older_packs.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr float kEffectSeconds = 0.8f;
constexpr float kEffectDelay = 0.4f;
constexpr glm::vec2 kEffectAt{0, -1.5f};

// Removes the carousel's child of this name, when there is one.
void remove_named(Object& list, std::string_view name) {
    for (Object* child : list.children())
        if (child->name() == name) Object::destroy(*child);
}
}  // namespace

size_t ScrollSnap::Screens() const {
    return object().child_count();
}

// An index out of range leaves everything as it is, so NextScreen on the last screen stays there.
// Otherwise exactly one child is left active.
void ScrollSnap::GoToScreen(int screen) {
    if (screen < 0 || static_cast<size_t>(screen) >= Screens()) return;
    CurrentScreen = screen;
    for (size_t i = 0; i < Screens(); ++i) object().child(i).set_active(static_cast<int>(i) == screen);
}

void ScrollSnap::NextScreen() {
    GoToScreen(CurrentScreen + 1);
}

// Each flag chooses a kind of pack to check, and with both off nothing is scheduled. CheckPackNoel
// does the seasonal check regardless of its flag.
void ControlScrollRect::CheckPack() {
    if (isCheckPackNormal) after(kCheckDelay, &ControlScrollRect::RemoveNormal);
    if (isCheckPackNoel) after(kCheckDelay, &ControlScrollRect::RemoveNoel);
}

void ControlScrollRect::CheckPackNoel() {
    after(kCheckDelay, &ControlScrollRect::RemoveNoel);
}

// A saved key is enough here, whatever its value. The position in kNames is the key's number, so
// "GreatPack" goes with "special_1".
void ControlScrollRect::RemoveNormal() {
    if (!scrollSnap) return;
    constexpr std::array<std::string_view, 4> kNames{"StarterPack", "GreatPack", "SuperPack", "UltraPack"};
    for (size_t i = 0; i < kNames.size(); ++i)
        if (Prefs::has("special_" + std::to_string(i))) remove_named(scrollSnap->object(), kNames[i]);
}

// The number beside each name is the key's index, one less than the number in the name. Any value
// above 0 counts as bought, which covers both the 1 saved for an outfit and the day number saved
// for pack 7.
void ControlScrollRect::RemoveNoel() {
    if (!scrollSnap) return;
    constexpr std::array<std::pair<std::string_view, int>, 5> kNames{
        {{"PackNoel1", 0}, {"PackNoel2", 1}, {"PackNoel3", 2}, {"PackNoel4", 3}, {"PackNoel8", 7}}};
    for (const auto& [name, index] : kNames)
        if (Prefs::get_int(std::string(GlobalData::keyBuyNoelPack) + std::to_string(index)) > 0)
            remove_named(scrollSnap->object(), name);
}

void ControlScrollRect::RemoveItem(int idPack) {
    if (idPack < 0 || static_cast<size_t>(idPack) >= lstObj.size() || !lstObj[static_cast<size_t>(idPack)]) return;
    Object::destroy(*lstObj[static_cast<size_t>(idPack)]);
}

// count is raised before use, so from 0 the first call picks character 1, then 2, 3 and 0.
void HudNoelPackControl::ActiveAction() {
    count = (count + 1) % 4;
    ChangeItem(count);
}

// With index 2 the third picture takes its active sprite and each other picture the off sprite of
// its own position. A position without a sprite keeps its present picture.
void HudNoelPackControl::ChangeItem(int index) {
    const auto at = static_cast<size_t>(index);
    if (transHand && at < lstPos.size()) transHand->set_local_position(lstPos[at]);
    for (size_t i = 0; i < lstImgChar.size(); ++i) {
        if (!lstImgChar[i]) continue;
        const std::vector<SpriteRef>& sprites = i == at ? sprsActive : sprsOff;
        const size_t pick = i == at ? at : i;
        if (pick < sprites.size()) lstImgChar[i]->sprite = sprites[pick];
    }
}

void EffectPackNoel::ChangeStt(bool isActive) {
    if (NoelPackManager::instance && isActive) NoelPackManager::instance->TurnObjHide(false);
    if (sttAnimation.size() >= 2) {
        set_shown(sttAnimation[0], !isActive);
        set_shown(sttAnimation[1], isActive);
    }
    for (const Ref<Object>& item : lstItems) set_shown(item, !isActive);
}

void EffectPackNoel::on_trigger_enter(const Contact& contact) {
    if (!contact.other_object || contact.other_object->tag() != kFashionTag) return;
    isShowEff = true;
    if (NoelPackManager::instance) NoelPackManager::instance->TurnObjHide(true);
    // The plain state stays for 0.6 seconds after the touch: 0.4 of kEffectDelay and then the 0.2
    // passed here.
    start_routine(IEChange(0.2f, true));
}

void EffectPackNoel::on_trigger_exit(const Contact& contact) {
    if (!contact.other_object || contact.other_object->tag() != kFashionTag || !object().active_in_hierarchy()) return;
    start_routine(IEChange(0.2f, false));
}

// Dressing waits, starts the sparkle and then changes the state; undressing waits a frame and the
// given time, without sparkle or sound.
Routine EffectPackNoel::IEChange(float time, bool isActive) {
    if (isActive) {
        co_await seconds(kEffectDelay);
        if (objEff && posInsEff) {
            // The sparkle hangs from the anchor, just under the dressed hero.
            objEff->set_parent(posInsEff.get());
            objEff->set_position(kEffectAt);
            objEff->set_local_scale(1);
            objEff->set_active(true);
            // The callback holds its own reference and tests it again, as the effect may be gone
            // 0.8 seconds later. The routine doesn't wait for it, so the outfit changes while the
            // sparkle still shows.
            after(kEffectSeconds, [effect = objEff] {
                if (effect) effect->set_active(false);
            });
        }
        if (VariableSystem::isSound && SoundBase::Instance)
            SoundBase::Instance->PlaySound(SoundBase::Instance->audioYeah);
    } else {
        co_await next_frame();
    }
    co_await seconds(time);
    ChangeStt(isActive);
}

}  // namespace gb
