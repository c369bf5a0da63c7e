/*
 * Ties each start-booster type to its use flag and its stock through one table of pointers, which
 * the static lookups and the widgets share. Init puts a widget into its locked, empty or stocked
 * state. Click then either opens a shop or flips the selection, and ActiveSelected writes the
 * flag. The type must be set before Init, which clears that type's flag on an unlocked widget that
 * has selection marks.
 */
#include "map/level_screens/booster.h"

#include <array>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/map_controller.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
struct StartBooster {
    BoostType type;
    bool* use;
    int* stock;
};

// The six start boosters: the flag the popup leaves for the level, and the stock shown.
const std::array<StartBooster, 6>& start_boosters() {
    // The table holds addresses, not values, so a lookup sees the stock as it is at that moment.
    static const std::array<StartBooster, 6> table{{
        {BoostType::ThreeBallShow, &VariableSystem::IsUseThreeBalls, &VariableSystem::ShowThreeBall},
        {BoostType::ShowMoreWay, &VariableSystem::IsUseShowMoreWay, &VariableSystem::ShowMoreWay},
        {BoostType::ThreeBallsBoost, &VariableSystem::IsUseThreeBallsBoost, &VariableSystem::ThreeBallsBoost},
        {BoostType::LockDevil, &VariableSystem::IsUseLockDevil, &VariableSystem::LockDevil},
        {BoostType::LockDead, &VariableSystem::IsUseLockDead, &VariableSystem::LockDead},
        {BoostType::LocksubHolo, &VariableSystem::IsUseLockHolo, &VariableSystem::LocksubHolo},
    }};
    return table;
}

const StartBooster* find(BoostType type) {
    for (const StartBooster& entry : start_boosters())
        if (entry.type == type) return &entry;
    return nullptr;
}

}  // namespace

int Booster::GetNumberBooster(BoostType type) {
    const StartBooster* entry = find(type);
    return entry ? *entry->stock : 0;
}

bool* Booster::use_flag(BoostType type) {
    const StartBooster* entry = find(type);
    return entry ? entry->use : nullptr;
}

void Booster::ResetUseBooster() {
    for (const StartBooster& entry : start_boosters()) *entry.use = false;
}

void Booster::Init(int count, bool locked) {
    isSelected = false;
    isLock = locked;
    // A locked widget keeps its earlier number and leaves the use flag untouched; Click ignores
    // it.
    if (isLock) {
        Lock();
        return;
    }
    UnLock();
    number = count;
    // Exactly one of the two marks shows: a count of 3 gives the number, 0 the buy mark.
    ActiveNumber(number > 0);
    ActiveAdd(number <= 0);
    ActiveSelected(false);
    if (number > 0) SetNumber(number);
}

void Booster::Lock() {
    set_shown(objLock, true);
    for (const auto& mark : lstObjectSelected) set_shown(mark, false);
    ActiveNumber(false);
    ActiveAdd(false);
}

void Booster::UnLock() {
    set_shown(objLock, false);
}

void Booster::ActiveSelected(bool state) {
    if (lstObjectSelected.empty()) return;
    for (const auto& mark : lstObjectSelected) set_shown(mark, state);
    if (bool* flag = use_flag(type)) *flag = state;
}

void Booster::ActiveAdd(bool state) {
    set_shown(objAdd, state);
}

void Booster::ActiveNumber(bool state) {
    set_shown(objNumber, state);
}

void Booster::SetNumber(int count) {
    number = count;
    if (txtNumber) txtNumber->set_text(std::to_string(count));
}

void Booster::Click() {
    if (isLock) return;
    if (number <= 0) {
        const auto* manager = GameManagers::instance.get();
        // Without a manager the shop is given a price of -1.
        const int price = manager ? manager->GetBoosterPrice(type) : -1;
        if (MapController::instance)
            MapController::instance->ActiveUIBoosterShop(true, type, price);
        else if (GamePlay::Instance)
            GamePlay::Instance->ActiveUIBoosterShop(true, type, price);
        return;
    }
    // isSelected still holds the old state here. On an unselected widget the number is hidden and
    // the marks appear; a second click reverses both. Flipping it earlier would swap the two.
    ActiveNumber(isSelected);
    ActiveSelected(!isSelected);
    isSelected = !isSelected;
}

}  // namespace gb
