#pragma once
// The rows of the mini-game popup, one a mode: its lock by playground level, today's games against the day's
// limit, the VIP note and the play button. Starting a game spends a turn, remembers the win's payout, picks one of
// the mode's level files at random and hands over to the level scene. The sea-god row is for VIP players only.

#include <string>

#include <glm/vec2.hpp>

#include "data/boost_type.h"
#include "ui/forms/form_base.h"

namespace gb {

class Text;
class Image;
class UIPlayGroundInformation;

namespace minigame {
// The mode's prefix of its level files ("Rainbow"); empty for a booster that is no mode.
std::string_view Prefix(BoostType mode);
// How many level files the mode has.
int Variants(BoostType mode);
// Today's (games started, limit) of the mode; the pair is saved as it stands.
glm::vec2 Turns(BoostType mode);
void SaveTurns(BoostType mode, glm::vec2 turns);
// Spends a turn and leaves for the level: the shared start of every row.
void Start(BoostType mode, int turnCurrent);
// The mode's information popup with the texts of the row.
void OpenInformation(UIPlayGroundInformation& popup, BoostType mode, const std::string& name, int levelUnlock);
}  // namespace minigame

class UIMiniGame : public FormBase {
public:
    static constexpr float kBarDelay = 1, kBarSeconds = 0.3f;

    int LevelUnlock = 1;
    std::string Name;
    BoostType Mode = BoostType::RainBow;
    Ref<Object> objLock, objBar, objPlayed, objVip;
    Ref<Text> txtName, txtLock, txtVip, txtNumber;
    Ref<Image> imgFillAmount;
    Ref<UIPlayGroundInformation> uiInformation;
    bool isLock = false;
    int playGroundLevel = 0;
    bool isVip = false;
    int turnLimit = 0, turnCurrent = 0;

    void Open() override;
    void Close() override;
    virtual void Init(int playGroundLevel, bool isVip, int turnLimit, int turnCurrent);
    void SetName();
    void SetTextLock();
    void SetUnlock();
    void SetVipNotification();
    void SetTurn();
    void SetPlayed();
    std::string_view GetMiniGameName() const { return minigame::Prefix(Mode); }
    virtual void _PlayClick();
    virtual void _InformationClick();

protected:
    void SetMiniGame();
};

class UIRainbowMiniGame : public UIMiniGame {
public:
    void _PlayClick() override;
    void _InformationClick() override;
};
class UISuperSwapMiniGame : public UIMiniGame {
public:
    void _PlayClick() override;
    void _InformationClick() override;
};
class UITelescopeMiniGame : public UIMiniGame {
public:
    void _PlayClick() override;
    void _InformationClick() override;
};

class UIGodseaMiniGame : public FormBase {
public:
    BoostType Mode = BoostType::Dragon;
    std::string Name;
    int LevelUnlock = 1;
    Ref<Object> objVipLock, objPlayed;
    Ref<UIPlayGroundInformation> uiInformation;
    bool isVip = false;
    int turnCurrent = 0, turnLimited = 0;

    void Open() override;
    void Close() override;
    virtual void Init(bool isVip, int turnCurrent, int turnLimited);
    virtual void _PlayClick();
    virtual void _InformationClick();
    void SetVip();
    void SetPlayed();
    void SetMiniGameMode();
};

}  // namespace gb
