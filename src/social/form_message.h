#pragma once
// The hearts between friends on the map: the messages popup listing the pending requests (a received heart is
// claimed with a tap, an ask is answered with one), and the map's messages button with its badge.
//
// Signed out, the popup asks nothing and shows only the recruit-friends hint. A claim runs on the persistent
// localization object, so closing the popup cannot lose a heart the server has already given up; one claim runs at
// a time, and an ask row ignores taps while its own requests run.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class ItemMessage;
class RectTransform;

class FormMessage : public FormBase {
public:
    static constexpr float kRowHeight = 150;

    // Requests are pending; set by the map's arrival and the login as well.
    static inline bool isHaveRequest = false;
    // Makes a row under the grid; the view supplies it.
    std::function<ItemMessage&(Object& grid)> objItemMess;
    Ref<RectTransform> grid;
    Ref<Object> objRecruitFriend;
    std::vector<Ref<ItemMessage>> lstItem;

    static bool IsHaveRequest() { return isHaveRequest; }
    static void IsHaveRequest(bool value) { isHaveRequest = value; }
    void Open() override;
    void Close() override;
    void OpenPopupSend();
    virtual void _RecruitFriendClick();
    void OnRequests(std::string_view reply);
    // A claim is under way somewhere: taps on received hearts wait for it.
    static bool Claiming();
    static void Claim(Ref<ItemMessage> row, const std::string& friendId);
    void Remove(ItemMessage& row);

private:
    void Init();
    void List(std::string_view ids, bool ask);
    float m_emptyHeight = -1;
};

class ButtonMessages : public Component {
public:
    Ref<Object> objNotify;  // the badge
    Ref<Object> myAnim;     // what the button's looping tween moves

    void Init(bool isNotifyActive);
    void Open();
    void Close();
    void SetNotifyActive(bool state);
    void OffNotify();
};

}  // namespace gb
