#pragma once
// The typewriter of the story's speech bar and of the partner conversations: types lines into a text field one
// character every runTextRate seconds (by Unicode character, never splitting one), with a repeating tick, pauses
// after each line and then tells its owner: a story bar may take its Go tap again, a conversation hears DoneStep
// with the finished line's index. isDone is raised after the last line's pause; the owner reads and clears it.

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class AudioSource;
class Text;

class RunningText : public Component {
public:
    float runTextRate = 0.05f;  // seconds between two characters
    float soundRate = 0.05f;    // period of the typing tick
    AudioClip clip;             // the tick
    bool isContinue = false;    // complete the line being typed at once
    bool isDone = false;
    Ref<Object> owner;
    Ref<AudioSource> myAudioSource;

    // Completes the line being typed; during a pause it changes nothing.
    virtual void Continue();
    // Types the lines one after another, pausing timeDelay seconds after each; with format the field is emptied
    // before the first line and after each pause. With neither lines nor a field it stops at once, isDone unset.
    virtual void RunText(Object* owner, std::vector<std::string> strings, float timeDelay, Ref<Text> txt, bool format);
    // Types one text onto the end of what txt shows, then raises isDone; no pause, no Continue, no owner call.
    virtual void RunText(Object* owner, std::string str, Ref<Text> txt);

    void PlaySoundRunText();
    void StopSoundRunText();
    // One tick, while there is a source and sound is on.
    void InvokeSoundRunText();

protected:
    void awake() override;
    // The tick is a repeating call, which would outlive the routine of a hidden bar.
    void on_disable() override { StopSoundRunText(); }

private:
    Routine IERunText(std::vector<std::string> strings, float timeDelay, Ref<Text> txt, bool format);
    Routine IERunOne(std::string str, Ref<Text> txt);
    void TellOwner(int index);

    RoutineHandle m_run;
};

}  // namespace gb
