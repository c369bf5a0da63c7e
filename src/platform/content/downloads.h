#pragma once
// Content that is fetched rather than shipped: music, pictures and map pieces, each named by a key such as
// "Music/menu". With no content address set, an item is the file of that key in the content folders (as Resources
// finds them), delivered on a later frame. Each item succeeds or fails alone.
//
//     auto item = ContentDownload::load("Backgrounds/3");
//     co_await wait_for(*item);
//     if (item->loaded()) use(item->file());

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/routine.h"

namespace gb {

class ContentItem : public Wait {
public:
    enum class State { Loading, Loaded, Empty, Failed };

    explicit ContentItem(std::string key);

    const std::string& key() const { return m_key; }
    State state();
    bool loaded() { return state() == State::Loaded; }
    // The item's file once loaded.
    const std::filesystem::path& file();
    // Why it failed.
    const std::string& error();

    bool keep_waiting() override { return state() == State::Loading; }

private:
    void settle();

    std::string m_key;
    int64_t m_asked_frame;
    State m_state = State::Loading;
    std::filesystem::path m_file;
    std::string m_error;
};

class ContentDownload {
public:
    static constexpr std::array<std::string_view, 6> kExtensions = {".png", ".ogg", ".wav", ".json", ".xml", ".txt"};

    // An empty key yields nothing (Empty); a key with no file fails.
    static std::shared_ptr<ContentItem> load(std::string key);
};

}  // namespace gb
