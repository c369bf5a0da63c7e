/*
 * Presents a 30-day gift calendar from a saved day index. start opens it through Init when the
 * saved PrevDay is not today; ShowInit does the same on request, or shows the calendar with its
 * button off when today is already recorded. Both end in show_cells, which marks past days and may
 * animate today's.
 */
#include "daily/legacy/daily_gift.h"

#include "data/variable_system.h"
#include "platform/anim/tween_set.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
constexpr int kCoinsStep = 10;
constexpr int kCalendarVideo = 7;

void play_tweens(Object& object) {
    if (auto* tweens = object.get<TweenSet>()) tweens->restart("Open");
}
}  // namespace

void DailyGift::awake() {
    current = Ref<DailyGift>(*this);
}

void DailyGift::on_destroy() {
    // Cleared only if it still points here, so that a newer calendar which has taken the place
    // stays registered.
    if (current.get() == this) current = {};
}

void DailyGift::start() {
    if (!Prefs::has("PrevDay") || Prefs::get_int("PrevDay") != VariableSystem::DayOfYear()) Init();
}

void DailyGift::Init() {
    log::debug("Active Popup Gift");
    if (Scenes::active().name() != "menu" && object().child_count() > 0) object().child(0).set_active(true);
    dailygift = Prefs::get_int("dailygift");
    // Cells run from 0 to 29, so a saved 30 starts the calendar again at the first one.
    if (dailygift >= kDays) {
        dailygift = 0;
        Prefs::set_int("dailygift", 0);
        Prefs::set_int("DailyReset", 1);
    }
    // Index 0 shows +10 and index 29 shows +300.
    if (txtCoinPopup) txtCoinPopup->set_text("+" + std::to_string(dailygift * kCoinsStep + kCoinsStep));
    show_cells(true);
}

void DailyGift::ShowInit() {
    if (!Prefs::has("PrevDay") || Prefs::get_int("PrevDay") != VariableSystem::DayOfYear()) return Init();
    // A finished calendar, saved as 30, is held on the last cell; the wrap to 0 is left to Init.
    dailygift = std::min(Prefs::get_int("dailygift"), kDays - 1);
    if (txtCoinPopup) txtCoinPopup->set_text("+" + std::to_string(dailygift * kCoinsStep + kCoinsStep));
    if (btnGet) btnGet->interactable = false;
    show_cells(false);
}

void DailyGift::show_cells(bool playToday) {
    if (!GroupDay) return;
    for (size_t i = 0; i < GroupDay->child_count(); ++i) {
        Object& cell = GroupDay->child(i);
        const int day = static_cast<int>(i);
        if (day < dailygift && cell.child_count() > 3) {
            cell.child(2).set_active(false);
            cell.child(3).set_active(true);
        } else if (day == dailygift && playToday && cell.child_count() > 1) {
            // With playToday false today's cell is left as it is and Cur_Day is not set.
            play_tweens(cell.child(0));
            if (cell.child(1).child_count() > 0) play_tweens(cell.child(1).child(0));
            Cur_Day = Ref<Object>(cell);
        }
    }
}

void DailyGift::ShowAd() {
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kCalendarVideo);
}

}  // namespace gb
