#pragma once
// One of the recruit popup's five gift boxes: locked, showing its gift preview, reached, or claimed in this window.

#include "platform/core/component.h"

namespace gb {

enum class RecruitBoxType { Show = 0, Hide = 1, Complete = 2, Received = 3 };

// The gift preview bubble over a box: it grows in when opened.
class GiftBoxLinkShared : public Component {
public:
    virtual void Open();
    virtual void Close();
};

class RecruitBox : public Component {
public:
    int index = 1;  // 1 to 5
    Ref<Object> tick, iconOn, iconOff;
    Ref<GiftBoxLinkShared> gift;
    RecruitBoxType recruitType = RecruitBoxType::Hide;

    virtual void Init(int count);
    virtual RecruitBoxType GetRecruitType(int count) const;
    // The tapped box: a locked one opens its preview, a reached one is claimed (the popup pays it).
    virtual void Selected();
    virtual void UnSelected();
    RecruitBoxType RecruitType() const { return recruitType; }
    // Saved under "RecruitGiftBox<index>Received".
    bool Claimed() const;

private:
    void Show(RecruitBoxType type);
};

}  // namespace gb
