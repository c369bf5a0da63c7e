/*
 * Picks a random cat variant at start, sets the matching skin and then changes the looping pose on
 * a timer. For a partner's bubble, start stops after finding the skeleton.
 */
#include "level/targetanimation.h"

#include <array>

#include "platform/anim/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr std::array<const char*, 6> kColourWords = {"blue", "green", "red", "yellow", "violet", "pink"};
constexpr int kVariants = 3, kPoses = 3;
constexpr int kShortestInterval = 3, kLongestInterval = 5;
}  // namespace

void targetanimation::start() {
    if (!skeletonAnimation) skeletonAnimation = get<SkeletonAnimation>();
    if (isPartnerball) return;
    // The look is cosmetic: its draws never move the game's own random stream.
    RandomStream& dice = Random::cosmetic();
    idType = dice.range(0, kVariants);
    SetSkin(idType);
    // The upper bound is exclusive, so the interval is 3, 4 or 5 whole seconds.
    const float interval = static_cast<float>(dice.range(kShortestInterval, kLongestInterval + 1));
    after(kFirstChange, &targetanimation::change, interval);
}

// Here id is the variant and the member ID the colour: id 0 with ID 3 gives cat_blue_ball_red.
void targetanimation::SetSkin(int id) {
    std::string skin;
    if (id == 0) skin = keyballBlue + ballColor(ID);
    if (id == 1) skin = keyballOrange + ballColor(ID);
    if (id == 2) skin = keyballWhite + ballColor(ID);
    if (skeletonAnimation && skeletonAnimation->valid()) skeletonAnimation->skeleton().set_skin(skin);
}

void targetanimation::change() {
    // Poses count from 0 but the animations from 1: stateID 2 plays ani_3.
    stateID = Random::cosmetic().range(0, kPoses);
    if (skeletonAnimation && skeletonAnimation->valid())
        skeletonAnimation->skeleton().set_animation(0, "ani_" + std::to_string(stateID + 1), true);
}

std::string targetanimation::ballColor(int id) {
    return id >= 1 && id <= 6 ? kColourWords[static_cast<size_t>(id - 1)] : "";
}

}  // namespace gb
