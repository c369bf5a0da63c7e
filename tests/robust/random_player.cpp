#include "robust/random_player.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "data/boost_type.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "sandbox/logged_services.h"
#include "scenes/game.h"

namespace gb::robust {

namespace {
constexpr glm::vec2 kScreen{720, 1280};
// A screen that shows the same scene, forms, buttons and board for this long of play, while the player keeps
// tapping, is probed for a way on.
constexpr double kStillSeconds = 240;
constexpr double kProbeWaitSeconds = 30;  // a way on may be a screen that closes by itself
constexpr int kMostFaults = 40;
constexpr size_t kLongestKept = 5;
constexpr double kLevelAutoplayChance = 0.05;
constexpr std::array<std::string_view, 12> kOnwardRoles{"play",  "next",    "continue", "claim",  "ok",     "collect",
                                                        "close", "confirm", "start",    "resume", "accept", "yes"};
constexpr std::array<std::string_view, 13> kShopperRoles{"buy",   "refill", "pay",      "shop", "freecoins",
                                                         "video", "watch",  "booster",  "pack", "allpacks",
                                                         "more",  "five",   "giftvideo"};

std::string pref_json(std::string_view key) {
    auto value = Prefs::get(key);
    if (!value) return "null";
    return std::visit([](const auto& v) { return nlohmann::json(v).dump(); }, *value);
}

// A local calendar reading as the driver's --now takes it.
std::string reading(LocalTime at) {
    const auto day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(at - day)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

bool in_level() {
    return mainscript::Instance && GamePlay::Instance;
}
}  // namespace

namespace {
// The heap's blocks in use, less those the allocator maps apart: the textures and the atlases decoded ahead, blocks
// of megabytes, are mostly mapped apart, so this holds steady while the resident size swings by tens of megabytes
// with them and with the freed blocks the arenas keep. 0 where it cannot be read.
float heap_in_use_megabytes() {
#if defined(__GLIBC__)
    return static_cast<float>(mallinfo2().uordblks) / (1024 * 1024);
#else
    return 0;
#endif
}

// Between launches, the resident size where the heap cannot be read.
float between_launches_megabytes() {
#if defined(__GLIBC__)
    return heap_in_use_megabytes();
#else
    return drive::resident_megabytes();
#endif
}
}  // namespace

struct RandomPlayer::Screen {
    std::string scene;
    std::vector<std::string> forms;
    std::vector<nlohmann::json> buttons;
    std::string signature;
};

std::vector<std::string> ledger_keys() {
    std::vector<std::string> keys{"coin", "heart", "unlimittime", "levelMax", "iap_granted", "remove_ads"};
    for (int kind = 0; kind <= static_cast<int>(BoostType::FiveBallsBoost); ++kind)
        if (kind != static_cast<int>(BoostType::None)) keys.emplace_back(BoostTypeName(static_cast<BoostType>(kind)));
    return keys;
}

void prepare_save(const std::filesystem::path& save, int level) {
    drive::Driver driver({.save = save});
    if (level <= 1) return;
    std::string levels;
    for (int played = 1; played < level; ++played)
        levels += fmt::format("{}-{}-{}-1,", played, 500 + played, 1 + played % 3);
    const std::vector<std::string> lines{
        "set LauchedPolicy 1",
        "set keyStory 1",
        "set RateGame 1",
        fmt::format("set levelMax {}", level),
        fmt::format("set levelCurrent {}", level),
        "set YourIslandFirstOpen 1",
        "set KeyShowFirstWorld4 \"true\"",
        fmt::format("set Level_data_key \"{}\"", levels),
        fmt::format("set coin {}", 300 + level * 3),
        "set heart 5",
        "set RainBow 2",
        "set Dragon 1",
        "set TenBallsBoost 3",
    };
    for (const auto& line : lines) driver.execute(line);
}

RandomPlayer::RandomPlayer(PlayerOptions options)
    : m_options(std::move(options)), m_random(m_options.seed), m_device_now(m_options.now) {
    if (!m_options.ledger.empty()) m_ledger.open(m_options.ledger, std::ios::app);
    if (!m_options.trace.empty()) m_trace.open(m_options.trace, std::ios::app);
}

RandomPlayer::~RandomPlayer() = default;

double RandomPlayer::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(m_random);
}

int RandomPlayer::below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(m_random);
}

