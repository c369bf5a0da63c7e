/*
 * Presents one partner, chosen by id, in steps timed from the start of a routine: slide in, speak,
 * slide out, hand over, close. The id has to be set before Open, which picks the text from it; the
 * routine reads it again later for the voice and the figure. Callbacks that run after a tween hold
 * a Ref to the form and test it before use.
 */
#include "map/level_screens/form_show_partner.h"

#include <array>

#include "level/game_play.h"
#include "map/level_screens/form_pre_complete.h"
#include "platform/anim/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr std::array<Key, 4> kThanks{Key::HeheThankYouSoMuch, Key::ThankYouYouAreSoKind,
                                     Key::ThanksToTheMortalManPleaseAcceptMyDeepGratitude,
                                     Key::ThankYouIAmHereToServeYou};

// Starts from wherever the panel stands now, so the caller places it first if the start matters.
// An empty done means that nothing follows the slide.
void slide(RectTransform& panel, glm::vec2 to, float seconds, std::function<void()> done = {}) {
    const glm::vec2 from = panel.anchored_position();
    auto moved = tween::value(panel.object(), from, to, seconds,
                              [p = Ref<RectTransform>(panel)](glm::vec2 at) {
                                  if (p) p->set_anchored_position(at);
                              },
                              {.ease = Ease::Linear});
    if (done) moved.on_complete(std::move(done));
}
}  // namespace

// The pointer leads into a constant table that lasts for the whole program, so the caller may keep
// it and must not free it.
const Key* FormShowPartner::ThanksKey(int partner) {
    if (partner < 0 || partner >= static_cast<int>(kThanks.size())) return nullptr;
    return &kThanks[static_cast<size_t>(partner)];
}

// Checked against the list's own size, not the number of thank-you lines, so a short list gives an
// empty Ref and the steps that use it are skipped.
Ref<Object> FormShowPartner::Partner() const {
    if (id < 0 || id >= static_cast<int>(lstObject.size())) return {};
    return lstObject[static_cast<size_t>(id)];
}

void FormShowPartner::Open() {
    FormBase::Open();
    const Key* key = ThanksKey(id);
    if (txtDes) txtDes->set_text(key ? LocalizationManager::GetOrCreate().GetLocalizedValue(*key) : std::string());
    // All partners start hidden, because the chosen one is switched on only when the slide-in
    // ends.
    for (const auto& partner : lstObject)
        if (partner) partner->set_active(false);
    m_show.stop();
    m_show = start_routine(IEShow());
}

void FormShowPartner::Close() {
    // Drops the steps still waiting in the routine, so a close during the speech does not lead to
    // a hand-over.
    m_show.stop();
    FormBase::Close();
}

Routine FormShowPartner::IEShow() {
    if (recPopup) {
        recPopup->set_anchored_position({kOutX, 0});
        slide(*recPopup, {0, 0}, kSlideIn, [self = Ref<FormShowPartner>(*this)] {
            if (!self) return;
            if (Ref<Object> partner = self->Partner()) {
                // The end of an earlier showing shrinks the partner to 0; without this reset it
                // would be active but invisible the next time.
                partner->set_local_scale(1);
                partner->set_active(true);
            }
        });
    }
    co_await seconds(kVoiceAt);
    if (id >= 0 && id < static_cast<int>(lstTalkPartner.size())) PlaySound(lstTalkPartner[static_cast<size_t>(id)]);
    // Waits only for the remainder, 3.5 - 0.8 = 2.7 s, so the slide-out keeps its time from the
    // start.
    co_await seconds(kOutAt - kVoiceAt);
    if (Ref<Object> partner = Partner()) tween::scale(*partner, 0, kShrink, {.ease = Ease::Linear});
    auto hand_over = [self = Ref<FormShowPartner>(*this)] {
        if (!self) return;
        if (GamePlay::Instance && GamePlay::Instance->popupPreWinGame) {
            // Marked before Open, so the value is in place when the transition starts.
            GamePlay::Instance->popupPreWinGame->isShowPartner = true;
            GamePlay::Instance->popupPreWinGame->Open();
        } else if (GamePlay::Instance) {
            GamePlay::Instance->ShowPopupComplete();
        }
        self->Close();
    };
    if (recPopup)
        slide(*recPopup, {kOutX, 0}, kSlideOut, hand_over);
    else
        after(0, std::function<void()>(hand_over));  // outside this routine, which the close stops
}

}  // namespace gb
