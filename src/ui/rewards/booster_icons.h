#pragma once
// The picture of every booster and reward kind a screen can show, and the six start boosters in the order that the
// pre-level popup and the booster panels give them.

#include <array>

#include "data/boost_type.h"

namespace gb {

struct BoosterIcon {
    BoostType type;
    const char* picture;
};

// In the order of the reward popup's rows.
inline constexpr std::array<BoosterIcon, 17> kBoosterIcons{{
    {BoostType::Gold, "icons/gold"},
    {BoostType::UnLimitTimePlay, "icons/unlimited_lives"},
    {BoostType::RemoveAds, "icons/remove_ads"},
    {BoostType::RainBow, "icons/rainbow"},
    {BoostType::Dragon, "icons/dragon"},
    {BoostType::ShowMoreWay, "icons/show_more_way"},
    {BoostType::ThreeBallShow, "icons/three_ball_show"},
    {BoostType::LockDevil, "icons/lock_devil"},
    {BoostType::LockDead, "icons/lock_dead"},
    {BoostType::LocksubHolo, "icons/locksub_holo"},
    {BoostType::TenBallsBoost, "icons/ten_balls"},
    {BoostType::ThreeBallsBoost, "icons/three_balls"},
    {BoostType::FiveBallsBoost, "icons/five_balls"},
    {BoostType::RedBallBoost, "icons/red_ball"},
    {BoostType::GreenBallBoost, "icons/green_ball"},
    {BoostType::BlueBallBoost, "icons/blue_ball"},
    {BoostType::YellowBallBoost, "icons/yellow_ball"},
}};

inline constexpr std::array<BoostType, 6> kStartBoosters{BoostType::ThreeBallShow,   BoostType::ShowMoreWay,
                                                         BoostType::ThreeBallsBoost, BoostType::LockDevil,
                                                         BoostType::LockDead,        BoostType::LocksubHolo};

// The kind's picture; nullptr for a kind that has none.
constexpr const char* booster_icon(BoostType type) {
    for (const BoosterIcon& icon : kBoosterIcons)
        if (icon.type == type) return icon.picture;
    return nullptr;
}

// The kind's picture, or the question mark of a prize drawn at random for a kind that has none.
constexpr const char* booster_icon_or_random(BoostType type) {
    const char* picture = booster_icon(type);
    return picture ? picture : "icons/random";
}

}  // namespace gb
