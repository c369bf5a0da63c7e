#pragma once
// The seasonal pack screen's moving parts: the snap-scroll carousel of packs that drops the bought ones, the hand
// that points at each character in turn, and the outfit preview that dresses the hero while a fashion item touches
// it. No current scene holds them.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/physics/contact.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;

// A horizontal list that rests on one screen at a time.
class ScrollSnap : public Component {
public:
    int StartingScreen = 0;
    int CurrentScreen = 0;

    void GoToScreen(int screen);
    void NextScreen();
    size_t Screens() const;
};

class ControlScrollRect : public Component {
public:
    static constexpr float kCheckDelay = 0.4f;

    Ref<ScrollSnap> scrollSnap;
    std::vector<Ref<Object>> lstObj;
    bool isCheckPackNoel = false, isCheckPackNormal = false;

    void CheckPack();
    void CheckPackNoel();
    void RemoveItem(int idPack);
    void OnPre() {}

protected:
    void on_enable() override { CheckPack(); }

private:
    void RemoveNormal();
    void RemoveNoel();
};

class HudNoelPackControl : public Component {
public:
    std::vector<Ref<Image>> lstImgChar;
    std::vector<SpriteRef> sprsActive, sprsOff;
    Ref<Object> transHand;
    std::vector<glm::vec2> lstPos;
    int count = 0;

    void ActiveAction();
    void ChangeItem(int index);

protected:
    void start() override { repeat(0.3f, 1.0f, &HudNoelPackControl::ActiveAction); }
};

class EffectPackNoel : public Component, public ContactListener {
public:
    static constexpr std::string_view kFashionTag = "checkChangeFashion";

    std::vector<Ref<Object>> sttAnimation;  // the plain and the dressed state
    std::vector<Ref<Object>> lstItems;      // shown in the plain state
    Ref<Object> objEff;                     // shown at posInsEff for a moment as the outfit changes
    Ref<Object> posInsEff;
    bool isShowEff = false;

    void ChangeStt(bool isActive);
    void on_trigger_enter(const Contact& contact) override;
    void on_trigger_exit(const Contact& contact) override;

private:
    Routine IEChange(float time, bool isActive);
};

}  // namespace gb
