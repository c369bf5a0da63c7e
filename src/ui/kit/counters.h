#pragma once
// Counters of the top bar (coins, lives), a red badge with a number, a progress bar with stars, and a reward: an
// icon over its amount. The parts returned are for the view to wire at once; keep Refs to what outlives the build.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "ui/kit/forward.h"

namespace gb::kit {

struct CounterSpec {
    std::string name;            // "Coins"
    const char* icon = nullptr;  // "kit/coin"
    std::string text;
    RectSpec rect{.size = {240, 64}};
    std::string plus_role;  // a green plus at the right end when given ("MapTop/coins")
    std::function<void()> on_plus;
};
struct CounterParts {
    Object& root;
    Image& icon;
    Text& value;
    Button* plus = nullptr;
};
CounterParts counter(Object& parent, const CounterSpec& spec);

// A small red disc with a number, at the top right of what it sits on; hide it when there is nothing to count.
Text& badge(Object& owner, std::string text);

struct BarSpec {
    std::string name = "Bar";
    RectSpec rect{.size = {400, 40}};
    float value = 0;           // 0 to 1
    std::vector<float> stars;  // where the stars stand along the bar, 0 to 1
};
Object& progress_bar(Object& parent, const BarSpec& spec);
// Sets the fill of a progress bar and lights the stars that the value has reached.
void show_progress(Object& bar, float value, const std::vector<float>& stars);

struct RewardSpec {
    std::string name = "Reward";
    const char* icon = nullptr;
    std::string amount;  // "x3", "500"
    RectSpec rect{.size = {140, 160}};
};
Object& reward_icon(Object& parent, const RewardSpec& spec);

}  // namespace gb::kit
