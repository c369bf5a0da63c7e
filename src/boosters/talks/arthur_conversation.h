#pragma once
// Arthur's conversation, the longest: before his rescue the partner's panel changes face and name as Alfred and
// Mermew join in, and Jack's portrait turns from uncomfortable to cheerful.

#include <string>

#include "boosters/talks/partner_conversation.h"

namespace gb {

class UIJackAndArthurConversation : public PartnerConversation {
public:
    Ref<TweenSet> objArthur;
    std::vector<std::string> arrArthurSaidSaveAfter;
    Ref<Text> txtNamePartner;
    Ref<Object> avtJackUncomfortable, avtJackHumor, avtArthur, avtAlfred, avtMermew;

    void OpenArthur() { OpenFigure(true); }
    void CloseArthur() { OpenFigure(false); }
    void ZoomInArthur() { ZoomFigure(true); }
    void ZoomOutArthur() { ZoomFigure(false); }
    void SetStringTextArthurAfter() { GetStringAfter(); }

    void SetAvatarJackUncomfortable();
    void SetAvatarJackHumor();
    void SetAvatarAlfred();
    void SetAvatarMermew();
    void SetNamePartner(const std::string& name);
    void DoneStepBefore(int index) override;

protected:
    const PartnerLines& Lines() const override;
    int SwitchAfter() const override { return -1; }
    Ref<TweenSet>& Figure() override { return objArthur; }
    std::vector<std::string>& AfterList() override { return arrArthurSaidSaveAfter; }
};

}  // namespace gb
