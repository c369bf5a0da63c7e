/*
 * Loads the global ranking whenever the popup opens and spreads it over three fixed rows and a
 * growing set of copies. The request runs on the persistent object, and OnLeaderboard rebuilds the
 * rows only from a usable reply. Meanwhile update compares the remembered sign-in state with the
 * current one and, when they differ, switches the panels and returns to the global tab. With
 * isCommingSoon set, opening loads nothing and the tabs do not change.
 */
#include "social/leaderboard/form_leaderboard.h"

#include <nlohmann/json.hpp>

#include "net/torvo.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "social/avatar.h"
#include "social/felbo.h"
#include "social/felbo_steps.h"
#include "social/leaderboard/form_infor.h"
#include "social/leaderboard/item_leaderboard.h"

namespace gb {

namespace {
// The members a record must have before it is shown; OnLeaderboard reads them by name without
// further checks.
constexpr const char* kMembers[] = {"UserName", "Level", "HighScore", "TotalStar", "FbId"};

// Accepts either JSON type for a value: the number 12 and the string "12" both give 12 without
// quotes, and null gives empty text.
std::string text_of(const nlohmann::json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void FormLeaderboard::Open() {
    if (!isCommingSoon) {
        ChangeTabs(0);
        LoadLeaderboardGlobal();
    }
    ShowLoginPanels();
    FormBase::Open();
}

void FormLeaderboard::Close() {
    PlaySound(clipBtnClick);
    FormBase::Close();
}

void FormLeaderboard::update() {
    // Polling catches a login or logout from anywhere while the popup is open. ShowLoginPanels
    // stores the new state, so one change is handled once and not on every frame.
    if (isOpened && m_signedIn != Felbo::IsLoggedIn()) CheckLoginFb();
}

void FormLeaderboard::LoginFb() {
    PlaySound(clipBtnClick);
    Felbo::FBLogin();
}

void FormLeaderboard::OpenInfor() {
    PlaySound(clipBtnClick);
    if (formInfor) formInfor->Open();
}

// After a login the list starts again from the global tab.
void FormLeaderboard::CheckLoginFb() {
    ShowLoginPanels();
    ChangeTabs(0);
    // Needed besides ChangeTabs, which returns early when the global tab is already active and
    // then leaves the friends tab untouched.
    set_shown(objFriends, false);
}

void FormLeaderboard::ShowLoginPanels() {
    m_signedIn = Felbo::IsLoggedIn();
    set_shown(objLogined, m_signedIn);
    set_shown(objNotLogin, !m_signedIn);
    if (m_signedIn && imgAvt) imgAvt->InitInfor(Felbo::UserId);
}

void FormLeaderboard::ChangeTabs(int id) {
    if (isCommingSoon) return;
    const bool global = id == 0;
    const Ref<Object>& chosen = global ? objGlobal : objFriends;
    const Ref<Object>& other = global ? objFriends : objGlobal;
    // The chosen tab being active already means there is nothing to switch. The button colours
    // change only past this point, together with the tabs.
    if (!chosen || chosen->active_self()) return;
    chosen->set_active(true);
    if (Image* tab = (global ? imgBtnGlobal : imgBtnFriends).get()) tab->set_color(Color::white());
    if (other && other->active_self()) other->set_active(false);
    if (Image* tab = (global ? imgBtnFriends : imgBtnGlobal).get()) tab->set_color(Color::clear());
}

void FormLeaderboard::LoadLeaderboardGlobal() {
    // The popup can be gone when the reply comes, hence the check on self before it is used.
    felbo_steps::RunKept(Torvo::GetLeaderboard([self = Ref<FormLeaderboard>(*this)](const HttpReply& reply) {
        if (self) self->OnLeaderboard(reply.text);
    }));
}

void FormLeaderboard::ClearRows() {
    for (const Ref<Object>& copy : m_copies)
        if (Object* row = copy.get()) Object::destroy(*row);
    m_copies.clear();
    // The three fixed rows are part of the popup and are only hidden; the copies are destroyed.
    // The count restarts at 0, so the next record takes place 1.
    for (const Ref<ItemLeaderboard>& top : {objTop1Global, objTop2Global, objTop3Global})
        if (top) top->object().set_active(false);
    numItemGlobal = 0;
}

void FormLeaderboard::OnLeaderboard(std::string_view reply) {
    log::info("leaderboard: {}", reply);
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) return;
    const auto& records = json["data"];
    log::info("leaderboard records: {}", records.size());
    if (records.empty()) return;
    // Cleared only after the reply has proved to hold records, so a failed or empty answer leaves
    // the earlier list standing.
    ClearRows();
    for (const auto& record : records) {
        if (!record.is_object()) break;
        bool complete = true;
        for (const char* member : kMembers) complete = complete && record.contains(member);
        // The first incomplete record ends the list instead of being skipped, so places stay in
        // step with positions in the reply.
        if (!complete) break;
        // Counts first and then tests: record 21 raises the count to 21, which is set back to 20
        // so that it still equals the places handed out.
        if (++numItemGlobal > kMaxRows) {
            numItemGlobal = kMaxRows;
            break;
        }
        const Ref<ItemLeaderboard> tops[] = {objTop1Global, objTop2Global, objTop3Global};
        ItemLeaderboard* row = nullptr;
        if (numItemGlobal <= 3) {
            // Places 1 to 3 map to indexes 0 to 2. A place without a row or template still counts,
            // so later places do not shift.
            row = tops[numItemGlobal - 1].get();
            if (row) row->object().set_active(true);
        } else if (objItemLeaderboard && gridLbGlobal) {
            row = &objItemLeaderboard(gridLbGlobal->object());
            m_copies.emplace_back(row->object());
        }
        if (row)
            row->Fill(numItemGlobal, text_of(record["UserName"]), text_of(record["Level"]),
                      text_of(record["HighScore"]), text_of(record["TotalStar"]), text_of(record["FbId"]));
        if (txtNodataGlobal) txtNodataGlobal->object().set_active(numItemGlobal < 1);
        // The count includes the three fixed places: at 5 players the height becomes 5 * 138.9 =
        // 694.5.
        if (numItemGlobal >= 4 && gridLbGlobal) gridLbGlobal->set_size_delta({0, numItemGlobal * kRowHeight});
    }
}

}  // namespace gb
