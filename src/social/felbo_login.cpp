// What follows a login: the scene's own steps, the first-login gift, the registration and the progress restore.

#include <nlohmann/json.hpp>

#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/level_manager.h"
#include "map/level_screens/form_popup_play.h"
#include "map/map_controller.h"
#include "map/menu_control.h"
#include "net/analytics_server.h"
#include "net/log_manager.h"
#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/system/culture.h"
#include "social/avatar.h"
#include "social/felbo.h"
#include "social/felbo_steps.h"
#include "social/form_message.h"
#include "ui/localization/localization_manager.h"
#include "ui/rewards/result_pop.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {

namespace {
constexpr const char* kPlatform = "Android";

std::string today_text() {
    return culture::format_date(VariableSystem::GetNow());
}

// The device type of the screen's shape; a scene without the component gives none.
std::string device_type() {
    return SetAspectRatio::current ? SetAspectRatio::current->screenRat : std::string();
}

// Grants the gift once per install's saved flag and shows it if there is a popup. The coins don't
// depend on the popup: a null one still uses up the gift. LoginSuccess may come here for the menu,
// the map and the level in turn, and the flag set by the first call stops the others.
void ShowGift(const Ref<Result_Pop>& popup) {
    if (Prefs::get_int(Felbo::kGiftedLoginFb) != 0) return;
    felbo_steps::GrantLoginGift();
    if (!popup) return;
    auto lines = std::make_shared<std::vector<ItemRewardResult>>();
    lines->emplace_back(BoostType::Gold, std::to_string(Felbo::kLoginGift));
    popup->Init(nullptr, true, lines, false);
}

// The map's share of a login: settles a pending duel, shows the gift, refreshes the play popup and
// the avatars, then asks for the player's waiting requests.
void OnMap(MapController& map) {
    if (VariableSystem::IsPVP()) {
        // Cleared before the fee is returned, so a second login on this map doesn't pay it back
        // again.
        VariableSystem::IsPVP(false);
        // The fee goes back for the level the duel was accepted on, whatever level has been chosen since.
        if (auto managers = GameManagers::Instance()) managers->ReturnCoinPVP(VariableSystem::LevelMax());
    }
    ShowGift(map.resultPopup);
    if (map.formPopupPlay && map.formPopupPlay->isOpened) map.formPopupPlay->CheckFacebook();
    if (map.levelManager) {
        if (map.levelManager->Avatar) map.levelManager->Avatar->InitInfor(Felbo::UserId);
        map.levelManager->CreateAvtFriend();
    }
    felbo_steps::RunKept(Torvo::GetAllRequest(Felbo::UserId, [](const HttpReply& reply) {
        if (reply.text.empty() || reply.text.find("User does not exist") != std::string::npos) return;
        // The reply comes later, when the map may have been left, so the controller is looked up
        // anew instead of being captured.
        MapController* here = MapController::instance.get();
        if (!here) return;
        FormMessage::isHaveRequest = true;
        if (here->buttonMessages) here->buttonMessages->Init(true);
    }));
}
}  // namespace

namespace felbo_steps {

// Hands the routine to the LocalizationManager, so it doesn't depend on the menu, map or level
// that asked for it. Without a manager the routine is dropped and its request is not run.
void RunKept(Routine routine) {
    if (auto* host = LocalizationManager::instance.get()) host->start_routine(std::move(routine));
}

void GrantLoginGift() {
    Prefs::set_int(Felbo::kGiftedLoginFb, 1);
    VariableSystem::AddCoin(Felbo::kLoginGift);
    LogManager::LogResource("source", "loginfb", "", "gold", Felbo::kLoginGift, VariableSystem::LevelMax());
}

// Sends the identity held in Felbo to the server, so UserId and UserName must be set before the
// call.
void RegisterPlayer() {
    RunKept(Torvo::CreateUser(Felbo::UserId, Felbo::UserName, ""));
    const std::string today = today_text();
    // Written at the first registration and then left alone. The profile below therefore keeps
    // that first day, while CreateAnalytics is sent the current one.
    if (!Prefs::has(Felbo::kDayInstalled)) Prefs::set_text(Felbo::kDayInstalled, today);
    // A scene without an analytics profile skips it; the server's record is made all the same.
    if (AnalyticsServer* profile = AnalyticsServer::instance.get()) {
        profile->fbId = Felbo::UserId;
        profile->username = Felbo::UserName;
        profile->dayActived = Prefs::get_text(Felbo::kDayInstalled);
        profile->deviceType = device_type();
        profile->platform = kPlatform;
        profile->highestUnlockedLevel = VariableSystem::LevelMax();
    }
    RunKept(Torvo::CreateAnalytics(Felbo::UserId, Felbo::UserName, today, device_type(), kPlatform));
}

}  // namespace felbo_steps

// Each scene object is optional, and only those present take part. The progress request goes out
// last, since its answer may reload the map.
void Felbo::LoginSuccess() {
    if (MenuControl* menu = MenuControl::instance.get()) {
        menu->CheckFb();
        ShowGift(menu->resultPop);
    }
    if (MapController* map = MapController::instance.get()) OnMap(*map);
    if (GamePlay* level = GamePlay::Instance.get()) ShowGift(level->popupResultPop);
    GetDataInforFromServer();
}

void Felbo::GetDataInforFromServer() {
    felbo_steps::RunKept(Torvo::GetMeInfor(UserId, [](const HttpReply& reply) { OnUserRecord(reply.text); }));
}

// An object without "data" still gives a record with the defaults, level 1 among them; only text
// that isn't an object gives nothing.
std::optional<Felbo::SCGetUser> Felbo::SCGetUser::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    SCGetUser user;
    const auto data = json.find("data");
    if (data == json.end() || !data->is_object()) return user;
    const auto number = [&](const char* name, int fallback) {
        const auto it = data->find(name);
        // A value of another type counts as missing: a Level of "12" in quotes or of 12.0 gives
        // the fallback 1.
        return it != data->end() && it->is_number_integer() ? it->get<int>() : fallback;
    };
    const auto text_of = [&](const char* name) {
        const auto it = data->find(name);
        return it != data->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    user.data = {.Coins = number("Coins", 0),
                 .Level = number("Level", 1),
                 .TotalStar = number("TotalStar", 0),
                 .Vip = number("Vip", 0),
                 .AchievementData = text_of("AchievementData"),
                 .MissionDailyData = text_of("MissionDailyData"),
                 .LevelData = text_of("LevelData")};
    return user;
}

void Felbo::OnUserRecord(std::string_view reply) {
    // A plain text search that drops replies without any level before they are parsed.
    if (reply.empty() || reply.find("Level") == std::string_view::npos) return;
    log::info("user record: {}", reply);
    const auto user = SCGetUser::Parse(reply);
    if (!user) return;
    const int level = std::max(1, user->data.Level);
    const int levels = static_cast<int>(DataCache::dataLevelCache.size());
    // Progress is only ever raised, and only to a level the game has. With 100 levels and a local
    // 25, a server level of 40 is taken, while 20 or 120 leaves the 25.
    if (level > VariableSystem::LevelMax() && level <= levels) {
        VariableSystem::LevelMax(level);
        DataCache::SetAllLevelUnlock();
    }
    // The map is loaded again even when the level stayed the same; in other scenes the new level
    // is just stored.
    if (MapController* map = MapController::instance.get()) {
        map->SetLoadingActive(true);
        map->LoadAsync("MapNew", MapController::kLoadDelay);
    }
}

}  // namespace gb
