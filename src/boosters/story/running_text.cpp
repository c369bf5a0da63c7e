/*
 * Types text into a field one character at a time while a separate repeating call plays the tick.
 * There is one run at a time: both RunText forms stop the previous routine and its tick before
 * they start their own. Continue types nothing itself; it sets a flag that the many-line routine
 * reads before each character.
 */
#include "boosters/story/running_text.h"

#include "boosters/story/popup_conversation_jack.h"
#include "boosters/talks/jack_and_partner.h"
#include "data/variable_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"

namespace gb {

void RunningText::awake() {
    if (!myAudioSource) myAudioSource = Ref<AudioSource>(object().get<AudioSource>());
    if (myAudioSource) myAudioSource->clip = clip;
}

void RunningText::Continue() {
    isContinue = true;
}

void RunningText::RunText(Object* newOwner, std::vector<std::string> strings, float timeDelay, Ref<Text> txt,
                          bool format) {
    owner = newOwner ? Ref<Object>(*newOwner) : Ref<Object>();
    isContinue = false;
    m_run.stop();
    // The tick runs apart from the routine, so stopping the routine alone would leave it sounding.
    StopSoundRunText();
    m_run = start_routine(IERunText(std::move(strings), timeDelay, txt, format));
}

void RunningText::RunText(Object* newOwner, std::string str, Ref<Text> txt) {
    owner = newOwner ? Ref<Object>(*newOwner) : Ref<Object>();
    m_run.stop();
    StopSoundRunText();
    m_run = start_routine(IERunOne(std::move(str), txt));
}

void RunningText::TellOwner(int index) {
    if (!owner) return;
    // The owner's kind is told by the component on its object, the story bar being tried first; an
    // object with neither is left alone.
    if (auto* bar = owner->get<PopupConversationJack>()) {
        bar->isGoClick = true;
    } else if (auto* talk = owner->get<JackAndPartner>()) {
        talk->DoneStep(index);
    }
}

Routine RunningText::IERunText(std::vector<std::string> strings, float timeDelay, Ref<Text> txt, bool format) {
    if (strings.empty() && !txt) co_return;
    if (format && txt) txt->set_text("");
    for (size_t index = 0; index < strings.size(); ++index) {
        PlaySoundRunText();
        const std::u32string line = unicode::decode(strings[index]);
        std::string shown = txt ? txt->text() : std::string();
        for (char32_t character : line) {
            // Read once per character, so a tap takes effect at the next one, about 0.05 s later
            // at the default rate. The pause after the line keeps its full length.
            if (isContinue) {
                // The whole line replaces what the field shows.
                if (txt) txt->set_text(strings[index]);
                break;
            }
            shown += unicode::encode(character);
            if (txt) txt->set_text(shown);
            co_await seconds(runTextRate);
        }
        StopSoundRunText();
        co_await seconds(timeDelay);
        TellOwner(static_cast<int>(index));
        // Cleared after the pause as well, so a tap made during it can't complete the next line
        // before it is typed.
        isContinue = false;
        if (format && txt) txt->set_text("");
    }
    isDone = true;
    owner = {};
}

Routine RunningText::IERunOne(std::string str, Ref<Text> txt) {
    PlaySoundRunText();
    std::string shown = txt ? txt->text() : std::string();
    for (char32_t character : unicode::decode(str)) {
        shown += unicode::encode(character);
        if (txt) txt->set_text(shown);
        co_await seconds(runTextRate);
    }
    StopSoundRunText();
    isDone = true;
}

void RunningText::PlaySoundRunText() {
    // Cancelling first keeps two repeats from overlapping when one line follows another; the
    // direct call then lets the tick start with the first character.
    StopSoundRunText();
    InvokeSoundRunText();
    repeat(soundRate, soundRate, &RunningText::InvokeSoundRunText);
}

void RunningText::StopSoundRunText() {
    cancel(&RunningText::InvokeSoundRunText);
}

void RunningText::InvokeSoundRunText() {
    if (!myAudioSource || !VariableSystem::isSound) return;
    myAudioSource->clip = clip;
    myAudioSource->play();
}

}  // namespace gb
