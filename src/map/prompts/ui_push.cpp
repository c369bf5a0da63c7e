/*
 * Fills the promotion from HX_Interface on each Open, hands out the booster when the download
 * button is tapped, and leads on to the level-won screen when closed.
 */
#include "map/prompts/ui_push.h"

#include "data/init_script.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/level_screens/form_popup_win.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"

namespace gb {

bool UIPush::IsWebLink(std::string_view link) {
    return link.find("http") != std::string_view::npos;
}

void UIPush::Open() {
    HX_Interface* hub = HX_Interface::Current.get();
    if (txtPush) txtPush->set_text(hub ? hub->nameGame : std::string());
    // An address without "http" in it, an empty one included, leaves imgPush as it is.
    if (hub && IsWebLink(hub->linkIconPush)) hub->CreateIconPush(imgPush);
    FormBase::Open();
}

void UIPush::_OnClickDownload() {
    PlaySound(clipBtnClick);
    if (InitScript::Instance) {
        InitScript::Instance->BuyBoost(BoostType::Dragon, kDownloadDragons, 0, true);
    } else {
        // Outside a level there is no booster inventory; the gift still reaches the saved stock.
        VariableSystem::AddBoost(BoostType::Dragon, kDownloadDragons);
    }
    if (HX_Interface::Current) HX_Interface::Current->OnDownloadedGame();
    // Runs this class's own Close, so the download path opens the level-won screen too.
    Close();
}

void UIPush::Close() {
    if (GamePlay::Instance && GamePlay::Instance->formWin) GamePlay::Instance->formWin->Open();
    FormBase::Close();
}

}  // namespace gb
