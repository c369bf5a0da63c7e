/*
 * Moves a scene from page to page by switching its panels. ShowPage puts the page being left on a
 * stack and PreviousPage takes it off again; both may swap the requested page for another, wake a
 * paused board through leave_board_pause and then let apply set the panels. Awake builds the two
 * lookup tables that apply reads, so it must have run before a page is shown.
 * VariableSystem::KeepPop is shared state that blocks ShowPage until PreviousPage clears it.
 */
#include "ui/pages/legacy/popupcontroller.h"

#include <array>

#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "ui/pages/legacy/c_panel.h"

namespace gb {

namespace {
constexpr const char* kDefault = "default";
constexpr const char* kLevelScene = "gameNew";
constexpr const char* kMenuScene = "menu";
constexpr const char* kKeepPrefix = "?";
// Pages that hold the switcher until the player goes back.
constexpr std::array kHoldingPages = {"LuckyWheel", "StarterPack", "GreatPack", "SuperPack"};
constexpr std::array kPackPages = {"StarterPack", "GreatPack", "SuperPack"};

bool in_scene(const char* name) {
    return Scenes::active().name() == name;
}

bool every_special_pack_bought() {
    for (const char* key : {"special_0", "special_1", "special_2"})
        if (Prefs::get_int(key) != 1) return false;
    return true;
}

template <size_t N>
bool one_of(const std::string& page, const std::array<const char*, N>& names) {
    for (const char* name : names)
        if (page == name) return true;
    return false;
}
}  // namespace

void popupcontroller::awake() {
    instance = this;
    for (CPanel* panel : object().get_all_in_children<CPanel>(true)) {
        // With a repeated name emplace keeps the first panel; the second is logged and never
        // switched from here.
        if (!dPanels.emplace(panel->object().name(), panel).second)
            log::error("popupcontroller: two panels named {}", panel->object().name());
    }
    for (const Page& page : pages) {
        if (!dPages.emplace(page.name, std::set<std::string>(page.panels.begin(), page.panels.end())).second)
            log::error("popupcontroller: two pages named {}", page.name);
    }
}

void popupcontroller::start() {
    // The count is static, and a panel that goes away in mid-clip does not take itself off it, so
    // a new scene starts again from zero.
    CPanel::uiAnimation = 0;
}

void popupcontroller::ShowPage(std::string name) {
    if (VariableSystem::KeepPop || name == currentPage) return;
    // The swap comes before the steps below, so that the hold, the stack and the panels all go by
    // the page really shown.
    if (name == "SpecialPack" && in_scene(kMenuScene) && every_special_pack_bought()) name = "GoldSub";
    leave_board_pause(name);
    if (one_of(name, kHoldingPages)) VariableSystem::KeepPop = true;
    // NoCoin is never stacked: from default to NoCoin to a third page the stack holds just
    // default, and going back skips NoCoin.
    if (currentPage != "NoCoin") stackPage.push_back(currentPage);
    currentPage = name;
    apply(name);
    if (in_scene(kLevelScene)) Notifications::post("stop_bottom_effect");
}

void popupcontroller::PreviousPage() {
    // Released before the stack is looked at, so a hold ends even when there is no page to return
    // to.
    VariableSystem::KeepPop = false;
    if (stackPage.empty()) return;
    std::string back = stackPage.back();
    stackPage.pop_back();
    // The stacked page may have lost its purpose meanwhile. These three cases return to the board
    // or menu instead: the booster shop, the Facebook page once flagFB is 1, and the offer page
    // after its last pack was bought.
    if (back == "BoostShop") back = kDefault;
    if (back == "ConnectFacebook" && Prefs::get_int("flagFB") == 1) back = kDefault;
    if (back == "SpecialPack" && one_of(currentPage, kPackPages) && in_scene(kMenuScene) && every_special_pack_bought())
        back = kDefault;
    if (back == currentPage) return;
    leave_board_pause(back);
    currentPage = back;
    apply(back);
    if (in_scene(kLevelScene)) Notifications::post("play_bottom_effect");
}

// Going back to the board lets play go on a moment later, from a pause or from the booster shop over it.
void popupcontroller::leave_board_pause(const std::string& page) const {
    if (page != kDefault || !in_scene(kLevelScene)) return;
    if (GamePlay::Instance && GamePlay::Instance->GameStatus() == GameState::Pause)
        GamePlay::Instance->set_GameStatus(GameState::WaitAfterClose);
    // Here the touch flag alone is enough: the board is set to WaitAfterClose even if its status
    // was not Pause.
    if (mainscript::Instance && mainscript::Instance->touch) {
        mainscript::Instance->touch = false;
        if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(GameState::WaitAfterClose);
    }
}

void popupcontroller::apply(const std::string& page) {
    const auto found = dPages.find(page);
    if (found == dPages.end()) {
        log::error("popupcontroller: no page named {}", page);
        return;
    }
    const std::set<std::string>& shown = found->second;
    for (auto& [name, panel] : dPanels) {
        // For a page listing "A" and "?B", A is shown, B is left alone and the other panels are
        // hidden. SetActive returns at once for a panel already in the wanted state, so shared
        // panels do not replay their clips.
        if (shown.contains(kKeepPrefix + name) || !panel) continue;
        panel->SetActive(shown.contains(name));
    }
}

}  // namespace gb
