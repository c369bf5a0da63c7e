/*
 * Applies the pieces of a pack grant to the saved data and to whichever scene is loaded. A caller
 * makes a list with NewLines(), passes it through the Add functions, which change the balance and
 * append a line to show, and hands it to ShowRewards(). The map and level singletons are looked up
 * afresh on each call, so nothing here keeps a pointer to a scene.
 */
#include "shop/packs/pack_grant.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/init_script.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/level_screens/form_popup_win.h"
#include "map/map_controller.h"
#include "net/analytics_server.h"
#include "net/log_manager.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/core/component.h"
#include "platform/system/device.h"
#include "shop/form_shop.h"
#include "shop/hx_interface.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/units.h"
#include "ui/rewards/result_pop.h"

namespace gb::pack_grant {

namespace {
constexpr int kPayer = 2;

MapController* map() {
    return MapController::instance.get();
}
GamePlay* level() {
    return GamePlay::Instance.get();
}
}  // namespace

bool InLevel() {
    // The map wins when both exist. With neither loaded this is false, so Place() answers
    // "InMap,".
    return !map() && level();
}

std::string_view Place() {
    return InLevel() ? "InGame," : "InMap,";
}

RewardLines NewLines() {
    return std::make_shared<std::vector<ItemRewardResult>>();
}

void AddCoins(RewardLines& lines, int coins, std::string_view itemType) {
    VariableSystem::AddCoin(coins);
    LogManager::LogResource(FlowTypeName(FlowType::source), itemType, "", "gold", coins, VariableSystem::LevelMax());
    lines->emplace_back(BoostType::Gold, std::to_string(coins));
}

void AddBoosters(RewardLines& lines, BoostType type, int count) {
    VariableSystem::AddBoost(type, count);
    lines->emplace_back(type, std::to_string(count));
}

void AddMinutes(RewardLines& lines, int minutes, const std::string& label) {
    // Only the popup line depends on the label; the minutes are added either way.
    if (!label.empty()) lines->emplace_back(BoostType::UnLimitTimePlay, label);
    VariableSystem::AddUnlimitedTime(minutes);
    if (map()) {
        map()->CheckUnlimitTime();
    } else if (minutes > 0) {
        // Zero minutes must not switch the flag on, or lives would count as unlimited without any
        // time granted.
        VariableSystem::isLimitedTime = true;
    }
}

std::string HoursText(float hours) {
    return hours_text(fmt::format("{}", hours));
}

void StartReport(Routine report, std::string_view what) {
    // The routine needs a living component to run on. Without one the report is dropped with a
    // warning and the grant itself goes on.
    LocalizationManager* host = LocalizationManager::instance.get();
    if (!host) {
        log::warn("The {} was not sent: no kept object to run it", what);
        return;
    }
    try {
        host->start_routine(std::move(report));
    } catch (const std::exception& error) {
        log::warn("The {} did not start: {}", what, error.what());
    }
}

void MarkPayer() {
    if (auto* profile = AnalyticsServer::instance.get()) profile->IsPayer(true);
    // The profile is marked on each call, but a player who is already a payer stops here, so the
    // user type is reported only when it changes.
    if (HX_Interface::IsTypeUser() == kPayer) return;
    HX_Interface::IsTypeUser(kPayer);
    StartReport(Torvo::IESendTypeUser(Device::facts().unique_id, kPayer), "user type report");
}

void LogIap(const std::string& text) {
    StartReport(Torvo::IELogIap(Device::facts().unique_id, text), "purchase record");
}

void ReloadBoosts() {
    VariableSystem::ReloadBoosts();
    if (InLevel() && InitScript::Instance) InitScript::Instance->ReloadBoosts();
}

void ShowRewards(const Object* owner, RewardLines lines) {
    // The choice is by scene, not by popup: a map without a popup shows nothing and does not fall
    // back to the level's.
    Result_Pop* popup = map() ? map()->resultPopup.get() : level() ? level()->popupResultPop.get() : nullptr;
    if (popup) popup->Init(owner, true, std::move(lines), false);
}

void OpenLevelWin() {
    if (InLevel() && level()->formWin) level()->formWin->Open();
}

void SetShopLoading(bool active) {
    // Same choice as for the reward popup: the level's shop is used only when no map is loaded.
    FormShop* shop = map() ? map()->formShop.get() : level() ? level()->formShop.get() : nullptr;
    if (shop) shop->SetLoading(active);
}

}  // namespace gb::pack_grant
