/*
 * An entry shows its own state and reports taps to the parent UICostumes, which holds the choice.
 * A tap goes out through _OnClick and comes back as Init on the entries, called from
 * ResetSelectSkin.
 */
#include "map/costumes/hero_skin.h"

#include "data/download/game_managers.h"
#include "map/costumes/ui_costumes.h"
#include "platform/core/object.h"
#include "ui/kit/sounds.h"
#include "ui/kit/style.h"

namespace gb {

namespace {
bool available(HeroSkins skin) {
    auto managers = GameManagers::Instance();
    // Without the managers only the normal skin counts as owned.
    return managers ? managers->CheckHeroSkinActived(skin) : skin == HeroSkins::Normal;
}

}  // namespace

void HeroSkin::Open() {
    object().set_active(true);
    isOpened = true;
}

void HeroSkin::Close() {
    object().set_active(false);
    isOpened = false;
}

void HeroSkin::Init(bool selected) {
    isSelected = selected;
    isActived = available(skinType);
    if (selected && parent) {
        if (isActived)
            parent->SetTextCenter(strNotifiActive1, strNotifiActive2);
        else if (skinType == HeroSkins::Noel)
            parent->SetTextCenter(strNotifiNotActive1, strNotifiNotActive2);
        else
            parent->SetTextLeft(strNotifiNotActive1, strNotifiNotActive2);
    }
    Open();
    set_shown(objSelected, selected);
    set_shown(objPreview, !isActived);
    SetTick(selected && isActived);
}

void HeroSkin::SetTick(bool on) {
    set_shown(objTick, on);
}

void HeroSkin::_OnClick() {
    if (!parent) return;
    UICostumes& costumes = *parent;
    // Set before ResetSelectSkin, which compares each entry with it. A skin the player lacks is
    // still chosen here, and so previewed, but it is not saved.
    costumes.skinSelected = skinType;
    const bool have = available(skinType);
    // The Go button shows only for a missing skin other than Noel.
    costumes.SetButtonGo(skinType != HeroSkins::Noel && !have);
    if (have) {
        kit::play_sound(kit::style::kClick);
        costumes.SetOnTick(*this);
        if (auto managers = GameManagers::Instance()) managers->SetHeroSkin(skinType);
    } else {
        kit::play_sound(kit::style::kCancel);
    }
    costumes.ResetSelectSkin();
}

}  // namespace gb
