/*
 * Adds rewards to the player's stocks and works out which start boosters a level offers. The
 * preferences hold the saved counts; the static fields are copies, read back after each booster
 * added here, so code that changes a stock key directly must call ReloadBoosts too. Two tables
 * drive the rest: one ties booster types to their fields, the other ties level ids to start
 * boosters. Clearing the free flags walks the second table.
 */
#include <algorithm>
#include <array>

#include "data/variable_system.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
struct StockField {
    BoostType type;
    int* field;
};
// The stocks that the store keeps a field for; the partner items keep none.
const std::array<StockField, 10> kStocks = {{
    {BoostType::ThreeBallsBoost, &VariableSystem::ThreeBallsBoost},
    {BoostType::FiveBallsBoost, &VariableSystem::FiveBallsBoost},
    {BoostType::TenBallsBoost, &VariableSystem::TenBallsBoost},
    {BoostType::ShowMoreWay, &VariableSystem::ShowMoreWay},
    {BoostType::ThreeBallShow, &VariableSystem::ShowThreeBall},
    {BoostType::LockDevil, &VariableSystem::LockDevil},
    {BoostType::LockDead, &VariableSystem::LockDead},
    {BoostType::RainBow, &VariableSystem::rainbow},
    {BoostType::Dragon, &VariableSystem::dragon},
    {BoostType::LocksubHolo, &VariableSystem::LocksubHolo},
}};

struct StartBoosterId {
    int id;
    BoostType type;
};
constexpr std::array<StartBoosterId, 6> kStartBoosterIds = {{
    {2, BoostType::ShowMoreWay},
    {3, BoostType::LockDevil},
    {4, BoostType::LockDead},
    {5, BoostType::ThreeBallShow},
    {6, BoostType::LocksubHolo},
    {9, BoostType::ThreeBallsBoost},
}};
constexpr int kFirstLevelWithStartBoosters = 13;

// Every type in kStartBoosterIds needs a case here, because ResetUseBoosterFree dereferences the
// result without a null check. ThreeBallShow maps to IsUseThreeBallsFree, while ThreeBallsBoost
// has the flag with Boost in its name.
bool* free_flag(BoostType type) {
    switch (type) {
        case BoostType::ThreeBallShow: return &VariableSystem::IsUseThreeBallsFree;
        case BoostType::ShowMoreWay: return &VariableSystem::IsUseShowMoreWayFree;
        case BoostType::ThreeBallsBoost: return &VariableSystem::IsUseThreeBallsBoostFree;
        case BoostType::LockDevil: return &VariableSystem::IsUseLockDevilFree;
        case BoostType::LockDead: return &VariableSystem::IsUseLockDeadFree;
        case BoostType::LocksubHolo: return &VariableSystem::IsUseLockHoloFree;
        default: return nullptr;
    }
}
}  // namespace

// A type without an entry in kStocks still has its count saved under its name, but no field shows
// it.
void VariableSystem::AddBoost(BoostType boostType, int count) {
    if (boostType == BoostType::UnLimitTimePlay) return AddUnlimitedTime(count);
    if (boostType == BoostType::Gold) return AddCoin(count);
    const auto key = BoostTypeName(boostType);
    Prefs::set_int(key, Prefs::get_int(key) + count);
    Prefs::flush();
    ReloadBoosts();
}

void VariableSystem::ReloadBoosts() {
    for (const auto& stock : kStocks) *stock.field = Prefs::get_int(BoostTypeName(stock.type));
}

// Answers from the cached fields, so the number is as fresh as the last ReloadBoosts.
// ThreeBallsBoost and FiveBallsBoost have fields too, yet get -1 here.
int VariableSystem::GetBoosterNumber(BoostType _type) {
    switch (_type) {
        case BoostType::TenBallsBoost: return TenBallsBoost;
        case BoostType::ThreeBallShow: return ShowThreeBall;
        case BoostType::ShowMoreWay: return ShowMoreWay;
        case BoostType::LockDevil: return LockDevil;
        case BoostType::LockDead: return LockDead;
        case BoostType::RainBow: return rainbow;
        case BoostType::Dragon: return dragon;
        case BoostType::LocksubHolo: return LocksubHolo;
        default: return -1;
    }
}

// From level 13 on, the ids -3, 5, 3 give LockDevil locked and ThreeBallShow unlocked; the final 3
// is dropped because LockDevil is already present. An id outside the table adds None, which is
// never marked locked. The level comes from levelCurrent, so that must be set before the call.
OrderedMap<BoostType, bool> VariableSystem::GetBoostType(std::span<const int> _indexs) {
    OrderedMap<BoostType, bool> boosters;
    if (levelCurrent < kFirstLevelWithStartBoosters) {
        boosters.set(BoostType::None, false);
        return boosters;
    }
    for (int id : _indexs) {
        const int plain = id < 0 ? -id : id;
        const auto* known = std::find_if(kStartBoosterIds.begin(), kStartBoosterIds.end(),
                                         [plain](const StartBoosterId& entry) { return entry.id == plain; });
        const BoostType type = known == kStartBoosterIds.end() ? BoostType::None : known->type;
        // The first mention of a booster holds; the level files name each one once.
        if (!boosters.contains(type)) boosters.set(type, type != BoostType::None && id < 0);
    }
    return boosters;
}

void VariableSystem::SetActiveBoosterFree(BoostType _type, bool _value) {
    if (bool* flag = free_flag(_type)) *flag = _value;
}

void VariableSystem::ResetUseBoosterFree() {
    for (const auto& entry : kStartBoosterIds) *free_flag(entry.type) = false;
}

}  // namespace gb
