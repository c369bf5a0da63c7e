#pragma once
// Notices of the older interface: the banner that slides down when an achievement or a daily mission is done, and
// the rank change after a leaderboard update.

#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace gb {

class Image;
class RectTransform;
class Text;
class popupcontroller;

class PopupNotify : public Component {
public:
    static inline Ref<PopupNotify> instance;
    static constexpr glm::vec2 kShownAt{3, 536}, kHiddenAt{3, 899};
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kShownSeconds = 4;

    int id = 0;  // 0: a daily mission
    Ref<Text> txtTitle, txtDes;
    Ref<RectTransform> rectMove;

    void ShowNotify();

protected:
    void awake() override;

private:
    void SlideIn();
    void SlideOut();
    void SlideTo(glm::vec2 at);
};

class NotifyRank : public Component {
public:
    static inline Ref<NotifyRank> instance;

    Ref<Text> txtYourRank, txtOldRank;
    int rankData = 0, rankCurrent = 0;
    Ref<Image> imgLight;
    Ref<Object> imgArrowUp, imgArrowDown, txtNew, txtTitleUp, txtTitleDown, objEffect, btnOk;
    Ref<popupcontroller> popUpController;

    void GoLb();
    void RankUp();
    void RankDown();

protected:
    void awake() override;
};

}  // namespace gb
