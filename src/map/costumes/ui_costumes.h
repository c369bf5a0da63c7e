#pragma once
// The costumes popup: the hero's skins as entries, a preview of the chosen one, and the choice saved when the
// player has that skin. It comes in with its "On" motion and goes when its "Off" motion has finished.

#include <string>
#include <vector>

#include "data/design/hero_skins.h"
#include "ui/forms/form_base.h"

namespace gb {

class HeroAnimation;
class HeroSkin;
class Text;
class TweenSet;

class UICostumes : public FormBase {
public:
    std::vector<Ref<HeroSkin>> lstHeroSkin;
    Ref<Text> txtBarCenter, txtBarLeft;
    Ref<Object> btnGo;
    Ref<HeroAnimation> heroAnimation;
    Ref<TweenSet> popup;
    Ref<Object> iconWarning;
    HeroSkins skinSelected = HeroSkins::Normal;

    void Open() override;
    void Close() override;
    virtual void Init();
    virtual void ResetSelectSkin();
    virtual void SetOnTick(HeroSkin& worn);
    virtual void SetButtonGo(bool shown);
    virtual void SetTextCenter(const std::string& line1, const std::string& line2);
    virtual void SetTextLeft(const std::string& line1, const std::string& line2);
    virtual void SetAnimOpenPopup();
    virtual void SetAnimClosePopup();
    virtual void _CloseClick();
    virtual void _GoClick();
    virtual void _OpenClick();
};

}  // namespace gb
