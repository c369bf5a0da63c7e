/*
 * Switches one form between two panels, the rating body and the thank-you panel. Open resets both,
 * and a star tap stores its number in numberStar, then swaps the panels through ShowThankYou. A
 * close tap on the body takes a detour through its "Close" tween, whose end has to call Close.
 */
#include "map/prompts/form_rate.h"

#include <algorithm>

#include "level/game_play.h"
#include "map/level_screens/form_popup_win.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shop/hx_interface.h"

namespace gb {

void FormRate::Open() {
    FormBase::Open();
    if (popup) {
        popup->object().set_active(true);
        popup->restart("Open");
    }
    set_shown(popupThankYou, false);
    LightStars(0);
    set_shown(btnRate, false);
    set_shown(btnClose, true);
    set_shown(objTutorial, true);
}

void FormRate::LightStars(int lit) {
    for (size_t i = 0; i < lstStar.size(); ++i) {
        if (!lstStar[i]) continue;
        const bool on = static_cast<int>(i) < lit;
        const bool last = i + 1 == lstStar.size();
        // With five stars and lit = 4, indexes 0 to 3 get the lit sprite and index 4, the last,
        // gets the special one.
        lstStar[i]->sprite = on ? sprStarOn : (last ? sprStarSpecial : sprStarOff);
    }
}

void FormRate::_SetStarClick(int stars) {
    numberStar = stars;
    // The clamp keeps at least one star lit and no more than the list holds: with five stars, 0
    // lights one and 7 lights five. An empty list is skipped because the upper bound would fall
    // below the lower.
    if (!lstStar.empty()) LightStars(std::clamp(stars - 1, 0, static_cast<int>(lstStar.size()) - 1) + 1);
    if (stars > kGoodRating) {
        Prefs::set_int(kRatedKey, 1);
        AskForReview();
    }
    ShowThankYou();
    set_shown(objTutorial, false);
}

void FormRate::_RateUsClick() {
    PlaySound(clipBtnClick);
    Prefs::set_int(kRatedKey, 1);
    if (numberStar > kGoodRating) AskForReview();
    ShowThankYou();
}

void FormRate::ShowThankYou() {
    set_shown(popup, false);
    if (popupThankYou) {
        popupThankYou->object().set_active(true);
        popupThankYou->restart("Open");
    }
    set_shown(btnClose, false);
}

void FormRate::_CloseClick() {
    // The prompt closes once its body has shrunk away; without a body it closes at once.
    if (popup && popup->object().active_self() && popup->has("Close")) {
        popup->restart("Close");
        return;
    }
    Close();
}

void FormRate::Close() {
    if (GamePlay::Instance && GamePlay::Instance->formWin) GamePlay::Instance->formWin->Open();
    FormBase::Close();
}

void FormRate::AskForReview() {
    if (HX_Interface::Current) HX_Interface::Current->RateInApp();
}

}  // namespace gb
