/*
 * Runs the steps that the partner conversations share. Init resets the flags and panels and fills
 * the lines, OnBar opens the speech bar, and _DoneOnBar starts the typing and brings on the
 * portraits. From then on update watches for the typewriter's isDone and calls OffBar; _Done saves
 * the flag and passes control back to the map.
 */
#include "boosters/talks/jack_and_partner.h"

#include "boosters/story/running_text.h"
#include "map/map_controller.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "ui/localization/localization_manager.h"

namespace gb {

void JackAndPartner::awake() {
    if (!runningText) runningText = Ref<RunningText>(object().get<RunningText>());
}

void JackAndPartner::Open() {
    object().set_active(true);
    isOpened = true;
}

void JackAndPartner::Close() {
    object().set_active(false);
    isOpened = false;
}

void JackAndPartner::update() {
    if (isDone || !runningText || !runningText->isDone) return;
    // This flag keeps OffBar to one call until the next Init. The typewriter's own is cleared so
    // that a later conversation doesn't close as soon as it opens.
    isDone = true;
    runningText->isDone = false;
    OffBar();
}

void JackAndPartner::Init(StatePartner state) {
    statePartner = state;
    CloseJack();
    ClosePartner();
    if (btnGo) btnGo->set_active(false);
    isGoClick = false;
    isDone = false;
    GetStringJackSaid();
    GetStringAfter();
    // Must come last: it copies one of the lists that the two calls above fill, chosen by the
    // state set at the top.
    SetStringTextRun();
}

std::string JackAndPartner::GetString(Key key) {
    const LocalizationManager* words = LocalizationManager::instance.get();
    return words ? words->GetLocalizedValue(key) : std::string(key_name(key));
}

void JackAndPartner::DoneStep(int) {
    isGoClick = true;
}

void JackAndPartner::Restart(Ref<TweenSet>& tweens, std::string_view id) {
    // An id that the set lacks is passed over, so a panel without that tween stays as it is.
    if (tweens && tweens->has(id)) tweens->restart(id);
}

void JackAndPartner::ShowPanel(Ref<TweenSet>& panel, bool shown) {
    if (!panel) return;
    // A hidden panel is left at scale 0, so when it is shown again it starts from nothing and not
    // at its old size.
    if (!shown) panel->object().set_local_scale(0.0f);
    panel->object().set_active(shown);
}

void JackAndPartner::OpenJack() {
    ShowPanel(objJack, true);
}
void JackAndPartner::CloseJack() {
    ShowPanel(objJack, false);
}
void JackAndPartner::ZoomOutJack() {
    Restart(objJack, "ZoomOut");
}
void JackAndPartner::ZoomInJack() {
    Restart(objJack, "ZoomIn");
}
void JackAndPartner::OpenPartner() {
    ShowPanel(objPartner, true);
}
void JackAndPartner::ClosePartner() {
    ShowPanel(objPartner, false);
}
void JackAndPartner::ZoomOutPartner() {
    Restart(objPartner, "ZoomOut");
}
void JackAndPartner::ZoomInPartner() {
    Restart(objPartner, "ZoomIn");
}

void JackAndPartner::OnBar() {
    Restart(popup, "ZoomIn");
}

void JackAndPartner::_DoneOnBar() {
    isGoClick = true;
    if (btnGo) btnGo->set_active(true);
    if (runningText) runningText->RunText(&object(), strings, timeDelayRunText, txtNotify, true);
    OnAvatar();
}

void JackAndPartner::OffBar() {
    Restart(popup, "ZoomOut");
    OffAvatar();
}

void JackAndPartner::_Done() {
    if (MapController::instance) MapController::instance->isSaidPopupOpened = false;
    SaveFlag(statePartner);
    if (MapController::instance) MapController::instance->ShowPopupPlayLevel(0);
}

void JackAndPartner::_GoClick() {
    if (!isGoClick) return;
    // One tap per line; DoneStep raises the flag again after the line's pause.
    isGoClick = false;
    if (runningText) runningText->Continue();
}

}  // namespace gb
