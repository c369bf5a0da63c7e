#pragma once
// The in-game log viewer: while shown it is the log's listener and keeps the latest lines, newest at the bottom.
// Hidden, it listens no more and lets go of the log.

#include <deque>
#include <string>

#include "platform/core/component.h"

namespace gb {

class Text;

class LogReporter : public Component {
public:
    static constexpr size_t kLines = 18;

    Ref<Text> txtLog;

    const std::deque<std::string>& lines() const { return m_lines; }
    void Clear();

protected:
    void on_enable() override;
    void on_disable() override;
    void update() override;

private:
    std::deque<std::string> m_lines;
    bool m_dirty = false;
    bool m_listening = false;
};

}  // namespace gb