bool RandomPlayer::chance(double p) {
    return uniform(0, 1) < p;
}

void RandomPlayer::start_game() {
    const uint64_t seed = m_random();
    if (m_trace.is_open()) m_trace << "# --seed " << seed << " --now " << m_device_now << std::endl;
    m_driver = std::make_unique<drive::Driver>(
        drive::Options{.save = m_options.save, .seed = seed, .now = m_device_now, .locale = "en_US"});
    // The loop's clock runs on across engines in one process; a relaunch counts from where it stands.
    m_driver_start_time = m_report.game_seconds - Time::unscaled_time;
    if (m_options.shopper) command("service store approve");
    command("launch");
}

void RandomPlayer::relaunch() {
    // The device's clock goes on from where the trusted clock stands; a jump the player made is undone by the restart.
    m_device_now = reading(Clock::trusted_local_now());
    m_driver.reset();
    m_report.memory_between_launches.push_back({m_report.game_seconds, between_launches_megabytes()});
    ++m_report.relaunches;
    start_game();
}

nlohmann::json RandomPlayer::command(const std::string& line) {
    const double before = m_report.game_seconds;
    if (m_trace.is_open()) m_trace << line << std::endl;
    auto reply = m_driver->execute(line);
    m_report.game_seconds = m_driver_start_time + Time::unscaled_time;
    note_duration(m_report.game_seconds - before, line, reply);
    if (reply["ok"] != true && static_cast<int>(m_report.faults.size()) < kMostFaults)
        m_report.faults.push_back(fmt::format("at {:.0f} s in {}: {}: {}", m_report.game_seconds,
                                              Scenes::active().name(), line, reply.value("error", "")));
    return reply;
}

