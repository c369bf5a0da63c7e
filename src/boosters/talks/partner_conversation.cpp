/*
 * Gives the partner conversations their common course, while the partner classes supply the lines,
 * flag setters, figure and point where the speaker changes. InitBefore and InitAfter prepare the
 * texts and open the bar, OnAvatar brings on the portraits or the figure, and DoneStep moves the
 * panels between lines. At the end OffAvatar starts the backdrop's fade, whose completion closes
 * the form and calls _Done.
 */
#include "boosters/talks/partner_conversation.h"

#include "data/variable_system.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace gb {

void PartnerConversation::awake() {
    JackAndPartner::awake();
    if (!myImage) myImage = Ref<Image>(object().get<Image>());
}

void PartnerConversation::InitBefore() {
    FadeIn();
    Init(StatePartner::Before);
    // The figure belongs to the After state; hiding it here also clears away one left shown by an
    // earlier conversation.
    OpenFigure(false);
    Open();
    OnBar();
}

void PartnerConversation::InitAfter() {
    FadeIn();
    Init(StatePartner::After);
    OpenFigure(true);
    Open();
    OnBar();
}

void PartnerConversation::GetStringJackSaid() {
    SetStringTextJackAndPartner();
}

void PartnerConversation::SetStringTextJackAndPartner() {
    arrJackAndPartnerSaid.clear();
    for (Key key : Lines().before) arrJackAndPartnerSaid.push_back(GetString(key));
}

void PartnerConversation::GetStringAfter() {
    auto& after = AfterList();
    after.clear();
    for (Key key : Lines().after) after.push_back(GetString(key));
}

void PartnerConversation::SetStringTextRun() {
    strings = statePartner == StatePartner::Before ? arrJackAndPartnerSaid : AfterList();
}

void PartnerConversation::FadeIn() {
    if (myImage) tween::fade(myImage->object(), fadeIn, kFadeInSeconds);
}

void PartnerConversation::FadeOut() {
    // With no image there is no fade to wait for, so the closing steps run at once.
    if (!myImage) {
        Close();
        _Done();
        return;
    }
    tween::fade(myImage->object(), 0, kFadeOutSeconds).on_complete([this] {
        // The form is hidden before _Done, which asks the map for its next popup.
        Close();
        _Done();
    });
}

void PartnerConversation::OpenFigure(bool shown) {
    ShowPanel(Figure(), shown);
}

void PartnerConversation::ZoomFigure(bool in) {
    Restart(Figure(), in ? "ZoomIn" : "ZoomOut");
}

void PartnerConversation::OnAvatar() {
    if (statePartner == StatePartner::Before)
        DoneOnBarBefore();
    else
        DoneOnBarAfter();
}

// The partner has the first line, so the partner's panel comes in large and Jack's small.
void PartnerConversation::DoneOnBarBefore() {
    OpenPartner();
    ZoomInPartner();
    OpenJack();
    ZoomOutJack();
}

void PartnerConversation::DoneOnBarAfter() {
    ZoomFigure(true);
}

void PartnerConversation::DoneStep(int index) {
    // The base call lets Go be tapped again; without it one tap would be all that the whole
    // conversation accepts.
    JackAndPartner::DoneStep(index);
    if (statePartner == StatePartner::Before)
        DoneStepBefore(index);
    else
        DoneStepAfter();
}

void PartnerConversation::DoneStepBefore(int index) {
    // One change of speaker, from the partner to Jack, is made here. With a SwitchAfter of 1,
    // index 0 leaves the partner large, 1 brings Jack forward, and 2 and 3 change nothing; -1
    // matches no line.
    if (index != SwitchAfter()) return;
    ZoomOutPartner();
    ZoomInJack();
}

void PartnerConversation::OffAvatar() {
    FadeOut();
    if (statePartner == StatePartner::Before)
        DoneOffBarBefore();
    else
        ZoomFigure(false);
}

void PartnerConversation::DoneOffBarBefore() {
    Restart(objJack, "Off");
    Restart(objPartner, "Off");
}

void PartnerConversation::SaveFlag(StatePartner state) {
    // The flags are held as setter functions: the state picks one, and calling it with true leaves
    // the other state's flag as it was.
    const PartnerLines& lines = Lines();
    (state == StatePartner::Before ? lines.saveBefore : lines.saveAfter)(true);
}

void PartnerConversation::DoneBefore() {
    SaveFlag(StatePartner::Before);
}

void PartnerConversation::DoneAfter() {
    SaveFlag(StatePartner::After);
}

// ---- The partners' lines, in playing order, and where their Before panels switch ----

const PartnerLines& UIJackAndAlfredConversation::Lines() const {
    // The order counts: the Before lines, the After lines, then their setters in the same order.
    // Swapping the setters would save the wrong state's flag.
    static const PartnerLines lines{
        {Key::HelpMe, Key::IWillSaveYouNowPleaseWait},
        {Key::ImRedAlfredImAMechanicalGeniusAndILoveDynamites, Key::FeelFreeToCallMeWhenYouNeed},
        &VariableSystem::IsJackAndAlfredSaid4,
        &VariableSystem::IsJackAndAlfredSaid5};
    return lines;
}
int UIJackAndAlfredConversation::SwitchAfter() const {
    return 0;
}

const PartnerLines& UIJackAndCurlyConversation::Lines() const {
    static const PartnerLines lines{
        {Key::HeyCanYouHearMeClearly, Key::HelpMePlease, Key::CalmDownGirl, Key::WeWillSaveYouNowDontWorry},
        {Key::ImGreenCurlyImASpiritSoILovesPlantsAndControlThem, Key::PleaseLetMeJoinYou},
        &VariableSystem::IsJackAndCurlySaid7,
        &VariableSystem::IsJackAndCurlySaid8};
    return lines;
}
int UIJackAndCurlyConversation::SwitchAfter() const {
    // The first two lines, indices 0 and 1, are both hers, so Jack's panel waits for the second to
    // end.
    return 1;
}

const PartnerLines& UIJackAndMermewConversation::Lines() const {
    static const PartnerLines lines{{Key::HelpIWillRepayYou, Key::WeAlwaysHelpPeopleInNeed, Key::DontCryAndPleaseWait},
                                    {Key::ImBlueMermewImTheDaughterOfPoseidon, Key::TheSeaIsAlwaysReadyToHelpYou},
                                    &VariableSystem::IsJackAndMermewSaid14,
                                    &VariableSystem::IsJackAndMermewSaid15};
    return lines;
}
int UIJackAndMermewConversation::SwitchAfter() const {
    // She has one line and Jack the next two, so the panels stay still between his.
    return 0;
}

}  // namespace gb
