#pragma once
// What the four partner conversations share: the backdrop that dims the map while one shows, the partner's full
// figure that zooms in for the After conversation, and their lines and flags, which each partner's table gives.

#include <vector>

#include "boosters/talks/jack_and_partner.h"
#include "ui/localization/key.h"

namespace gb {

class Image;

struct PartnerLines {
    std::vector<Key> before, after;
    void (*saveBefore)(bool);
    void (*saveAfter)(bool);
};

class PartnerConversation : public JackAndPartner {
public:
    float fadeIn = 0.5f;
    Ref<Image> myImage;

    void InitBefore() override;
    void InitAfter() override;
    void GetStringJackSaid() override;
    void GetStringAfter() override;
    void SetStringTextRun() override;
    void DoneStep(int index) override;
    void OffAvatar() override;
    void SaveFlag(StatePartner state) override;
    void OnAvatar() override;

    void FadeIn();
    void FadeOut();
    void DoneOnBarBefore();
    void DoneOnBarAfter();
    void DoneOffBarBefore();
    // The panels' switch after a Before line; most partners switch once.
    virtual void DoneStepBefore(int index);
    void DoneStepAfter() {}
    void DoneBefore();
    void DoneAfter();
    void SetStringTextJackAndPartner();

protected:
    void awake() override;
    virtual const PartnerLines& Lines() const = 0;
    // The index after which the partner's panel gives way to Jack's.
    virtual int SwitchAfter() const = 0;
    virtual Ref<TweenSet>& Figure() = 0;
    virtual std::vector<std::string>& AfterList() = 0;
    void OpenFigure(bool shown);
    void ZoomFigure(bool in);
};

// One class a partner, named as the map holds them; each with its figure and After lines.
#define GB_PARTNER_CONVERSATION(Class, Figure_, After_, Partner, Builder) \
    class Class : public PartnerConversation {                            \
    public:                                                               \
        Ref<TweenSet> Figure_;                                            \
        std::vector<std::string> After_;                                  \
        void Open##Partner() { OpenFigure(true); }                        \
        void Close##Partner() { OpenFigure(false); }                      \
        void ZoomIn##Partner() { ZoomFigure(true); }                      \
        void ZoomOut##Partner() { ZoomFigure(false); }                    \
        void Builder() { GetStringAfter(); }                              \
                                                                          \
    protected:                                                            \
        const PartnerLines& Lines() const override;                       \
        int SwitchAfter() const override;                                 \
        Ref<TweenSet>& Figure() override { return Figure_; }              \
        std::vector<std::string>& AfterList() override { return After_; } \
    };

GB_PARTNER_CONVERSATION(UIJackAndAlfredConversation, objAlfred, arrAlfredSaidSaveAfterWinLevel4, Alfred,
                        SetStringTextAlfredSaveAfter)
GB_PARTNER_CONVERSATION(UIJackAndCurlyConversation, objCurly, arrCurlySaidSaveAfter, Curly, SetStringTextCurlyAfter)
GB_PARTNER_CONVERSATION(UIJackAndMermewConversation, objMermew, arrMermewSaidSaveAfter, Mermew,
                        SetStringTextMermewAfter)
#undef GB_PARTNER_CONVERSATION

}  // namespace gb
