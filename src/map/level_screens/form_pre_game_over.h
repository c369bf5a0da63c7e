#pragma once
// The boss transition after a lost level: a mask fades in and out, the boss rises (2.7 s) and leaves (1 s), then
// the game-over screen opens; in the daily challenge the challenge's offer reopens instead, marked as a replay.

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class FormGameOver;
class Image;
class SkeletonGraphic;
class UIDailyChallenge;

class FormPreGameOver : public FormBase {
public:
    static constexpr float kMaskFade = 0.5f;
    static constexpr float kBossStay = 2.7f;
    static constexpr float kBossLeave = 1.0f;

    Ref<SkeletonGraphic> skeleteGraphic;  // "id_start", "id_end"
    Ref<Object> objPanel;
    Ref<Image> mask;
    Ref<FormGameOver> formGameOver;
    Ref<UIDailyChallenge> uiDailyChallenge;  // the challenge scene's offer; absent in a normal level

    void Open() override;
    void Close() override;

private:
    Routine IEShow();
    void SetMask(float alpha);
    RoutineHandle m_show;
};

}  // namespace gb
