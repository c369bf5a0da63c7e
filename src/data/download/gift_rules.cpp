// Watch-video gifts by level band, the daily gift's gate, recruit gifts and the VIP benefits.

#include <array>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "platform/base/log.h"

namespace gb {

namespace {
// The last level of each band of lstRewardGiftBoxVideo but the last, which has no end.
constexpr std::array kBandEnds = {10, 21, 22, 70, 90, 160};

size_t GiftBand(int level) {
    size_t band = 0;
    while (band < kBandEnds.size() && level > kBandEnds[band]) ++band;
    return band;
}
}  // namespace

std::vector<GiftBox> GameManagers::GetListGiftBoxWatchVideo() const {
    const size_t band = GiftBand(VariableSystem::levelCurrent);
    return band < lstRewardGiftBoxVideo.size() ? lstRewardGiftBoxVideo[band].lstGiftBox : std::vector<GiftBox>{};
}

bool GameManagers::CheckOpenDailyGift() const {
    if (MapController::instance) {
        log::info("================> Login {}", VariableSystem::LoginSecondTimes());
        return VariableSystem::LoginSecondTimes() > 1 || VariableSystem::LevelMax() > 10;
    }
    return MenuControl::instance && LoginGameNumber > 1;
}

const ShareLinkGift* GameManagers::GetRecruitGift(int index) const {
    if (index < 0 || index >= static_cast<int>(lstShareGift.size())) return nullptr;
    return &lstShareGift[static_cast<size_t>(index)];
}

// Only a player who holds the weekly VIP tier gets its benefits; the flags are left alone otherwise, since a
// purchase in this run sets them too.
void GameManagers::SubInit() {
    if (!VariableSystem::IsSubcriptionRemoveAds()) return;
    IsDailyTaskDoubleRewards = true;
    IsJoinRaceTournamentFree = true;
}

}  // namespace gb
