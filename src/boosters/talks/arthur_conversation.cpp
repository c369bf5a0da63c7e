/*
 * Supplies the lines of Arthur's conversation and decides which face, name and panel size follow
 * each of them. The base conversation calls DoneStepBefore once a line's pause is over, so each
 * case prepares the next speaker, not the one who has just finished. Jack's two portraits exclude
 * each other, and showing Alfred or Mermew hides the other faces of the partner's panel.
 */
#include "boosters/talks/arthur_conversation.h"

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
void show(Ref<Object>& object, bool shown) {
    if (object) object->set_active(shown);
}
}  // namespace

const PartnerLines& UIJackAndArthurConversation::Lines() const {
    // Built once, on the first call. It holds keys rather than texts, so the words are looked up
    // afresh at each Init.
    static const PartnerLines lines{
        {Key::LadyHelpMeAndYouWillReceiveTheServingOfTheSea, Key::LooksLikeSomeoneNeedsHelpMyComrades,
         Key::MermewLooksLikeItAPersonFromTheOceanDoYouKnowHim, Key::OhNoMyElderBrotherPleaseHelpHim,
         Key::CongratulationsReunion},
        {Key::ImGoldenArthurHeirToTheThroneOfMewatlantis, Key::MyTridentWillProtectAllYou},
        &VariableSystem::IsJackAndArthurSaid17,
        &VariableSystem::IsJackAndArthurSaid18};
    return lines;
}

void UIJackAndArthurConversation::SetAvatarJackUncomfortable() {
    show(avtJackUncomfortable, true);
    show(avtJackHumor, false);
}

void UIJackAndArthurConversation::SetAvatarJackHumor() {
    show(avtJackHumor, true);
    show(avtJackUncomfortable, false);
}

void UIJackAndArthurConversation::SetAvatarAlfred() {
    show(avtAlfred, true);
    show(avtArthur, false);
    show(avtMermew, false);
}

void UIJackAndArthurConversation::SetAvatarMermew() {
    show(avtMermew, true);
    show(avtArthur, false);
    show(avtAlfred, false);
}

void UIJackAndArthurConversation::SetNamePartner(const std::string& name) {
    if (txtNamePartner) txtNamePartner->set_text(name);
}

// Who speaks next: Jack, Alfred, Mermew, then Jack again.
void UIJackAndArthurConversation::DoneStepBefore(int index) {
    // Five lines have indices 0 to 4. After 0 Jack answers, after 3 he speaks again, and 4 falls
    // to the default because nobody follows the last line.
    switch (index) {
        case 0:
            SetAvatarJackUncomfortable();
            ZoomOutPartner();
            ZoomInJack();
            break;
        case 1:
            SetAvatarAlfred();
            SetNamePartner("ALFRED");
            ZoomOutJack();
            ZoomInPartner();
            break;
        case 2:
            // Mermew speaks from the same panel as Alfred, so Jack's panel is left alone here.
            ZoomOutPartner();
            SetAvatarMermew();
            SetNamePartner("MERMEW");
            ZoomInPartner();
            break;
        case 3:
            SetAvatarJackHumor();
            ZoomOutPartner();
            ZoomInJack();
            break;
        default: break;
    }
}

}  // namespace gb
