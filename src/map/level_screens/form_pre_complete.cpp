/*
 * Plays a short partner scene between a win and the complete popup when the level just won rescued
 * someone. Open either skips to HandOver or starts IEShowPartner, which sends the hero and ship
 * off, reveals the partner and schedules HandOver. HandOver is the common way on: it asks GamePlay
 * for the complete popup and closes this form if it was opened.
 */
#include "map/level_screens/form_pre_complete.h"

#include <array>

#include "data/variable_system.h"
#include "level/game_play.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/core/bus.h"
#include "platform/ui/image.h"

namespace gb {

namespace {
// The level after each partner's rescue level, by partner id.
constexpr std::array<int, 4> kLevelAfterRescue{5, 8, 15, 18};

}  // namespace

// The position in the table is the partner id: 8 gives 1, and 6, which is not listed, gives -1.
// The table holds the level after the rescue, so levelCurrent must already have advanced when this
// is asked.
int FormPreComplete::PartnerAfter(int levelCurrent) {
    for (size_t i = 0; i < kLevelAfterRescue.size(); ++i)
        if (kLevelAfterRescue[i] == levelCurrent) return static_cast<int>(i);
    return -1;
}

void FormPreComplete::Open() {
    const int partner = PartnerAfter(VariableSystem::levelCurrent);
    if (!isShowPartner || partner < 0) {
        HandOver();
        return;
    }
    if (imgPanelHide) imgPanelHide->object().set_active(false);
    FormBase::Open();
    Notifications::post("stop_bottom_effect");
    Notifications::post("HiddenItem");
    for (const auto& shown : lstPartner)
        if (shown) shown->object().set_active(false);
    set_shown(objEffRotation, false);
    // A sequence left from an earlier Open would otherwise run beside the new one and hand over a
    // second time.
    m_show.stop();
    m_show = start_routine(IEShowPartner(partner));
}

void FormPreComplete::Close() {
    FormBase::Close();
}

void FormPreComplete::HandOver() {
    if (GamePlay::Instance) GamePlay::Instance->ShowPopupComplete();
    if (isOpened) Close();
}

Routine FormPreComplete::IEShowPartner(int id) {
    if (transChar) tween::move_y(*transChar, kHeroY, kLeave, {.ease = Ease::Linear});
    if (transShip) tween::move_y(*transShip, kShipY, kLeave, {.ease = Ease::Linear});
    PlaySound(clipWin);
    // Matches the length of both moves, so the target and bag vanish only once the hero and ship
    // have finished.
    co_await seconds(kLeave);
    set_shown(objTarget, false);
    set_shown(objBag, false);
    if (objCam)
        for (Object* child : objCam->children()) child->set_active(false);
    set_shown(objEffRotation, true);
    if (imgPanelHide) imgPanelHide->object().set_active(true);
    OpenShowPartner(id);
    // kLeave has already passed, so the handover comes kCheer seconds after the start in total.
    co_await seconds(kCheer - kLeave);
    // Deferred so that HandOver, which closes this form, runs outside the form's own routine. The
    // captured Ref is tested because the form may be gone by then.
    after(0, std::function<void()>([self = Ref<FormPreComplete>(*this)] {
              if (self) self->HandOver();
          }));
}

void FormPreComplete::SetAnimation(SkeletonGraphic& animation, std::string_view name, bool loop) {
    if (animation.valid()) animation.skeleton().set_animation(0, name, loop);
}

void FormPreComplete::OpenShowPartner(int id) {
    // An absent partner is skipped without ending the sequence, so the complete popup still
    // follows.
    if (id < 0 || id >= static_cast<int>(lstPartner.size()) || !lstPartner[static_cast<size_t>(id)]) return;
    SkeletonGraphic& partner = *lstPartner[static_cast<size_t>(id)];
    partner.object().set_active(true);
    SetAnimation(partner, "id_start_win", false);
}

}  // namespace gb
