/*
 * Collects log lines through a listener and redraws the label from update, at most once a frame,
 * however many lines arrived.
 */
#include "ui/developer/log_reporter.h"

#include "platform/base/log.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
// Indexed by the numeric value of log::Level, so the order must match that enum.
constexpr std::string_view kLevels[] = {"D", "I", "W", "E"};
}

void LogReporter::on_enable() {
    m_listening = true;
    // The log may outlast this component, so the listener holds a Ref and checks it before use.
    log::set_listener([self = Ref<LogReporter>(*this)](log::Level level, std::string_view line) {
        if (!self) return;
        self->m_lines.push_back(std::string(kLevels[static_cast<int>(level)]) + " " + std::string(line));
        if (self->m_lines.size() > kLines) self->m_lines.pop_front();
        self->m_dirty = true;
    });
    m_dirty = true;
}

void LogReporter::on_disable() {
    if (!m_listening) return;
    m_listening = false;
    log::set_listener({});
}

void LogReporter::Clear() {
    m_lines.clear();
    m_dirty = true;
}

void LogReporter::update() {
    // Without a label the flag stays set, so the text is written once one is there.
    if (!m_dirty || !txtLog) return;
    m_dirty = false;
    std::string shown;
    for (const std::string& line : m_lines) shown += line + "\n";
    if (!shown.empty()) shown.pop_back();
    txtLog->set_text(shown);
}

}  // namespace gb
