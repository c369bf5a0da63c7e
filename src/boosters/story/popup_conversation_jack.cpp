/*
 * Leads the speech bar through one round: OnBar grows it, DoneOnBar starts the typing, update
 * notices the typewriter's isDone, and OffBar shrinks the bar until DoneOffBar hands over to the
 * story. Two flags guard the round: isGoClick lets one tap through per line, and isGoGamePlay lets
 * the bar close once per showing.
 */
#include "boosters/story/popup_conversation_jack.h"

#include "boosters/story/running_text.h"
#include "boosters/ui_story.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr Key kStoryLines[] = {Key::OhNo, Key::GiantOctopusOfBlackForcePirateKidnappedAllTheKittens,
                               Key::IHaveToBeStrongToSaveMyChildrenHelpMeChaseHimWillYou};
}  // namespace

void PopupConversationJack::awake() {
    if (!runningText) runningText = Ref<RunningText>(object().get<RunningText>());
}

void PopupConversationJack::on_enable() {
    if (btnGo) btnGo->set_active(false);
    isGoGamePlay = false;
}

void PopupConversationJack::OnBar() {
    if (!Bar) return;
    Bar->set_active(true);
    tween::scale(*Bar, 1.0f, kOpenSeconds, {.ease = Ease::OutBounce}).on_complete([this] { DoneOnBar(); });
}

void PopupConversationJack::DoneOnBar() {
    isGoClick = true;
    if (btnGo) btnGo->set_active(true);
    GetListString();
    if (!lstString.empty() && runningText)
        runningText->RunText(&object(), lstString, timeDelayRunText, txtNotify, true);
}

void PopupConversationJack::GetListString() {
    lstString.clear();
    const LocalizationManager* words = LocalizationManager::instance.get();
    // Without a manager the key's own name stands in, so the bar still has a text for each line.
    for (Key key : kStoryLines) lstString.push_back(words ? words->GetLocalizedValue(key) : std::string(key_name(key)));
}

void PopupConversationJack::_GoClick() {
    if (!isGoClick) return;
    // Further taps are ignored from here until RunningText raises the flag again, after the line's
    // pause.
    isGoClick = false;
    if (runningText) runningText->Continue();
}

void PopupConversationJack::update() {
    if (isGoGamePlay || !runningText || !runningText->isDone) return;
    isGoGamePlay = true;
    // Cleared here because the typewriter leaves it raised, which would close the bar at once on
    // its next showing.
    runningText->isDone = false;
    OffBar();
}

void PopupConversationJack::OffBar() {
    if (!Bar) {
        DoneOffBar();
        return;
    }
    tween::scale(*Bar, 0.0f, kCloseSeconds, {.ease = Ease::OutBack}).on_complete([this] { DoneOffBar(); });
}

void PopupConversationJack::DoneOffBar() {
    if (Bar) Bar->set_active(false);
    if (myParent) myParent->GoJackClick();
    object().set_active(false);
}

}  // namespace gb
