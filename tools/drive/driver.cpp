#include "drive/driver.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <random>
#include <sstream>

#include "drive/commands.h"
#include "drive/frame_stats.h"
#include "platform/app/headless_app.h"
#include "platform/core/errors.h"
#include "platform/core/time.h"
#include "platform/engine.h"
#include "platform/net/http.h"
#include "sandbox/hosts.h"
#include "scenes/game.h"

namespace gb::drive {

namespace {
std::map<std::string, Driver::Command, std::less<>>& commands() {
    // Built on first use, so add_command works however early it is called, and it outlives each
    // Driver.
    static std::map<std::string, Driver::Command, std::less<>> table;
    return table;
}

std::optional<float> to_number(const std::string& word) {
    float value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number: "12x" stops short of the end, and "inf" or "nan", which
    // from_chars does parse, fail the finite check.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::filesystem::path make_temporary_folder() {
    std::random_device entropy;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("glintbay-drive-" + std::to_string(entropy()));
        // create_directory returns false when the name is already taken, so the loop draws
        // another; a real failure throws.
        if (std::filesystem::create_directory(candidate)) return candidate;
    }
}
}  // namespace

std::string to_line(const nlohmann::json& reply) {
    // One line without indentation; bytes that are not valid UTF-8 are replaced, where the default
    // handler would throw.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) {
            error = "missing value after " + flag;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (flag == "--save") {
            options.save = value;
        } else if (flag == "--content") {
            options.content = value;
        } else if (flag == "--seed") {
            auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
            if (fault != std::errc() || end != value.data() + value.size()) {
                error = "--seed wants a whole number, not " + value;
                return std::nullopt;
            }
        } else if (flag == "--size") {
            int w = 0, h = 0;
            char x = 0;
            std::istringstream in(value);
            // "800x600" reads as 800, 'x', 600; zero or negative sides are refused.
            if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0) {
                error = "--size wants WIDTHxHEIGHT, not " + value;
                return std::nullopt;
            }
            options.size = {w, h};
        } else if (flag == "--now") {
            options.now = value;
        } else if (flag == "--locale") {
            options.locale = value;
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    return options;
}

const std::string& Arguments::text(size_t i) const {
    // Indices count from 0 but messages from 1: text(0) with no words reports argument 1.
    if (i >= m_words.size()) throw CommandError("missing argument " + std::to_string(i + 1));
    return m_words[i];
}

float Arguments::number(size_t i) const {
    auto value = to_number(text(i));
    if (!value) throw CommandError("argument " + std::to_string(i + 1) + " is not a number: " + m_words[i]);
    return *value;
}

std::optional<float> Arguments::optional_number(size_t i) const {
    // Only absence gives nothing; a word that is there but is no number still throws.
    if (i >= m_words.size()) return std::nullopt;
    return number(i);
}

