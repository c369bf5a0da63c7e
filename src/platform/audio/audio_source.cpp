/*
 * Keeps two kinds of sound apart: one main voice, whose state and clock readings follow play,
 * pause and stop, and a list of one-shot voices that is only added to, pruned or stopped. The
 * mixer is told of each change, but the playing state is kept here and not read back from it.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/core/time.h"

namespace gb {

void AudioSource::set_volume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    mixer::set_volume(m_voice, m_volume);
}

void AudioSource::play() {
    if (!active_and_enabled()) return;
    mixer::stop(m_voice);
    m_voice = {};
    m_state = State::Stopped;
    if (!clip) return;
    m_voice = mixer::play(*clip.data(), loop, m_volume);
    m_state = State::Playing;
    m_started_at = Time::unscaled_time;
    m_length = clip.length();
    m_looping = loop;
}

void AudioSource::stop() {
    mixer::stop(m_voice);
    for (const Voice& voice : m_one_shots) mixer::stop(voice);
    m_one_shots.clear();
    m_voice = {};
    m_state = State::Stopped;
}

void AudioSource::pause() {
    if (m_state != State::Playing) return;
    mixer::pause(m_voice, true);
    m_state = State::Paused;
    m_paused_at = Time::unscaled_time;
}

void AudioSource::unpause() {
    if (m_state != State::Paused) return;
    mixer::pause(m_voice, false);
    m_state = State::Playing;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 15
    // gives 13, so 2 seconds have elapsed, as before the pause.
    m_started_at += Time::unscaled_time - m_paused_at;
}

float AudioSource::elapsed() const {
    const double until = m_state == State::Paused ? m_paused_at : Time::unscaled_time;
    return static_cast<float>(until - m_started_at);
}

bool AudioSource::is_playing() const {
    // Judged by the game's clock rather than the device, so that a run plays the same with or without sound.
    return m_state == State::Playing && (m_looping || elapsed() < m_length);
}

void AudioSource::play_one_shot(const AudioClip& one_shot, float volume_scale) {
    if (!active_and_enabled() || !one_shot) return;
    // Ended voices go first, or the list would grow with each one-shot until stop().
    std::erase_if(m_one_shots, [](const Voice& voice) { return !mixer::sounding(voice); });
    // The product is fixed at this moment: a later set_volume() reaches the main voice only.
    m_one_shots.push_back(mixer::play(*one_shot.data(), false, m_volume * volume_scale));
}

}  // namespace gb
