#pragma once
// A seeded random player of the whole game: it taps the buttons the screen lists and any point, double taps, drags
// and shoots, presses keys (the back key too), goes to the background and back, moves the device's clock, makes the
// outside services fail and relaunches the game on the same save. It checks, all along, that no command or callback
// fails, that no screen is left without a way on, and it samples the process's memory.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace gb::robust {

struct PlayerOptions {
    std::filesystem::path save;  // prepared by prepare_save(); kept across relaunches
    uint64_t seed = 1;
    double game_seconds = 600;         // of frames played, background and clock jumps not counted
    double memory_every_seconds = 60;  // of game time between two samples of the resident memory
    std::filesystem::path ledger;      // when set: the goods after every action, one JSON line each, flushed
    bool relaunches = true;            // relaunches on the same save now and then
    std::filesystem::path trace;       // when set: every command, one a line, with the driver's options first
    bool shopper = false;              // the store approves at first, and taps go to what sells or pays more often
    std::string now = "2025-03-10T12:00:00";  // the device's clock at the first start
};

struct MemorySample {
    double game_seconds;
    float resident_mb;  // between launches: the heap in use, where it can be read
    float heap_mb = 0;  // the heap's small blocks in use, during play; 0 where it cannot be read
};

struct PlayReport {
    double game_seconds = 0;  // of frames
    double away_seconds = 0;  // in the background or skipped by the clock
    int actions = 0;
    int relaunches = 0;
    std::vector<std::string> faults;
    std::vector<MemorySample> memory;
    // The heap in use at each relaunch, between one driver's end and the next one's start.
    std::vector<MemorySample> memory_between_launches;
    std::vector<std::string> scenes_seen;
    std::vector<std::pair<double, std::string>> longest;  // the commands that took the most game time, and the reply
};

// The goods that a kill must neither lose nor double, in the save's keys.
std::vector<std::string> ledger_keys();

// A save as a player has it at level (1 is a fresh start): every level below played, the story and the first
// visits behind them, and some goods.
void prepare_save(const std::filesystem::path& save, int level);

class RandomPlayer {
public:
    explicit RandomPlayer(PlayerOptions options);
    ~RandomPlayer();
    PlayReport play();

private:
    struct Screen;

    void start_game();
    void relaunch();
    nlohmann::json command(const std::string& line);
    void note_duration(double seconds, const std::string& line, const nlohmann::json& reply);
    Screen look();
    void act(const Screen& screen);
    void tap_button(const Screen& screen);
    void tap_point(bool twice);
    void tap_single();
    void tap_double();
    void wait_a_little();
    void surprise();
    void drag();
    void shoot();
    void press_key();
    void go_away();
    void jump_clock();
    void upset_a_service();
    // True when it had to act, which leaves the screen it was given behind.
    bool check_way_on(const Screen& screen);
    void sample_memory();
    void write_ledger();

    double uniform(double lo, double hi);
    int below(int n);
    bool chance(double p);

    PlayerOptions m_options;
    std::mt19937_64 m_random;
    std::unique_ptr<drive::Driver> m_driver;
    std::ofstream m_ledger;
    std::ofstream m_trace;
    PlayReport m_report;
    std::string m_last_signature;
    double m_signature_since = 0;
    double m_next_memory = 0;
    double m_driver_start_time = 0;
    std::string m_device_now;
};

}  // namespace gb::robust
