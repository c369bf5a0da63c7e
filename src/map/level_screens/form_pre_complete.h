#pragma once
// The level-complete transition. After a partner's thanks, on the level that follows a partner level, the hero and
// his ship leave the view and the rescued partner cheers for 3 s; otherwise it hands over at once. Either way it
// ends in GamePlay::ShowPopupComplete.

#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class SkeletonGraphic;
class SkeletonPlayer;

class FormPreComplete : public FormBase {
public:
    static constexpr float kLeave = 0.35f;
    static constexpr float kHeroY = -7.64f;
    static constexpr float kShipY = -12;
    static constexpr float kCheer = 3;

    Ref<Object> transChar, transShip;
    Ref<Object> objTarget, objBag, objEffRotation, objCam;
    const char* clipWin = nullptr;
    std::vector<Ref<SkeletonGraphic>> lstPartner;  // by partner id, each with "id_start_win"
    bool isShowPartner = false;

    bool IsShowPartner() const { return isShowPartner; }
    void IsShowPartner(bool value) { isShowPartner = value; }
    void Open() override;
    void Close() override;
    void SetAnimation(SkeletonGraphic& animation, std::string_view name, bool loop);
    void OpenShowPartner(int id);

    // The partner rescued on the level before the current one: 5, 8, 15, 18 give 0 to 3, any other -1.
    static int PartnerAfter(int levelCurrent);

private:
    Routine IEShowPartner(int id);
    void HandOver();
    RoutineHandle m_show;
};

}  // namespace gb