void RandomPlayer::note_duration(double seconds, const std::string& line, const nlohmann::json& reply) {
    auto& longest = m_report.longest;
    if (longest.size() == kLongestKept && seconds <= longest.back().first) return;
    std::string what = line;
    if (line.starts_with("autoplay")) what += " " + reply.dump();
    longest.emplace_back(seconds, what);
    std::sort(longest.begin(), longest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (longest.size() > kLongestKept) longest.pop_back();
}

RandomPlayer::Screen RandomPlayer::look() {
    Screen screen;
    const auto reply = command("screen");
    screen.scene = reply.value("scene", "");
    for (const auto& form : reply["forms"]) screen.forms.push_back(form);
    for (const auto& b : reply["buttons"]) screen.buttons.push_back(b);
    screen.signature = screen.scene;
    for (const auto& form : screen.forms) screen.signature += "|" + form;
    for (const auto& b : screen.buttons) screen.signature += "|" + b["name"].get<std::string>();
    if (in_level()) {
        const auto board = command("board");
        screen.signature +=
            fmt::format("|{} {} {}", board["state"].dump(), board["moves"].dump(), board["score"].dump());
    }
    return screen;
}

// Half the taps go to a button that leads on (play, claim, close, the newest level of the map), so that a run
// gets through the game's screens rather than circling on the first; the rest to any button.
void RandomPlayer::tap_button(const Screen& screen) {
    if (screen.buttons.empty()) return tap_point(false);
    std::vector<std::string> names, onward;
    std::string newest_level;
    int newest = 0;
    for (const auto& b : screen.buttons) {
        const std::string name = b["name"];
        names.push_back(name);
        const std::string role = name.substr(name.rfind('/') + 1);
        if (name.starts_with("Map/level/")) {
            const int n = std::atoi(role.c_str());
            if (n > newest) newest = n, newest_level = name;
        } else if (std::find(kOnwardRoles.begin(), kOnwardRoles.end(), role) != kOnwardRoles.end() ||
                   (m_options.shopper &&
                    std::find(kShopperRoles.begin(), kShopperRoles.end(), role) != kShopperRoles.end())) {
            onward.push_back(name);
        }
    }
    if (!newest_level.empty()) onward.push_back(newest_level);
    const auto& from = !onward.empty() && chance(m_options.shopper ? 0.7 : 0.5) ? onward : names;
    command("tap " + from[static_cast<size_t>(below(static_cast<int>(from.size())))]);
}

void RandomPlayer::tap_point(bool twice) {
    const std::string at = fmt::format("{:.0f} {:.0f}", uniform(0, kScreen.x), uniform(0, kScreen.y));
    command("tap " + at);
    if (twice) command("tap " + at);
}

void RandomPlayer::drag() {
    glm::vec2 at{uniform(0, kScreen.x), uniform(0, kScreen.y)};
    command(fmt::format("press {:.0f} {:.0f}", at.x, at.y));
    for (int step = below(8) + 1; step > 0; --step) {
        at = glm::clamp(at + glm::vec2(uniform(-150, 150), uniform(-250, 250)), glm::vec2(0), kScreen);
        command(fmt::format("move {:.0f} {:.0f}", at.x, at.y));
        if (chance(0.3)) command(fmt::format("wait {:.2f}", uniform(0, 0.5)));
    }
    command("release");
}

void RandomPlayer::shoot() {
    if (!in_level()) return tap_point(false);
    if (chance(kLevelAutoplayChance) && game::open_forms().empty()) {
        command(fmt::format("autoplay casual {}", below(1000)));
        return;
    }
    command(fmt::format("shoot {:.2f} {:.2f}", uniform(-3.8, 3.8), uniform(-4, 6)));
}

void RandomPlayer::press_key() {
    static constexpr std::array<const char*, 8> kKeys{"Escape", "Escape", "Escape",    "Escape",
                                                      "Return", "Space",  "Backspace", "A"};
    command(std::string("key ") + kKeys[static_cast<size_t>(below(kKeys.size()))]);
}

void RandomPlayer::go_away() {
    // Mostly a glance at another app; sometimes a night or a week, which refills lives and turns the days.
    const double seconds = chance(0.9) ? uniform(1, 600) : uniform(3600, chance(0.9) ? 12 * 3600.0 : 7 * 24 * 3600.0);
    m_report.away_seconds += seconds;
    command(fmt::format("away {:.0f}", seconds));
}

void RandomPlayer::jump_clock() {
    // Forwards to cheat the timers, backwards to undo it, by minutes to days.
    const double seconds = (chance(0.6) ? 1 : -1) * uniform(60, 3 * 24 * 3600.0);
    command(fmt::format("clock {:.0f}", seconds));
}

void RandomPlayer::upset_a_service() {
    static constexpr std::array<const char*, 14> kModes{
        "network down", "network slow", "network garbage",  "network up",      "network up",
        "store fail",   "store cancel", "store approve",    "store ask",       "store ask",
        "adverts none", "adverts all",  "adverts rewarded", "adverts rewarded"};
    command(std::string("service ") + kModes[static_cast<size_t>(below(kModes.size()))]);
}

void RandomPlayer::act(const Screen& screen) {
    // Each row: how often, in a level and elsewhere.
    struct Row {
        int in_level, elsewhere;
        void (RandomPlayer::*act)();
    };
    static const std::array<Row, 9> kRows{{
        {20, 45, nullptr},  // a listed button
        {10, 12, &RandomPlayer::tap_single},
        {3, 4, &RandomPlayer::tap_double},
        {8, 8, &RandomPlayer::drag},
        {25, 0, &RandomPlayer::shoot},
        {4, 6, &RandomPlayer::press_key},
        {10, 10, &RandomPlayer::wait_a_little},
        {2, 3, &RandomPlayer::go_away},
        {3, 4, &RandomPlayer::surprise},
    }};
    const bool level = in_level();
    int total = 0;
    for (const Row& row : kRows) total += level ? row.in_level : row.elsewhere;
    int pick = below(total);
    for (const Row& row : kRows) {
        pick -= level ? row.in_level : row.elsewhere;
        if (pick >= 0) continue;
        if (!row.act) return tap_button(screen);
        return (this->*row.act)();
    }
}

void RandomPlayer::tap_single() {
    tap_point(false);
}

void RandomPlayer::tap_double() {
    tap_point(true);
}

void RandomPlayer::wait_a_little() {
    command(fmt::format("wait {:.2f}", chance(0.8) ? uniform(0, 2) : uniform(2, 20)));
}

// The rare things: a service failing, the clock moved, the map's wheel, a relaunch.
void RandomPlayer::surprise() {
    switch (below(10)) {
        case 0:
        case 1:
        case 2:
        case 3: return upset_a_service();
        case 4:
        case 5: return jump_clock();
        case 6: command(fmt::format("wheel {}", below(7) - 3)); return;
        case 7:
            if (m_options.relaunches) return relaunch();
            return;
        default: command("stats"); return;
    }
}

bool RandomPlayer::check_way_on(const Screen& screen) {
    if (screen.signature != m_last_signature) {
        m_last_signature = screen.signature;
        m_signature_since = m_report.game_seconds;
        if (std::find(m_report.scenes_seen.begin(), m_report.scenes_seen.end(), screen.scene) ==
            m_report.scenes_seen.end())
            m_report.scenes_seen.push_back(screen.scene);
        return false;
    }
    if (m_report.game_seconds - m_signature_since < kStillSeconds) return false;
    // Every button in turn, the back key, a shot, and a while of waiting: one of them must change something.
    for (const auto& b : screen.buttons) {
        command("tap " + b["name"].get<std::string>());
        command("wait 1");
        if (look().signature != screen.signature) return true;
    }
    command("key Escape");
    if (in_level()) command("shoot 0 3");
    command(fmt::format("wait {}", kProbeWaitSeconds));
    if (look().signature != screen.signature) return true;
    if (static_cast<int>(m_report.faults.size()) < kMostFaults)
        m_report.faults.push_back(
            fmt::format("at {:.0f} s no way on from {}", m_report.game_seconds, screen.signature));
    relaunch();
    return true;
}

void RandomPlayer::sample_memory() {
    if (m_report.game_seconds < m_next_memory) return;
    m_next_memory = m_report.game_seconds + m_options.memory_every_seconds;
    // The driver keeps what the game sent out (requests, events, notifications) for a `sent` that the player never
    // asks for: let go, so that the samples measure the game rather than that record.
    m_driver->take_sent();
    sandbox::take_outbox();
    const auto stats = command("stats");
    m_report.memory.push_back({m_report.game_seconds, stats.value("rssMb", 0.0f), heap_in_use_megabytes()});
}

void RandomPlayer::write_ledger() {
    if (!m_ledger.is_open()) return;
    std::string values;
    for (const auto& key : ledger_keys())
        values += fmt::format("{}\"{}\":{}", values.empty() ? "" : ",", key, pref_json(key));
    m_ledger << fmt::format("{{\"t\":{:.4f},\"action\":{},\"values\":{{{}}}}}", m_report.game_seconds, m_report.actions,
                            values)
             << std::endl;
}

PlayReport RandomPlayer::play() {
    start_game();
    while (m_report.game_seconds < m_options.game_seconds) {
        const Screen screen = look();
        if (!check_way_on(screen)) act(screen);
        ++m_report.actions;
        sample_memory();
        write_ledger();
    }
    m_driver.reset();
    return m_report;
}

}  // namespace gb::robust
