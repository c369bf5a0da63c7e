#pragma once
// The test driver: runs the real game without a window, at a fixed 1/60 s step and as fast as it can, one command a
// line in, one JSON object a line out. Scenario tests use it as a library.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "platform/net/http_request.h"

namespace gb {
class HeadlessApp;
}

namespace gb::drive {

struct Options {
    std::filesystem::path save;                    // empty: a fresh temporary folder
    std::optional<std::filesystem::path> content;  // searched before the built content
    uint64_t seed = 1;
    glm::ivec2 size{720, 1280};
    std::optional<std::string> now;  // the device clock at start, "2025-03-10T12:00:00"
    std::string locale = "en_US";
};

// A reply as one line of JSON; text that is no valid UTF-8 (a name from outside, a mistyped command) is written
// with replacement characters rather than failing.
std::string to_line(const nlohmann::json& reply);

// The process's resident memory, in MB (0 where the system does not tell).
float resident_megabytes();

// Reads the command line; on a fault, error names it.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);

// The words of one command after its name.
class Arguments {
public:
    // The words of line, and where each begins in it.
    explicit Arguments(std::string_view line);
    size_t size() const { return m_words.size(); }
    const std::string& text(size_t i) const;
    // A finite number; anything else is a fault of the command.
    float number(size_t i) const;
    std::optional<float> optional_number(size_t i) const;
    // Everything from word i on, spaces kept as typed.
    std::string rest(size_t i) const;

private:
    std::string m_line;
    std::vector<std::string> m_words;
    std::vector<size_t> m_starts;
};

// A fault in a command: the reply says ok false with this message.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    using Command = std::function<nlohmann::json(Driver&, const Arguments&)>;
    static constexpr float kStep = 1.0f / 60;
    // The requests kept for `sent`: the latest ones, so that a long run that never asks does not keep every one.
    static constexpr size_t kSentKept = 10'000;

    explicit Driver(Options options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs one command line and gives its reply.
    nlohmann::json execute(std::string_view line);
    // True while every command was ok and no callback failed.
    bool all_ok() const;
    bool quitting() const { return m_quitting; }

    // For commands.
    const Options& options() const { return m_options; }
    void step();
    // Steps until the condition holds or the seconds run out; the seconds waited, or nothing on a time-out.
    std::optional<float> step_until(const std::function<bool()>& condition, float seconds);
    void quit();
    // Starts the game as a player would; once.
    void launch();
    bool launched() const { return m_launched; }
    HeadlessApp& app() { return *m_app; }
    // Requests sent since the last call, the latest kSentKept of them.
    std::deque<HttpRequest> take_sent() { return std::exchange(m_sent, {}); }
    static void add_command(std::string name, Command command);

private:
    struct FrameStats;

    Options m_options;
    std::filesystem::path m_temporary_save;
    bool m_failed = false;
    bool m_quitting = false;
    bool m_launched = false;
    std::unique_ptr<FrameStats> m_stats;
    std::unique_ptr<HeadlessApp> m_app;
    std::deque<HttpRequest> m_sent;
    friend nlohmann::json stats_command(Driver&, const Arguments&);
};

}  // namespace gb::drive
