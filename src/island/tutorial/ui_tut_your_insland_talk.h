#pragma once
// The first island visit, told by the guide: three opening lines, then the lighthouse is built (it tells the
// tutorial), its first coins come in a few seconds and are harvested, the island is toured and the way back is
// shown. Texts are typed letter by letter; starting a text stops the one still being typed. Only the flag that
// the building step is done is saved, by the lighthouse.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"

namespace gb {

class Text;
class Image;
class Canvas;
class Renderer;

class UITutYourInslandTalk : public FormBase {
public:
    static constexpr int kLiftedOrder = 12, kRestingOrder = 2;
    static constexpr float kTourAdvance = 2.2f;
    static inline Ref<UITutYourInslandTalk> instance;

    bool isRunning = false, isDone = false;
    std::vector<std::string> lstStrTalk, lstStrTalk2, lstTalk3;
    float runTextRate = 0.03f;
    Ref<Object> popupTalk, popupMainTut, popupTalk3;  // each with its "Open" tween
    Ref<Text> txtDes, txtDesTut, txtTalk3;
    Ref<Object> btnNext, btnNextMain, btnNextTalk3;
    int indexTalk = 0;
    int indexTut = 0;
    Ref<Canvas> canvasLightHouse;
    std::vector<Ref<Renderer>> lighthouseRenderers;  // lifted with its canvas
    int lighthouseRestingOrder = 0;
    Ref<Object> objHandBenefit;
    Ref<Object> btnGoMap;
    Ref<Image> imgBella, imgBackground;
    SpriteRef sprBella2;
    Ref<Object> objHand1, objHand2, objHandBtnBack;
    // Where the camera looks while the lighthouse is built, and when the island is toured.
    glm::vec3 lighthouseView{5.348f, -1, 0}, tourView{0, 0, 0};

    int IndexTut() const { return indexTut; }
    void Open() override;
    void Close() override;
    virtual void RunText(std::string text, Ref<Text> field);
    void _OnClickNext();
    void CheckLayerGoMap();
    void OnDoneTimerUpgrade();
    void OnShowIndex2TutMain();

protected:
    void awake() override;
    void on_destroy() override;

private:
    void Step();
    void LiftLighthouse(bool lifted);
    void LiftBackButton();
    void SetBackground(float alpha);
    Routine IERunText(std::string text, Ref<Text> field);
    Routine IEAutoNext(float delay);
    Routine IEShowMain();
    RoutineHandle m_typing;
};

}  // namespace gb
