/*
 * Opens and closes one wheel's popup together with its chooser, asks for the video that earns a
 * spin, and turns the winning slice into a prize. Both reward methods end in grant, which reads
 * the slice's row in prizes.
 */
#include "daily/wheel/form_lucky_wheel.h"

#include "daily/wheel/mini_game_controller.h"
#include "daily/wheel/ui_lucky_wheel.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "net/log_manager.h"
#include "shop/hx_interface.h"

namespace gb {

void FormLuckyWheel::Open() {
    // A closed chooser takes the request over and this call ends there. The popup itself opens
    // only when the chooser is already open or none is set.
    if (chooser && !chooser->isOpened) return chooser->OpenOn(*this);
    FormBase::Open();
}

// The wheel is seen only inside its chooser, so closing it closes the chooser.
void FormLuckyWheel::Close() {
    if (CheckSpinning()) return;
    if (chooser && chooser->isOpened) return chooser->DoneClose();
    FormBase::Close();
}

bool FormLuckyWheel::CheckSpinning() const {
    return miniGameController && miniGameController->spinning;
}

void FormLuckyWheel::WatchVideoToSpin() {
    PlaySound(clipBtnClick);
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(isNormal ? kNormalVideoReward : kVideoVideoReward);
}

void FormLuckyWheel::LuckyWheelResult(int Id_item) {
    isNormal ? GetRewardNormal(Id_item) : GetRewardVideo(Id_item);
    // Comes after the grant, so minutes of unlimited lives just won are already added.
    if (MapController::instance) MapController::instance->CheckUnlimitTime();
}

void FormLuckyWheel::GetRewardNormal(int id) {
    grant(id);
}

void FormLuckyWheel::GetRewardVideo(int id) {
    grant(id);
}

// Coins, minutes of unlimited lives, full lives or one kind of booster, by the slice's row.
void FormLuckyWheel::grant(int id) {
    // An id outside the table grants nothing, and neither does any id while prizes is empty.
    if (id < 0 || static_cast<size_t>(id) >= prizes.size()) return;
    const WheelSlice& prize = prizes[static_cast<size_t>(id)];
    switch (prize.prize) {
        case BoostType::Gold:
            VariableSystem::AddCoin(prize.amount);
            LogManager::LogResource("source", "spinluckywheel", "", "gold", prize.amount, VariableSystem::LevelMax());
            return;
        case BoostType::UnLimitTimePlay: return VariableSystem::AddUnlimitedTime(prize.amount);
        // None stands for a refill of lives here, and the row's amount is not used.
        case BoostType::None: return VariableSystem::RestoreHeart();
        default: return VariableSystem::AddBoost(prize.prize, prize.amount);
    }
}

}  // namespace gb
