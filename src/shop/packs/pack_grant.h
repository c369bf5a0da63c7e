#pragma once
// The steps every pack grant shares: coins with their resource record, boosters, unlimited-lives minutes, the
// payer marks and the game-server purchase record, the scene's reward popup and the coin shop's loading cover.
// Each acts on the scene that is loaded, the map first.

#include <string>
#include <string_view>

#include "data/boost_type.h"
#include "platform/core/routine.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class Component;
class Object;

namespace pack_grant {

// A level scene is loaded and no map: the place text is "InGame," rather than "InMap,".
bool InLevel();
std::string_view Place();

RewardLines NewLines();
void AddCoins(RewardLines& lines, int coins, std::string_view itemType);
void AddBoosters(RewardLines& lines, BoostType type, int count);
// Adds the minutes and tells the scene: the map refreshes its countdown; a level counts the lives as unlimited
// at once, so that a replay in that time costs no life. label is the line's text; empty adds no line.
void AddMinutes(RewardLines& lines, int minutes, const std::string& label);
// The hours line's text: "1.5 Hr", "3 Hr", in the player's language.
std::string HoursText(float hours);

// Starts a game-server report on the kept localization object. The hub grants a late or held purchase through a
// screen that may be closed, and a closed screen runs no routine; an exception while starting is logged.
void StartReport(Routine report, std::string_view what);
// The user type becomes a payer's and the game server is told.
void MarkPayer();
// The game server's purchase record.
void LogIap(const std::string& text);
// Reloads the saved booster counts, and the level's inventory inside a level.
void ReloadBoosts();
// The reward popup of the loaded scene; nothing without one.
void ShowRewards(const Object* owner, RewardLines lines);
// In a level, the win popup, which the level's offers open as they close.
void OpenLevelWin();
// The coin shop's loading cover of the loaded scene, which its failure hides.
void SetShopLoading(bool active);

}  // namespace pack_grant
}  // namespace gb
