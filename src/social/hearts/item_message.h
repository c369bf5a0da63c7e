#pragma once
// One row of the messages popup: a heart a friend sent (claimed with a tap) or a friend's ask (answered with a
// heart). The friend's name and picture arrive later; an answer for a row that shows someone else is dropped.

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class FormMessage;
class Image;
class Text;

class ItemMessage : public Component {
public:
    Ref<Image> imgAvt;
    Ref<Text> txtDes, txtName;
    Ref<Object> objArrow, objtxtGift;
    std::string idFriend;
    bool isRequestAsk = false;
    Ref<FormMessage> form;

    const std::string& IdFriend() const { return idFriend; }
    void Init(bool isCheck);
    void OnClick();
    virtual void SetAvatar(const std::string& id);

private:
    void SetName();
    RoutineHandle m_request;
};

}  // namespace gb
