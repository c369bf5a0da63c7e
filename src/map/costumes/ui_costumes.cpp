/*
 * Holds the choice in skinSelected and pushes it outwards: ResetSelectSkin dresses the preview
 * hero and calls Init on the entries, and the chosen entry calls back to set the notice. Init
 * reloads the choice from the saved skin on each opening, so a skin that was only previewed last
 * time is forgotten.
 */
#include "map/costumes/ui_costumes.h"

#include "data/download/game_managers.h"
#include "map/costumes/hero_animation.h"
#include "map/costumes/hero_skin.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "ui/kit/sounds.h"
#include "ui/kit/style.h"

namespace gb {

namespace {
void show_notice(const Ref<Text>& shown, const Ref<Text>& hidden, const std::string& line1, const std::string& line2) {
    // The two texts take turns; the other one is hidden even when `shown` is missing.
    if (hidden) hidden->object().set_active(false);
    if (!shown) return;
    shown->object().set_active(true);
    shown->set_text(line1 + "\n" + line2);
}
}  // namespace

void UICostumes::Open() {
    FormBase::Open();
    SetAnimOpenPopup();
}

void UICostumes::Close() {
    object().set_active(false);
    isOpened = false;
}

void UICostumes::_OpenClick() {
    Init();
}

void UICostumes::Init() {
    Open();
    auto managers = GameManagers::Instance();
    const bool warn = managers && managers->isShowIconCostumes;
    // Cleared as it is read, so the warning shows on this opening and not on the next unless
    // something sets it again.
    if (warn) managers->isShowIconCostumes = false;
    if (iconWarning) iconWarning->set_active(warn);
    skinSelected = managers ? managers->GetHeroSkin() : HeroSkins::Normal;
    SetButtonGo(false);
    ResetSelectSkin();
}

void UICostumes::ResetSelectSkin() {
    // With no entries the preview hero is left alone too.
    if (lstHeroSkin.empty()) return;
    if (heroAnimation) {
        heroAnimation->SetHeroSkin(skinSelected);
        heroAnimation->SetIdle();
    }
    for (const Ref<HeroSkin>& entry : lstHeroSkin)
        if (entry) entry->Init(entry->skinType == skinSelected);
}

void UICostumes::SetOnTick(HeroSkin& worn) {
    // Entries are compared by address, so `worn` gets the tick and the others lose it.
    for (const Ref<HeroSkin>& entry : lstHeroSkin)
        if (entry) entry->SetTick(entry.get() == &worn);
}

void UICostumes::SetButtonGo(bool shown) {
    if (btnGo) btnGo->set_active(shown);
}

void UICostumes::SetTextCenter(const std::string& line1, const std::string& line2) {
    show_notice(txtBarCenter, txtBarLeft, line1, line2);
}

void UICostumes::SetTextLeft(const std::string& line1, const std::string& line2) {
    show_notice(txtBarLeft, txtBarCenter, line1, line2);
}

void UICostumes::SetAnimOpenPopup() {
    if (popup) popup->restart("On");
}

void UICostumes::SetAnimClosePopup() {
    // With a motion set this only starts "Off", and closing is not done here; without one the
    // popup closes at once.
    if (popup)
        popup->restart("Off");
    else
        Close();
}

void UICostumes::_CloseClick() {
    kit::play_sound(kit::style::kClick);
    SetAnimClosePopup();
}

void UICostumes::_GoClick() {
    kit::play_sound(kit::style::kClick);
    SetAnimClosePopup();
}

}  // namespace gb
