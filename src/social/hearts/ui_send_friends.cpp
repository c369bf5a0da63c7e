/*
 * Lets the player tick friends and sends a heart or an ask to the ticked ones. Init stores the
 * friends, sizes the scroll area and starts a routine that adds the rows one after another. Row
 * clicks report back so that the select-all tick matches the rows, while select-all writes to the
 * rows directly. Sending copies the ids out of the rows, starts the requests on the persistent
 * object and closes the picker, which destroys the rows.
 */
#include "social/hearts/ui_send_friends.h"

#include "map/map_controller.h"
#include "net/torvo.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "social/felbo.h"
#include "social/felbo_steps.h"
#include "social/ui_share_link.h"
#include "social/util.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr float kPopSeconds = 0.3f;

// Cuts blanks at both ends only. For two spaces, "Ann" and one space, first is 2 and the last
// non-blank is 4, giving a length of 4 - 2 + 1 = 3. Text of blanks alone must return early, since
// first would be npos.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void FriendFormBase::Init(UISendFriends& parent, std::shared_ptr<FriendBase> friendBase, bool tickOn) {
    // Set before anything else, because the avatar and name steps below read the friend from the
    // row.
    thisFriend = std::move(friendBase);
    myParent = Ref<UISendFriends>(parent);
    // The row starts at scale 0 so that the tween below can pop it up to full size.
    object().set_local_scale(0.0f);
    if (Felbo::IsLoggedIn()) SetAvatar(thisFriend->idFriend);
    SetName(trimmed(thisFriend->name));
    SetTick(tickOn);
    tween::scale(object(), 1.0f, kPopSeconds, {.ease = Ease::OutBack});
}

void FriendFormBase::SetAvatar(const std::string& id) {
    Util::RequestPicture(id, [self = Ref<FriendFormBase>(*this), id](SpriteRef sprite) {
        // A late picture is used only while the row still exists and shows the friend it was asked
        // for.
        if (self && self->thisFriend && self->thisFriend->idFriend == id) self->SetAvatar(std::move(sprite));
    });
}

void FriendFormBase::SetAvatar(SpriteRef picture) {
    if (avatar) avatar->sprite = std::move(picture);
}

void FriendFormBase::SetName(const std::string& name) {
    if (txtName) txtName->set_text(name);
}

void FriendFormBase::SetTick(bool state) {
    isSelected = state;
    if (tick) tick->object().set_active(state);
}

void FriendFormBase::_Click() {
    SetTick(!isSelected);
    // The parent recomputes select-all from the rows, so unticking one row clears that tick and
    // ticking the last one restores it.
    if (myParent) myParent->CheckSelectAllFriends();
}

void UISendFriends::Init(std::vector<std::shared_ptr<FriendBase>> friends, bool isLive) {
    // A second Init without a Close in between must not leave the previous list's rows under
    // content.
    ClearRows();
    lstFriend = std::move(friends);
    isSelectAll = true;
    isLiveFriend = isLive;
    if (txtTitle && LocalizationManager::instance)
        txtTitle->set_text(unicode::upper(
            LocalizationManager::instance->GetLocalizedValue(isLive ? Key::SendHearts : Key::AskFriends)));
    if (btnSend) btnSend->set_active(isLive);
    if (btnAskFriend) btnAskFriend->set_active(!isLive);
    if (content) {
        // The normal size has room for numberFriendShowInit rows, and further ones add heightAdd
        // each. With the defaults, 7 friends give 3 extra rows and 450 more height; 4 or fewer
        // give 0, as max stops the difference from going negative.
        const int extra = std::max(0, static_cast<int>(lstFriend.size()) - numberFriendShowInit);
        content->set_size_delta(sizeDeltaNormal + glm::vec2{0, extra * heightAdd});
        // Brings the list back to its starting position, whatever the last scroll left behind; x
        // is kept.
        content->set_anchored_position({content->anchored_position().x, 0});
    }
    Open();
    if (tickSelectAll) tickSelectAll->object().set_active(true);
    if (objRecruitFriend) objRecruitFriend->set_active(lstFriend.empty());
    if (!lstFriend.empty() && content) start_routine(IESpawn());
}

Routine UISendFriends::IESpawn() {
    formBaseFriend = isLiveFriend ? liveFriend : askFriend;
    // With the default timings the first row comes after 0.2 seconds and the others 0.1 seconds
    // apart, so the fifth comes after about 0.6.
    co_await seconds(delayFriendSpawn);
    for (size_t i = 0; i < lstFriend.size(); ++i) {
        // Checked again on each turn, because other code runs during the waits and content may be
        // gone by then.
        if (!formBaseFriend || !content) co_return;
        FriendFormBase& row = formBaseFriend(content->object());
        row.Init(*this, lstFriend[i], true);
        Friends.emplace_back(row);
        co_await seconds(friendSpawnRate);
    }
}

void UISendFriends::CheckSelectAllFriends() {
    // Starts from true and is cleared by any unticked row, so an empty list counts as fully
    // selected.
    isSelectAll = true;
    for (const Ref<FriendFormBase>& row : Friends)
        if (row && !row->IsSelected()) isSelectAll = false;
    if (tickSelectAll) tickSelectAll->object().set_active(isSelectAll);
}

void UISendFriends::_SelectAllClick() {
    PlaySound(clipBtnClick);
    isSelectAll = !isSelectAll;
    if (tickSelectAll) tickSelectAll->object().set_active(isSelectAll);
    // Uses SetTick rather than _Click, which would flip the rows one by one and recompute
    // select-all halfway through.
    for (const Ref<FriendFormBase>& row : Friends)
        if (row) row->SetTick(isSelectAll);
}

void UISendFriends::SendToSelected(bool send) {
    std::vector<std::string> ids;
    for (const Ref<FriendFormBase>& row : Friends)
        if (row && row->IsSelected() && row->thisFriend) ids.push_back(row->thisFriend->idFriend);
    // With nothing ticked the picker stays open and no request starts.
    if (ids.empty()) return;
    try {
        for (const std::string& id : ids) {
            if (id.empty()) continue;
            // RunKept matters here, as the Close below ends the picker while the requests are
            // still under way. The player's id goes out with a trailing comma, the separator
            // FormMessage::List splits on.
            felbo_steps::RunKept(send ? Torvo::SendRequest(id, Felbo::UserId + ",")
                                      : Torvo::AskRequest(id, Felbo::UserId + ","));
        }
    } catch (const std::exception& e) {
        // An exception ends the loop, so the ids after it are not sent; the picker still closes.
        log::info("{}", e.what());
    }
    Close();
}

void UISendFriends::_SendClick() {
    PlaySound(clipBtnClick);
    SendToSelected(true);
}

void UISendFriends::_AskFriendClick() {
    PlaySound(clipBtnClick);
    SendToSelected(false);
}

void UISendFriends::_CloseClick() {
    PlaySound(clipBtnClick);
    Close();
}

void UISendFriends::_RecruitFriendsClick() {
    PlaySound(clipBtnClick);
    if (MapController* map = MapController::instance.get(); map && map->uiShareLink) map->uiShareLink->Open();
    Close();
}

void UISendFriends::Close() {
    FormBase::Close();
    _OffThis();
}

void UISendFriends::_OffThis() {
    ClearRows();
}

void UISendFriends::ClearRows() {
    for (const Ref<FriendFormBase>& row : Friends)
        if (row) Object::destroy(row->object());
    Friends.clear();
}

}  // namespace gb
