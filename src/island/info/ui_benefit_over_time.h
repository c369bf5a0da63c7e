#pragma once
// The information popups: a producing building's levels, each with its star cost and what a free and a VIP
// player store and earn at that level; and a mini-game mode's payout, daily games, playground level and VIP gain.
// They only display what their callers give them.

#include <string>
#include <vector>

#include "island/island_data.h"
#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"
#include "ui/localization/key.h"

namespace gb {

class Text;
class Image;
class TweenSet;

class BenefitInformation : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> txtShow;

    virtual void Init(SpriteRef icon, std::string text);
    void SetIcon(SpriteRef icon);
    void SetTextShow(std::string text);
};

class PopupInformation : public Component {
public:
    std::vector<Ref<BenefitInformation>> lstStorage, lstBenefitOverTime;
    virtual void SetBenefit(int id, const SpriteRef& icon, const std::string& storage,
                            const std::string& benefitOverTime);
};
class FreePopupInformation : public PopupInformation {};
class VIPPopupInformation : public PopupInformation {};

struct BoosterShow {
    BoostType Type = BoostType::Gold;
    SpriteRef Icon;
};

class UIBenefitOverTimeLevel : public Component {
public:
    Ref<Text> txtName, txtStarUpgrade;
    Ref<FreePopupInformation> uiFree;
    Ref<VIPPopupInformation> uiVIP;
    std::vector<BoosterShow> lstBoosterShow;
    UserBenefitOverTime freeUser, vipUser;

    virtual void Init(const std::string& name, int starUpgrade, UserBenefitOverTime free, UserBenefitOverTime vip);
    void SetFreeUser();
    void SetVipUser();
    void SetName(const std::string& name);
    void SetStarUpgrade(int star);
    SpriteRef GetIconBenefit(BoostType type) const;
};

class UIBenefitOverTime : public FormBase {
public:
    Ref<TweenSet> popup;  // "Open" and "Close"; the end of "Close" hides the popup
    Ref<Object> rectTransformContent;
    std::vector<Ref<UIBenefitOverTimeLevel>> lstLevel;
    std::vector<BenefitOverTimeLevel> Normals, Vips;

    void Open() override;
    void Close() override;
    virtual void Init(std::vector<BenefitOverTimeLevel> normals, std::vector<BenefitOverTimeLevel> vips);
    void ResetContent();
    virtual void SetAllLevel();
    virtual std::string GetName(int level);
    virtual void _CloseClick();

protected:
    // The building's name and its cost to reach a level.
    virtual Key BuildingName() const = 0;
    virtual int StarUpgrade(int level) const = 0;
    // The texts of one gift; the castle shows its first gift in minutes.
    virtual BenefitOverTimePopup Describe(const BenefitOverTimeSimple& gift, size_t index) const;
};

class UILighthouseInformation : public UIBenefitOverTime {
protected:
    Key BuildingName() const override { return Key::Lighthouse; }
    int StarUpgrade(int level) const override;
};
class UIGoldmineInformation : public UIBenefitOverTime {
protected:
    Key BuildingName() const override { return Key::Goldmine; }
    int StarUpgrade(int level) const override;
};
class UIForestInformation : public UIBenefitOverTime {
protected:
    Key BuildingName() const override { return Key::Forest; }
    int StarUpgrade(int level) const override;
};
class UICastleInformation : public UIBenefitOverTime {
protected:
    Key BuildingName() const override { return Key::Castle; }
    int StarUpgrade(int level) const override;
    BenefitOverTimePopup Describe(const BenefitOverTimeSimple& gift, size_t index) const override;
};

// "+5/2 Hours": a gift's production per period.
std::string BenefitText(const BenefitOverTimeSimple& gift);

class UIPlayGroundInformation : public FormBase {
public:
    Ref<TweenSet> popup;
    std::vector<Ref<Object>> lstIcon;         // GodSea, Rainbow, Telescope, SuperSwap, random
    std::vector<Ref<Object>> lstLevelUnlock;  // the playground at each level
    Ref<Text> txtName, txtGift, txtDaily, txtLevelUnlock, txtVip;
    std::string strName, strGift, strDaily, strUnlock, strVip;
    int level = 0;
    BoostType boosterType = BoostType::None;

    void Open() override;
    void Close() override;
    virtual void Init(std::string name, int level, BoostType boosterType, std::string gift, std::string daily,
                      std::string unlock, std::string vip);
    virtual void _CloseClick();
};

}  // namespace gb
