// The pre-level popup's start boosters and the free one offered for a video.

#include <algorithm>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/level_screens/booster.h"
#include "map/level_screens/booster_type.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "shop/hx_interface.h"
#include "ui/tools/random_by_weight.h"

namespace gb {

namespace {
// Limits the video offer to two types, which keeps the candidates within the kOfferWeights places
// of the draw.
bool offerable(BoostType type) {
    return type == BoostType::ShowMoreWay || type == BoostType::ThreeBallShow;
}
}  // namespace

// An empty list returns early and leaves the widgets as the last filling set them.
void FormPopupPlay::ActiveBooster(const OrderedMap<BoostType, bool>& list) {
    if (Boosters.empty() || list.empty()) return;
    bool anyShown = false;
    for (const auto& widget : Boosters) {
        if (!widget) continue;
        // The pointer carries two answers: null means the level does not offer this booster, and
        // the value behind it tells whether an offered one is locked.
        const bool* locked = list.find(widget->type);
        widget->object().set_active(locked != nullptr);
        if (!locked) continue;
        widget->Init(Booster::GetNumberBooster(widget->type), *locked);
        anyShown = true;
    }
    // A row with none of the level's boosters gives its room to the other.
    for (const auto& widget : Boosters) {
        // Runs as a second pass because a row's visibility depends on all its children, whose
        // flags are final only after the loop above.
        Object* row = widget ? widget->object().parent() : nullptr;
        if (!row) continue;
        const auto& in_row = row->children();
        row->set_active(std::any_of(in_row.begin(), in_row.end(), [](Object* o) { return o->active_self(); }));
    }
    if (btnBoosterInformation) btnBoosterInformation->object().set_active(anyShown);
    if (boosterLock) boosterLock->set_active(!anyShown);
}

void FormPopupPlay::_BoosterClick(int id) {
    PlaySound(clipBtnClick);
    click_widget(id);
}

void FormPopupPlay::click_widget(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Boosters.size() || !Boosters[static_cast<size_t>(index)]) return;
    Boosters[static_cast<size_t>(index)]->Click();
}

void FormPopupPlay::_BoosterInformationClick() {
    PlaySound(clipBtnClick);
    if (MapController::instance)
        MapController::instance->ActiveUIBoosterInformation(true, boosters);
    else if (GamePlay::Instance)
        GamePlay::Instance->ActiveUIBoosterInformation(true, boosters);
}

void FormPopupPlay::ShowPlayPanel(bool playShown) {
    if (objPlay) objPlay->set_active(playShown);
    if (objMoreChoose) objMoreChoose->set_active(!playShown);
}

// With two candidates the weights are 50, 50, 0, 0; a draw of 3 becomes min(3, 1) = 1, and a draw
// of -1 becomes 0. No candidates also gives 0, so the caller must rule out an empty list before
// indexing with the result.
size_t FormPopupPlay::OfferPosition(int drawn, size_t candidates) {
    // The weights are padded with zeros, and the roulette's fallback for a draw of exactly 1 is the last padded
    // place, which holds no candidate.
    if (drawn < 0 || candidates == 0) return 0;
    return std::min(static_cast<size_t>(drawn), candidates - 1);
}

// Sets the free flag, then gives the widget a count of one, unlocked, before clicking it. The
// order matters: the booster was offered because its stock was empty, so a click before Init would
// meet a widget still set up with that stock.
void FormPopupPlay::SelectFreeBooster() {
    VariableSystem::SetActiveBoosterFree(boosterFree, true);
    for (const auto& widget : Boosters) {
        if (!widget || widget->type != boosterFree) continue;
        widget->Init(1, false);
        widget->Click();
        return;
    }
}

void FormPopupPlay::ActiveBoosterFree(int level) {
    if (!objMoreChoose) return;
    if (boosters.empty()) {
        ShowPlayPanel(true);
        return;
    }
    // A free booster has already been earned, so no new offer is drawn. fill has just cleared its
    // flag, which is why it is selected again.
    if (PendingFreeBooster() != BoostType::None) {
        if (boosterFree != BoostType::None) SelectFreeBooster();
        return;
    }
    // Counts 0, 1 and 2 still lead to an offer. At 3 this filling shows Play alone and sets the
    // video and lose counts to 0, so the next filling can offer again.
    if (VariableSystem::GetCountWatchVideoFreeBooster(level) >= kFreeBoostersPerLevel) {
        VariableSystem::SetCountLevelLose(level, 0);
        VariableSystem::SetCountWatchVideoFreeBooster(level, 0);
        ShowPlayPanel(true);
        return;
    }
    std::vector<BoostType> candidates;
    // Only an unlocked booster the player has run out of is worth a video.
    for (const auto& [type, locked] : boosters)
        if (offerable(type) && !locked && Booster::GetNumberBooster(type) <= 0) candidates.push_back(type);
    if (candidates.empty()) {
        ShowPlayPanel(true);
        return;
    }
    ShowPlayPanel(false);
    std::vector<float> weights(kOfferWeights, 0.0f);
    // One candidate gets a weight of 100 and two get 50 each; the remaining places stay 0.
    for (size_t i = 0; i < candidates.size() && i < weights.size(); ++i)
        weights[i] = 100.0f / static_cast<float>(candidates.size());
    boosterFree = candidates[OfferPosition(RandomByWeight::SpawnByWeight(weights), candidates.size())];
    for (const auto& icon : lstBoosterWatchAds) {
        if (!icon) continue;
        if (icon->Type() == boosterFree)
            icon->Open();
        else
            icon->Close();
    }
}

// Only requests the advert. The booster is granted in WatchVideoBoosterFreeSuccessful, so a video
// that brings no reward changes nothing here.
void FormPopupPlay::WatchVideo() {
    PlaySound(clipBtnClick);
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kRewardFreeBooster);
}

void FormPopupPlay::WatchVideoBoosterFreeSuccessful() {
    ShowPlayPanel(true);
    // Recorded for the scene as well as selected below, so a refill through ShowNewStocks selects
    // the booster again rather than asking for another video.
    PendingFreeBooster() = boosterFree;
    const int level = VariableSystem::levelCurrent;
    VariableSystem::SetCountWatchVideoFreeBooster(level, VariableSystem::GetCountWatchVideoFreeBooster(level) + 1);
    SelectFreeBooster();
}

}  // namespace gb