Arguments::Arguments(std::string_view line) : m_line(line) {
    for (size_t at = 0; at < m_line.size();) {
        if (blank(m_line[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < m_line.size() && !blank(m_line[end])) ++end;
        m_starts.push_back(at);
        m_words.push_back(m_line.substr(at, end - at));
        at = end;
    }
}

// The line as typed from word i on, inner blanks kept: for "say a  b ", rest(1) starts at offset 4
// and gives "a  b".
std::string Arguments::rest(size_t i) const {
    if (i >= m_words.size()) return {};
    std::string tail = m_line.substr(m_starts[i]);
    while (!tail.empty() && blank(tail.back())) tail.pop_back();
    return tail;
}

Driver::Driver(Options options) : m_options(std::move(options)), m_stats(std::make_unique<FrameStats>()) {
    // m_temporary_save is set only for a folder made here, which is how the destructor knows to
    // delete it and leave a caller's folder alone.
    if (m_options.save.empty()) m_options.save = m_temporary_save = make_temporary_folder();
    std::filesystem::create_directories(m_options.save);
    // The table survives a Driver, so a later one in the same process finds it filled.
    if (commands().empty()) install_commands();
    // The count is global; cleared here, it holds this run's errors alone for all_ok.
    reset_callback_errors();
    m_app = std::make_unique<HeadlessApp>(HeadlessOptions{.size = m_options.size});
    Engine::start({.save = m_options.save,
                   .content = m_options.content.value_or(std::filesystem::path()),
                   .seed = m_options.seed,
                   .now = m_options.now,
                   .locale = m_options.locale,
                   .clocks_follow_loop = true,
                   .sound = false});
    Http::set_observer([this](const HttpRequest& request) {
        // Drops the oldest request first, so at most kSentKept are held.
        if (m_sent.size() >= kSentKept) m_sent.pop_front();
        m_sent.push_back(request);
    });
    sandbox::install();
}

Driver::~Driver() {
    // The observer captures this, so it goes before anything else is torn down.
    Http::set_observer({});
    m_app.reset();
    Engine::stop();
    // The stand-ins go with the run that the closing above ended: the hosts it served and their records, the calls
    // still under way, and what the logged services kept for `sent`. Kept, they were replaced only at the next start,
    // and the kept events piled up from one driver to the next in a process that relaunches.
    sandbox::reset();
    Http::reset();
    if (!m_temporary_save.empty()) {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(m_temporary_save, ignored);
    }
}

void Driver::add_command(std::string name, Command command) {
    commands()[std::move(name)] = std::move(command);
}

nlohmann::json Driver::execute(std::string_view line) {
    const Arguments words(line);
    if (words.size() == 0) return {{"ok", true}};
    auto it = commands().find(words.text(0));
    nlohmann::json reply;
    if (it == commands().end()) {
        reply = {{"ok", false}, {"error", "unknown command " + words.text(0)}};
    } else {
        const int errors_before = callback_errors();
        try {
            // For "  wait 2" the name ends at offset 6 and the command gets " 2"; with nothing
            // after the name it gets an empty line.
            const size_t name_end = line.find_first_of(" \t", line.find_first_not_of(" \t"));
            reply = it->second(*this, Arguments(name_end == std::string_view::npos ? "" : line.substr(name_end)));
            // Setting "ok" by key needs an object, so any other reply, null included, becomes an
            // empty one.
            if (!reply.is_object()) reply = nlohmann::json::object();
            reply["ok"] = true;
        } catch (const std::exception& e) {
            reply = {{"ok", false}, {"error", e.what()}};
        }
        // Callback errors raise the count without reaching the catch above, so a command that
        // returned normally can still fail; its other fields stay in the reply.
        if (callback_errors() > errors_before && reply["ok"] == true) {
            reply["ok"] = false;
            reply["error"] = "a callback failed; see the log";
        }
    }
    if (reply["ok"] == false) m_failed = true;
    return reply;
}

void Driver::launch() {
    if (m_launched) return;
    m_launched = true;
    game::install();
    game::launch();
    step();
}

void Driver::quit() {
    if (m_quitting) return;
    m_quitting = true;
    m_app->quit();
}

// Also counts callback errors raised outside execute, as during launch.
bool Driver::all_ok() const {
    return !m_failed && callback_errors() == 0;
}

void Driver::step() {
    const auto begun = std::chrono::steady_clock::now();
    m_app->step();
    // Real time spent on the frame, unlike step_until, which measures by the game's clock.
    m_stats->add(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - begun).count());
}

std::optional<float> Driver::step_until(const std::function<bool()>& condition, float seconds) {
    const double start = Time::unscaled_time;
    for (;;) {
        const float waited = static_cast<float>(Time::unscaled_time - start);
        // Tested before the time limit: a condition already true returns 0 without a frame, and
        // one met on the last frame still counts. A condition that is always false makes this a
        // plain wait.
        if (condition()) return waited;
        if (waited >= seconds) return std::nullopt;
        step();
    }
}

}  // namespace gb::drive
