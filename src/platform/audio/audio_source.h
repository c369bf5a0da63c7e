#pragma once
// Plays clips on a scene object. One clip at a time through play(), looping or not, with a volume that applies at
// once to what is playing; any number of overlapping one-shots beside it. Playing time is real time: the time scale
// does not slow sound. A source stops when its object is deactivated or destroyed.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_voice.h"
#include "platform/core/component.h"

namespace gb {

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;

    float volume() const { return m_volume; }
    // 0 to 1.
    void set_volume(float volume);

    // Starts clip from its beginning; does nothing while the source is inactive or disabled.
    void play();
    // Ends the clip and every one-shot.
    void stop();
    void pause();
    void unpause();
    // The clip is under way and not paused: a loop until stopped, otherwise for the clip's length.
    bool is_playing() const;
    bool is_paused() const { return m_state == State::Paused; }

    // Plays a clip once at volume() x volume_scale, overlapping whatever else plays.
    void play_one_shot(const AudioClip& one_shot, float volume_scale = 1);

protected:
    void on_disable() override { stop(); }
    void on_destroy() override { stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    float elapsed() const;

    float m_volume = 1;
    State m_state = State::Stopped;
    double m_started_at = 0;
    double m_paused_at = 0;
    float m_length = 0;
    bool m_looping = false;
    Voice m_voice;
    std::vector<Voice> m_one_shots;
};

}  // namespace gb
