#include "drive/driver.h"

#include <charconv>
#include <chrono>
#include <random>
#include <sstream>

#include "drive/commands.h"
#include "drive/frame_stats.h"
#include "platform/app/headless_app.h"
#include "platform/core/errors.h"
#include "platform/core/time.h"

namespace gb::drive {

namespace {
std::map<std::string, Driver::Command, std::less<>>& commands() {
    static std::map<std::string, Driver::Command, std::less<>> table;
    return table;
}

std::optional<float> to_number(const std::string& word) {
    float value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::filesystem::path make_temporary_folder() {
    std::random_device entropy;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("glintbay-drive-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(candidate)) return candidate;
    }
}
}  // namespace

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
    if (i >= m_words.size()) throw CommandError("missing argument " + std::to_string(i + 1));
    return m_words[i];
}

float Arguments::number(size_t i) const {
    auto value = to_number(text(i));
    if (!value) throw CommandError("argument " + std::to_string(i + 1) + " is not a number: " + m_words[i]);
    return *value;
}

std::optional<float> Arguments::optional_number(size_t i) const {
    if (i >= m_words.size()) return std::nullopt;
    return number(i);
}

std::string Arguments::rest(size_t i) const {
    std::string joined;
    for (size_t k = i; k < m_words.size(); ++k) joined += (k > i ? " " : "") + m_words[k];
    return joined;
}

Driver::Driver(Options options) : m_options(std::move(options)), m_stats(std::make_unique<FrameStats>()) {
    if (m_options.save.empty()) m_options.save = m_temporary_save = make_temporary_folder();
    std::filesystem::create_directories(m_options.save);
    if (commands().empty()) install_commands();
    reset_callback_errors();
    m_app = std::make_unique<HeadlessApp>(HeadlessOptions{.size = m_options.size});
}

Driver::~Driver() {
    m_app.reset();
    if (!m_temporary_save.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_temporary_save, ignored);
    }
}

void Driver::add_command(std::string name, Command command) { commands()[std::move(name)] = std::move(command); }

nlohmann::json Driver::execute(std::string_view line) {
    std::vector<std::string> words = split(line);
    if (words.empty()) return {{"ok", true}};
    auto it = commands().find(words.front());
    nlohmann::json reply;
    if (it == commands().end()) {
        reply = {{"ok", false}, {"error", "unknown command " + words.front()}};
    } else {
        const int errors_before = callback_errors();
        try {
            reply = it->second(*this, Arguments({words.begin() + 1, words.end()}));
            if (!reply.is_object()) reply = nlohmann::json::object();
            reply["ok"] = true;
        } catch (const std::exception& e) {
            reply = {{"ok", false}, {"error", e.what()}};
        }
        if (callback_errors() > errors_before && reply["ok"] == true) {
            reply["ok"] = false;
            reply["error"] = "a callback failed; see the log";
        }
    }
    if (reply["ok"] == false) m_failed = true;
    return reply;
}

void Driver::quit() {
    if (m_quitting) return;
    m_quitting = true;
    m_app->quit();
}

bool Driver::all_ok() const { return !m_failed && callback_errors() == 0; }

void Driver::step() {
    const auto begun = std::chrono::steady_clock::now();
    m_app->step();
    m_stats->add(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - begun).count());
}

std::optional<float> Driver::step_until(const std::function<bool()>& condition, float seconds) {
    const double start = Time::unscaled_time;
    for (;;) {
        const float waited = static_cast<float>(Time::unscaled_time - start);
        if (condition()) return waited;
        if (waited >= seconds) return std::nullopt;
        step();
    }
}

}  // namespace gb::drive
