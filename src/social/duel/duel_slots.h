#pragma once
// The seven reward slots that every duel screen shows, in their fixed order, and the pictures of the two players.
// A reward of another kind is paid on a win but shown in no slot; of two rewards of one kind the later one's
// number is shown.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/boost_type.h"
#include "data/design/pvp.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;

inline constexpr std::array kDuelSlots = {BoostType::Dragon,      BoostType::RainBow,         BoostType::ThreeBallShow,
                                          BoostType::ShowMoreWay, BoostType::UnLimitTimePlay, BoostType::LockDead,
                                          BoostType::LocksubHolo};
inline constexpr int kDuelSlotCount = static_cast<int>(kDuelSlots.size());
inline constexpr int kTimeSlot = 4;  // unlimited lives: a duration in minutes

using DuelSlotNumbers = std::array<int, kDuelSlots.size()>;
DuelSlotNumbers DuelSlotsOf(const std::vector<PVPReward>& rewards);

// The slot setters of a duel screen, over its ActiveItemReward(slot, shown, number): the whole row from a duel's
// rewards, and one setter a slot, in slot order. A slot shows when its number is above 0.
template <class Screen>
class DuelSlotSetters {
public:
    void ShowRewardSlots(const std::vector<PVPReward>& rewards) {
        const DuelSlotNumbers numbers = DuelSlotsOf(rewards);
        for (int slot = 0; slot < kDuelSlotCount; ++slot) Set(slot, numbers[static_cast<size_t>(slot)]);
    }
    void ActiveDragonBall(int number) { Set(0, number); }
    void ActiveRainbowBall(int number) { Set(1, number); }
    void ActiveThreeBallShow(int number) { Set(2, number); }
    void ActiveShowMoreWay(int number) { Set(3, number); }
    void ActiveHeartTime(int number) { Set(4, number); }
    void ActiveLockDead(int number) { Set(5, number); }
    void ActiveLockHolo(int number) { Set(6, number); }

private:
    void Set(int slot, int number) { static_cast<Screen&>(*this).ActiveItemReward(slot, number > 0, number); }
};

// A duration as the offer and the result write it: "45 Min" under an hour, else whole hours, "2 Hr", in the
// player's language.
std::string OfferRewardTime(int minutes);
std::string ResultRewardTime(int minutes);

// One of the drawn rival faces, the same for the same rival on every screen; none for an empty list.
SpriteRef RivalFace(const std::vector<SpriteRef>& faces);

// The player's own name on every duel screen, in the player's language.
std::string YouName();

// Shows `face` with the profile picture of `id` while signed in to the social network, else `fallback`. The
// picture replaces the face when it arrives, unless the face is gone by then or `stillShows` says it now shows
// someone else; until then the face stays as it is.
void ShowProfilePicture(Image* face, Image* fallback, const std::string& id, std::function<bool()> stillShows = {});

}  // namespace gb
