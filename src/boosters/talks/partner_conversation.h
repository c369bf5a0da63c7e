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
    // The After lines play over the partner's figure alone, so they switch no panel.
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

// One class a partner, named as the map holds them, each with its figure and its After lines.
class UIJackAndAlfredConversation : public PartnerConversation {
public:
    Ref<TweenSet> objAlfred;
    std::vector<std::string> arrAlfredSaidSaveAfterWinLevel4;

    void OpenAlfred() { OpenFigure(true); }
    void CloseAlfred() { OpenFigure(false); }
    void ZoomInAlfred() { ZoomFigure(true); }
    void ZoomOutAlfred() { ZoomFigure(false); }
    void SetStringTextAlfredSaveAfter() { GetStringAfter(); }

protected:
    const PartnerLines& Lines() const override;
    int SwitchAfter() const override;
    Ref<TweenSet>& Figure() override { return objAlfred; }
    std::vector<std::string>& AfterList() override { return arrAlfredSaidSaveAfterWinLevel4; }
};

class UIJackAndCurlyConversation : public PartnerConversation {
public:
    Ref<TweenSet> objCurly;
    std::vector<std::string> arrCurlySaidSaveAfter;

    void OpenCurly() { OpenFigure(true); }
    void CloseCurly() { OpenFigure(false); }
    void ZoomInCurly() { ZoomFigure(true); }
    void ZoomOutCurly() { ZoomFigure(false); }
    void SetStringTextCurlyAfter() { GetStringAfter(); }

protected:
    const PartnerLines& Lines() const override;
    int SwitchAfter() const override;
    Ref<TweenSet>& Figure() override { return objCurly; }
    std::vector<std::string>& AfterList() override { return arrCurlySaidSaveAfter; }
};

class UIJackAndMermewConversation : public PartnerConversation {
public:
    Ref<TweenSet> objMermew;
    std::vector<std::string> arrMermewSaidSaveAfter;

    void OpenMermew() { OpenFigure(true); }
    void CloseMermew() { OpenFigure(false); }
    void ZoomInMermew() { ZoomFigure(true); }
    void ZoomOutMermew() { ZoomFigure(false); }
    void SetStringTextMermewAfter() { GetStringAfter(); }

protected:
    const PartnerLines& Lines() const override;
    int SwitchAfter() const override;
    Ref<TweenSet>& Figure() override { return objMermew; }
    std::vector<std::string>& AfterList() override { return arrMermewSaidSaveAfter; }
};

}  // namespace gb
