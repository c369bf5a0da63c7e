// What every mode row shares: the mode table, the saved turns, the start of a game and the mode's information.

#include <algorithm>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "island/buildings/play_ground_island.h"
#include "island/info/ui_benefit_over_time.h"
#include "island/minigame/ui_mini_game.h"
#include "island/your_island_manager.h"
#include "level/level_data.h"
#include "platform/system/random.h"
#include "ui/localization/localization_manager.h"

namespace gb::minigame {

namespace {
constexpr float kLoadDelay = 1.5f;

// One mode's constants and its access to the saved turns. The getter and the setter share a name
// in VariableSystem, so the types of these two members choose the overload when the table takes
// its address.
struct ModeRow {
    BoostType mode;
    std::string_view prefix;
    int variants;
    glm::vec2 (*turns)();
    void (*save)(glm::vec2);
    Key gift;
};
const ModeRow kModes[] = {{BoostType::Dragon, "GodSea", 3, &VariableSystem::GodseaTurnYourIsland,
                           &VariableSystem::GodseaTurnYourIsland, Key::WinInThisChallengeAndGetSeaGodBubble},
                          {BoostType::RainBow, "Rainbow", 4, &VariableSystem::RainbowTurnYourIsland,
                           &VariableSystem::RainbowTurnYourIsland, Key::WinInThisChallengeAndGetRainbowBubbles},
                          {BoostType::ThreeBallShow, "SuperSwap", 3, &VariableSystem::SuperSwapTurnYourIsland,
                           &VariableSystem::SuperSwapTurnYourIsland, Key::WinInThisChallengeAndGetSuperSwap},
                          {BoostType::ShowMoreWay, "Telescope", 3, &VariableSystem::TelescopeTurnYourIsland,
                           &VariableSystem::TelescopeTurnYourIsland, Key::WinInThisChallengeAndGetTelescopes}};

// Gives null for a mode without a row. The callers turn that into an empty prefix, 0 variants,
// zero turns, no save or no popup.
const ModeRow* row(BoostType mode) {
    for (const auto& r : kModes)
        if (r.mode == mode) return &r;
    return nullptr;
}

std::string text(Key key) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}

// The pointer is borrowed: the manager keeps its own reference, and callers must allow for null.
PlayGroundIsland* playground() {
    auto manager = YourIslandManager::Instance();
    return manager && manager->playGroundIsland ? manager->playGroundIsland.get() : nullptr;
}
}  // namespace

std::string_view Prefix(BoostType mode) {
    const auto* r = row(mode);
    return r ? r->prefix : std::string_view{};
}

int Variants(BoostType mode) {
    const auto* r = row(mode);
    return r ? r->variants : 0;
}

glm::vec2 Turns(BoostType mode) {
    const auto* r = row(mode);
    return r ? r->turns() : glm::vec2{0};
}

void SaveTurns(BoostType mode, glm::vec2 turns) {
    if (const auto* r = row(mode)) r->save(turns);
}

void Start(BoostType mode, int turnCurrent) {
    // The turn is saved before the level loads, so a game that is left midway still costs one. The
    // limit is read back and written unchanged because the pair is saved whole: 2 started of 5
    // becomes {3, 5}.
    SaveTurns(mode, {static_cast<float>(turnCurrent + 1), Turns(mode).y});
    // A mode the current gift list leaves out pays nothing rather than taking a booster away.
    const int payout = playground() ? std::max(0, playground()->GetBenefitNumber(mode)) : 0;
    if (auto managers = GameManagers::Instance()) managers->YourIslandNumberBenefit = payout;
    VariableSystem::YourIslandFireBaseLogEventPlayMiniGame();
    // The upper bound is exclusive, hence the + 1: four Rainbow variants give range(1, 5), so a
    // draw of 3 names "Rainbow3".
    const int variant = Random::range(1, Variants(mode) + 1);
    VariableSystem::MiniGameMode(std::string(Prefix(mode)) + std::to_string(variant));
    // The map's last choice could be a level with rules of its own (rainbow shots, locked boosters).
    VariableSystem::levelCurrent = VariableSystem::LevelMax();
    LevelData::LoadDataFromXMLMiniGame();
    // Read after the load, so that it reflects the mini-game's data. One slot other than -1 is
    // enough: {-1, -1, 2} gives true, while an empty list gives false.
    VariableSystem::isHaveBottomItem =
        std::any_of(LevelData::Boost.begin(), LevelData::Boost.end(), [](int slot) { return slot != -1; });
    if (YourIslandManager::Instance()) YourIslandManager::Instance()->LoadAsyncMiniGame(kLoadDelay);
}

void OpenInformation(UIPlayGroundInformation& popup, BoostType mode, const std::string& name, int levelUnlock) {
    const auto* r = row(mode);
    PlayGroundIsland* ground = playground();
    // A booster without a row has no gift text, so the popup is left untouched.
    if (!r) return;
    std::optional<BenefitPlayGameLevel> list;
    // The sea-god mode has its gifts in the VIP list; the other modes are looked up in the
    // ordinary one.
    if (ground)
        list = mode == BoostType::Dragon ? ground->GetBenefitPlayGameVIP(levelUnlock)
                                         : ground->GetBenefitPlayGame(levelUnlock);
    // These zeros are what the texts show when there is no playground, no list for the level or no
    // entry for the mode. Otherwise the first matching entry counts.
    int number = 0, turns = 0;
    if (list)
        for (const auto& gift : list->lstGift)
            if (gift.GameMode == mode) {
                number = gift.NumberGift;
                turns = gift.Turn;
                break;
            }
    // The last line of the popup depends on the mode: the sea-god mode is for VIP only, while the
    // others offer VIP players double turns.
    const Key vip = mode == BoostType::Dragon ? Key::OnlyVIP : Key::X2TurnsToPlayThisChallengeEverydayOnlyVIP;
    popup.Init(name, levelUnlock, mode, text(r->gift) + " " + std::to_string(number),
               text(Key::AddMoreTurnsToPlayThisChallengeEveryday) + " " + std::to_string(turns),
               text(Key::RequiredPlaygroundLevel) + " " + std::to_string(levelUnlock), text(vip));
}

}  // namespace gb::minigame
