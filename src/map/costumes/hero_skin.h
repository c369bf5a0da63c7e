#pragma once
// One skin of the costumes screen: its frame while chosen, a tick while worn, a preview-only mark while the player
// does not have it, and the two-line notices for either case.

#include <string>

#include "data/design/hero_skins.h"
#include "ui/forms/form_base.h"

namespace gb {

class UICostumes;

class HeroSkin : public FormBase {
public:
    HeroSkins skinType = HeroSkins::Normal;
    Ref<UICostumes> parent;
    Ref<Object> objSelected, objTick, objPreview;
    std::string strNotifiActive1, strNotifiActive2, strNotifiNotActive1, strNotifiNotActive2;
    bool isSelected = false;
    bool isActived = false;

    void Open() override;
    void Close() override;
    virtual void Init(bool selected);
    virtual void SetTick(bool on);
    virtual void _OnClick();
};

}  // namespace gb
