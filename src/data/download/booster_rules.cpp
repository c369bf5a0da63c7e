// Booster prices, icons and texts. Players see the names and descriptions of fixed text keys.

#include <utility>

#include "data/download/game_managers.h"
#include "platform/render/sprites.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
// The first row of a type wins, and null means no row. The pointer goes into the given vector, so
// it holds only while that list is unchanged.
const BoosterInformation* FindBooster(const std::vector<BoosterInformation>& boosters, BoostType type) {
    for (const auto& row : boosters)
        if (row.Type == type) return &row;
    return nullptr;
}

// The name and description keys of a booster.
std::pair<Key, Key> BoosterTexts(BoostType type) {
    // Name and description sit in one pair so that both getters draw on the same case and cannot
    // drift apart.
    switch (type) {
        case BoostType::BlueBallBoost: return {Key::SummonMermew, Key::RemovesAllBallInOneRow};
        case BoostType::GreenBallBoost: return {Key::SummonCurly, Key::RemovesAllBallInOneColumn};
        case BoostType::RedBallBoost: return {Key::SummonAlfred, Key::ClearTheGroupOfNearBalls};
        case BoostType::YellowBallBoost: return {Key::SummonArthur, Key::RemovesEverythingOnItsWay};
        // TenBallsBoost, ThreeBallsBoost and FiveBallsBoost share the name key ExtraBubbles; only
        // their descriptions tell them apart.
        case BoostType::TenBallsBoost: return {Key::ExtraBubbles, Key::GiveYouThe10ExtraMoves};
        case BoostType::ThreeBallShow: return {Key::SuperSwap, Key::AllowYouToSeeAnExtraBubbleInYourBag};
        case BoostType::ShowMoreWay: return {Key::Telescope, Key::TelescopeExtendsYourAnimWichGivesYouMasterAccuracy};
        case BoostType::LockDevil: return {Key::AntiGiantOctopus, Key::FreezingGiantOctopusBubbles};
        case BoostType::LockDead: return {Key::AntiDeath, Key::FreezingPoisonBubbles};
        case BoostType::RainBow: return {Key::RainbowBubble, Key::PopAnyColoredBubble};
        case BoostType::Dragon: return {Key::PoseidonBubble, Key::PoseidonBubbleBringsThePowerOfPoseidenAnytime};
        case BoostType::LocksubHolo: return {Key::BlackLantern, Key::FreezingAntiBooster};
        case BoostType::ThreeBallsBoost: return {Key::ExtraBubbles, Key::GiveYouThe2ExtraMove};
        case BoostType::FiveBallsBoost: return {Key::ExtraBubbles, Key::GiveYouThe5ExtraMove};
        // A type without a case, BoostType::None for one, still gets a valid pair of keys, so the
        // text getters need no check for it.
        default: return {Key::RemovesAllBallInOneRow, Key::RemovesAllBallInOneRow};
    }
}
}  // namespace

// A result of -1 means that the type has no row, so callers must test for it before they show or
// charge the price.
int GameManagers::GetBoosterPrice(BoostType type) const {
    const auto* row = FindBooster(boosters, type);
    return row ? row->Price : -1;
}

SpriteRef GameManagers::GetBoosterIcon(BoostType type) const {
    const auto* row = FindBooster(boosters, type);
    // A type without a row gives a null sprite, with no lookup made.
    return row ? Sprites::get(row->Icon) : nullptr;
}

// The text comes from the fixed keys and not from the row, so a type missing in boosters still has
// a name while its price is -1.
std::string GameManagers::GetBoosterName(BoostType type) const {
    return GetString(BoosterTexts(type).first);
}

std::string GameManagers::GetBoosterDescription(BoostType type) const {
    return GetString(BoosterTexts(type).second);
}

std::string GameManagers::GetString(Key key) const {
    const auto texts = LocalizationManager::instance;
    // Without a localization manager the text is empty. Nothing is cached here; each call asks the
    // manager again.
    return texts ? texts->GetLocalizedValue(key) : std::string();
}

}  // namespace gb
