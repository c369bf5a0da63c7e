#include "ui/rewards/result_pop.h"

#include <algorithm>

#include "level/game_play.h"
#include "map/level_screens/booster.h"
#include "map/level_screens/form_popup_play.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "ui/rewards/animation_result.h"
#include "ui/rewards/item_result.h"

namespace gb {

namespace {
constexpr const char* kMapScene = "MapNew";

bool holds_start_boosters(const RewardLines& lines) {
    return lines && std::any_of(lines->begin(), lines->end(),
                                [](const ItemRewardResult& line) { return Booster::use_flag(line.Type) != nullptr; });
}
}  // namespace

void Result_Pop::Init(const Object* owner, bool status, RewardLines rewards, bool isWinGameDailyChallenge_) {
    log::debug("=====================> SHOW REWARD= {}", owner ? owner->name() : "");
    if (status) {
        Open();
        isWinGameDailyChallenge = isWinGameDailyChallenge_;
        lstReward = std::move(rewards);
        SetEffectActive(false);
        hide_rows();
        if (animResult) animResult->Open();
        set_shown(objSuccessful, true);
        set_shown(objFailed, false);
        // The goods are in the stocks already; a pre-level popup left open under the granting screen shows them.
        if (holds_start_boosters(lstReward)) FormPopupPlay::ShowNewStocks();
        return;
    }
    // A failed purchase opens without the chime, and must not show the chest and rows of an earlier showing.
    FormBase::Open();
    m_reveal.stop();
    SetEffectActive(false);
    hide_rows();
    if (animResult) {
        animResult->cancel(&AnimationResult::ClosePopup);  // an earlier chest's close must not end this showing
        animResult->Close();
    }
    set_shown(objSuccessful, false);
    set_shown(objFailed, true);
}

void Result_Pop::ActiveItem() {
    if (!lstReward || lstReward->empty()) return;
    SetEffectActive(true);
    m_reveal.stop();
    m_reveal = start_routine(IEActiveItem(lstReward));
}

Routine Result_Pop::IEActiveItem(RewardLines lines) {
    // By index: the list is the caller's and may grow while it is shown.
    for (size_t i = 0; i < lines->size(); ++i) {
        co_await seconds(timeDelaySpawnReward);
        if (i >= lines->size()) break;
        const ItemRewardResult& line = (*lines)[i];
        if (ItemResult* row = row_for(line.Type)) row->Init(line.Value);
    }
}

ItemResult* Result_Pop::row_for(BoostType type) const {
    for (const Ref<ItemResult>& row : lstItemResult)
        if (row && row->Type() == type) return row.get();
    return nullptr;
}

void Result_Pop::hide_rows() {
    for (const Ref<ItemResult>& row : lstItemResult)
        if (row) row->Close();
}

void Result_Pop::_GetRewardClick() {
    if (isWinGameDailyChallenge) {
        log::debug("==================>Win daily challenge --> load map");
        if (GamePlay::Instance) {
            GamePlay::Instance->LoadScene(kMapScene);
            return;
        }
        log::warn("no level controller to load the map; the popup closes instead");
    }
    set_shown(objSuccessful, false);
    if (animResult) animResult->cancel(&AnimationResult::ClosePopup);
    Close();
}

void Result_Pop::_NoThankClick() {
    Close();
}

void Result_Pop::Open() {
    FormBase::Open();
    PlaySound(clipOpen);
}

void Result_Pop::Close() {
    FormBase::Close();
}

void Result_Pop::SetEffectActive(bool on) {
    set_shown(objEffect, on);
}

}  // namespace gb
