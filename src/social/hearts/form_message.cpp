/*
 * Fetches the signed-in player's pending hearts and asks, turns them into rows and takes a row
 * away once it is dealt with. The reply is split into friend ids, and List builds a row for an id
 * unless it is empty or already claimed. A tapped row comes back here through Claim or Remove.
 * Closing destroys the rows and restores the grid, so the next opening starts from an empty list.
 */
#include "social/form_message.h"

#include <nlohmann/json.hpp>

#include "data/variable_system.h"
#include "map/map_controller.h"
#include "net/torvo.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/rect_transform.h"
#include "shop/form_popup_buy_lives.h"
#include "social/felbo.h"
#include "social/felbo_steps.h"
#include "social/hearts/item_message.h"
#include "social/ui_share_link.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
// One handle for the whole program: a claim outlives the popup it was started from, and a popup
// opened later still sees it running.
RoutineHandle& claim() {
    static RoutineHandle running;
    return running;
}

std::string trimmed(std::string text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    return text.substr(start);
}

std::string member_text(const nlohmann::json& data, const char* name) {
    auto it = data.find(name);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void FormMessage::Open() {
    if (objRecruitFriend) objRecruitFriend->set_active(true);
    // Measured once, before List has added rows; -1 means not measured yet. Close returns the grid
    // to this height.
    if (grid && m_emptyHeight < 0) m_emptyHeight = grid->size_delta().y;
    FormBase::Open();
    // Signed out there is no id to ask with: only the hint shows.
    if (Felbo::IsLoggedIn()) Init();
}

void FormMessage::Init() {
    start_routine(Torvo::GetAllRequest(Felbo::UserId, [self = Ref<FormMessage>(*this)](const HttpReply& reply) {
        if (self) self->OnRequests(reply.text);
    }));
}

void FormMessage::OnRequests(std::string_view reply) {
    // An empty reply, or one with "exist" anywhere in it, adds no rows and leaves the hint
    // showing.
    if (reply.empty() || reply.find("exist") != std::string_view::npos) return;
    isHaveRequest = true;
    // With exceptions turned off, malformed JSON gives a discarded value; that is not an object,
    // so the next check drops it.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (!json.is_object() || !json.contains("data") || !json["data"].is_object()) return;
    const auto& data = json["data"];
    if (reply.find("SendRequest") != std::string_view::npos) List(trimmed(member_text(data, "SendRequest")), false);
    if (reply.find("AskRequest") != std::string_view::npos) List(trimmed(member_text(data, "AskRequest")), true);
}

void FormMessage::List(std::string_view ids, bool ask) {
    size_t start = 0;
    while (start < ids.size()) {
        // With no comma left, find gives npos and min turns it into the end. For "12,34" the first
        // turn takes characters 0 to 2 and moves start to 3; the second takes 3 to 5 and sets
        // start to 6, which ends the loop. A trailing comma adds no row.
        const size_t comma = std::min(ids.find(',', start), ids.size());
        const std::string id(ids.substr(start, comma - start));
        start = comma + 1;
        if (id.empty()) continue;
        // Claim sets this flag on success, so a heart already turned into a life is not offered
        // again if the server still lists it. Asks have no such flag.
        if (!ask && Prefs::get_int(Felbo::kReceivedPrefix + id) == 1) continue;
        if (!objItemMess || !grid) continue;
        ItemMessage& row = objItemMess(grid->object());
        row.form = Ref<FormMessage>(*this);
        row.idFriend = id;
        lstItem.emplace_back(row);
        // The grid grows with its rows: three of them add 3 * 150 = 450.
        grid->set_size_delta(grid->size_delta() + glm::vec2{0, kRowHeight});
        row.Init(ask);
    }
    if (!lstItem.empty() && objRecruitFriend) objRecruitFriend->set_active(false);
}

bool FormMessage::Claiming() {
    return claim().running();
}

// The server gives the heart up once; the life and the flag follow its "success" whatever screen is open by then.
void FormMessage::Claim(Ref<ItemMessage> row, const std::string& friendId) {
    LocalizationManager* host = LocalizationManager::instance.get();
    if (!host) return;
    // Keeping the handle makes Claiming true until the request ends. Without "success" in the
    // reply no life is added and the row stays, so it can be tapped again.
    claim() = host->start_routine(
        Torvo::DeleteSendRequest(Felbo::UserId, friendId, [row, friendId](const std::string& reply) {
            if (reply.find("success") == std::string::npos) return;
            Prefs::set_int(Felbo::kReceivedPrefix + friendId, 1);
            VariableSystem::Heart(VariableSystem::Heart() + 1);
            // The row goes only while it still shows this heart.
            if (row && row->idFriend == friendId && !row->isRequestAsk && row->form) row->form->Remove(*row);
        }));
}

void FormMessage::Remove(ItemMessage& row) {
    for (auto it = lstItem.begin(); it != lstItem.end(); ++it)
        if (it->get() == &row) {
            // The entry leaves the list before its object is destroyed, and the loop must stop
            // here because erase invalidates the iterator.
            lstItem.erase(it);
            break;
        }
    Object::destroy(row.object());
}

void FormMessage::Close() {
    for (const Ref<ItemMessage>& row : lstItem)
        if (row) Object::destroy(row->object());
    lstItem.clear();
    if (grid && m_emptyHeight >= 0) grid->set_size_delta({grid->size_delta().x, m_emptyHeight});
    // Closing counts the requests as seen: the badge and the swing stop even when rows were left
    // unanswered.
    if (MapController* map = MapController::instance.get(); map && map->buttonMessages)
        map->buttonMessages->OffNotify();
    isHaveRequest = false;
    FormBase::Close();
}

void FormMessage::OpenPopupSend() {
    PlaySound(clipBtnClick);
    if (MapController* map = MapController::instance.get(); map && map->formPopupBuyLives) {
        map->formPopupBuyLives->Open();
        map->formPopupBuyLives->OpenPopupRequest(true);
    }
    Close();
}

void FormMessage::_RecruitFriendClick() {
    PlaySound(clipBtnClick);
    if (MapController* map = MapController::instance.get(); map && map->uiShareLink) map->uiShareLink->Open();
    Close();
}

}  // namespace gb
