/*
 * Settles an item lazily: nothing runs in the background, and the file is looked for when the item
 * is first queried on a later frame than the request. The outcome is then kept, so an item
 * searches at most once.
 */
#include "platform/content/downloads.h"

#include "platform/content/resources.h"
#include "platform/core/time.h"

namespace gb {

ContentItem::ContentItem(std::string key) : m_key(std::move(key)), m_asked_frame(Time::frame) {}

ContentItem::State ContentItem::state() {
    // An item asked for on frame 7 stays Loading throughout it and can settle from frame 8, even
    // when its key is empty.
    if (m_state == State::Loading && Time::frame > m_asked_frame) settle();
    return m_state;
}

const std::filesystem::path& ContentItem::file() {
    state();
    return m_file;
}

const std::string& ContentItem::error() {
    state();
    return m_error;
}

void ContentItem::settle() {
    if (m_key.empty()) {
        m_state = State::Empty;
        return;
    }
    if (auto found = Resources::find(m_key, ContentDownload::kExtensions)) {
        m_file = std::move(*found);
        m_state = State::Loaded;
        return;
    }
    m_error = "no content item " + m_key;
    m_state = State::Failed;
}

std::shared_ptr<ContentItem> ContentDownload::load(std::string key) {
    return std::make_shared<ContentItem>(std::move(key));
}

}  // namespace gb
