#pragma once
// A decoded sound, shared by every source that plays it. Clips are named by their place in the content,
// "sounds/click_ok" or "music/menu_1", and come from the Ogg file of that name (or a WAV file).

#include <memory>
#include <string>

namespace gb {

namespace detail {
struct ClipData;
}

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const detail::ClipData> data) : m_data(std::move(data)) {}

    // False for a clip that was missing.
    explicit operator bool() const { return m_data != nullptr; }
    const std::string& name() const;
    // Seconds; 0 without a sound device, when nothing is decoded, or when the file cannot be read. Decodes the clip.
    float length() const;

    const detail::ClipData* data() const { return m_data.get(); }
    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.m_data == b.m_data; }

private:
    std::shared_ptr<const detail::ClipData> m_data;
};

}  // namespace gb
