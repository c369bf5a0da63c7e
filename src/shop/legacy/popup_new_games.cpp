/*
 * Steps through a table of games, one row for each time the popup is enabled, and opens the shown
 * row's link on request. The position of the next row is kept in VariableSystem, outside the
 * popup, while indexGame remembers the row on show for the download button.
 */
#include "shop/legacy/popup_new_games.h"

#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/system/links.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/cross_promotion.h"
#include "shop/hx_interface.h"

namespace gb {

void PopupNewGames::Init() {
    if (dataNewGame.empty()) return;
    int& next = VariableSystem::indexNewGame;
    // The shared position may not fit this table, so anything out of range starts over at row 0.
    if (next < 0 || static_cast<size_t>(next) >= dataNewGame.size()) next = 0;
    const DataNewGame& row = dataNewGame[static_cast<size_t>(next)];
    if (txtName) txtName->set_text(row.nameGame);
    if (imgAvt) imgAvt->sprite = row.sprAvt;
    indexGame = next;
    // With three rows the openings show 0, 1, 2 and then 0 again.
    next = static_cast<size_t>(next) + 1 >= dataNewGame.size() ? 0 : next + 1;
}

void PopupNewGames::_OnClickDownload() {
    if (indexGame < 0 || static_cast<size_t>(indexGame) >= dataNewGame.size()) return;
    const std::string& link = dataNewGame[static_cast<size_t>(indexGame)].linkGame;
    if (link.empty()) return;
    if (HX_Interface::IsOpenableLink(link))
        Links::open(link);
    else
        log::warn("new-games link refused: {}", link);
}

void Moregame::start() {
    // A reply is dropped: nothing reads the list's games.
    Http::send({.url = PromotionList::Address(kPath)}, [](const HttpReply& reply) {
        if (!reply.ok()) log::info("ERROR: {}", reply.error);
    });
}

}  // namespace gb
