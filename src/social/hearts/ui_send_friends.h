#pragma once
// The friend picker of the lives popup: send hearts to, or ask hearts from, the friends ticked in its list. Rows pop
// in one by one, all ticked; select-all flips every tick.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"

namespace gb {

class Button;
class Image;
class RectTransform;
class Text;
class UISendFriends;

// One friend offered in the picker.
class FriendBase {
public:
    FriendBase(std::string idFriend, SpriteRef avatar, std::string name)
        : idFriend(std::move(idFriend)), avatar(std::move(avatar)), name(std::move(name)) {}
    const std::string& IdFriend() const { return idFriend; }
    const SpriteRef& Avatar() const { return avatar; }
    const std::string& Name() const { return name; }

    std::string idFriend;
    SpriteRef avatar;
    std::string name;
};

// One row of the picker; the send and ask templates add nothing to it.
class FriendFormBase : public Component {
public:
    Ref<Image> avatar, tick;
    Ref<Text> txtName;
    std::shared_ptr<FriendBase> thisFriend;
    bool isSelected = false;
    Ref<UISendFriends> myParent;

    bool IsSelected() const { return isSelected; }
    virtual void Init(UISendFriends& parent, std::shared_ptr<FriendBase> friendBase, bool tick);
    virtual void SetAvatar(const std::string& id);
    virtual void SetAvatar(SpriteRef picture);
    virtual void SetName(const std::string& name);
    virtual void SetTick(bool state);
    virtual void _Click();
};

// The templates of sending and of asking.
class LiveFriend : public FriendFormBase {};
class AskFriend : public FriendFormBase {};

class UISendFriends : public FormBase {
public:
    Ref<Text> txtTitle;
    Ref<Object> btnSend, btnAskFriend;
    Ref<Image> tickSelectAll;
    Ref<RectTransform> content;
    glm::vec2 sizeDeltaNormal{0, 0};
    float heightAdd = 150;
    int numberFriendShowInit = 4;
    float friendSpawnRate = 0.1f;
    float delayFriendSpawn = 0.2f;
    // Make a send or an ask row under content; the view supplies them.
    std::function<FriendFormBase&(Object&content)> liveFriend, askFriend;
    Ref<Object> objRecruitFriend;
    std::function<FriendFormBase&(Object& content)> formBaseFriend;  // the template in use
    std::vector<Ref<FriendFormBase>> Friends;
    bool isLiveFriend = true;
    bool isSelectAll = true;
    std::vector<std::shared_ptr<FriendBase>> lstFriend;

    virtual void Init(std::vector<std::shared_ptr<FriendBase>> friends, bool isLiveFriend);
    virtual void CheckSelectAllFriends();
    virtual void _OffThis();
    virtual void _CloseClick();
    virtual void _SelectAllClick();
    virtual void _AskFriendClick();
    virtual void _SendClick();
    virtual void _RecruitFriendsClick();
    void Close() override;

private:
    Routine IESpawn();
    void SendToSelected(bool send);
    void ClearRows();
};

}  // namespace gb
