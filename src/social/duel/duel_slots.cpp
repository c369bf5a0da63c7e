/*
 * Holds what the duel screens have in common: sorting rewards into slots, writing durations,
 * choosing a rival's drawn face and loading profile pictures.
 */
#include "social/duel/duel_slots.h"

#include <functional>
#include <utility>

#include "data/download/game_managers.h"
#include "platform/core/object.h"
#include "platform/services/services.h"
#include "platform/services/social_network.h"
#include "platform/ui/image.h"
#include "social/util.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/units.h"

namespace gb {

// Slots without a reward stay 0, which the setters treat as hidden.
DuelSlotNumbers DuelSlotsOf(const std::vector<PVPReward>& rewards) {
    DuelSlotNumbers numbers{};
    for (const auto& reward : rewards)
        for (int slot = 0; slot < kDuelSlotCount; ++slot)
            if (kDuelSlots[static_cast<size_t>(slot)] == reward.Type)
                numbers[static_cast<size_t>(slot)] = reward.Number;
    return numbers;
}

namespace {
// Whole hours only, with the rest dropped: 59 stays 59 minutes, while 60 and 90 both give 1 hour.
std::string reward_time(int minutes) {
    return minutes < 60 ? minutes_text(minutes) : hours_text(minutes / 60);
}
}  // namespace

std::string OfferRewardTime(int minutes) {
    return reward_time(minutes);
}

std::string ResultRewardTime(int minutes) {
    return reward_time(minutes);
}

SpriteRef RivalFace(const std::vector<SpriteRef>& faces) {
    if (faces.empty()) return nullptr;
    auto managers = GameManagers::Instance();
    const std::string name = managers ? managers->GetRivalNamePVP() : std::string();
    // The hash depends on the name alone, so screens agree on a face only if they pass lists of
    // the same size and order. The check for an empty list above also prevents a modulo by zero.
    return faces[std::hash<std::string>{}(name) % faces.size()];
}

void ShowProfilePicture(Image* face, Image* fallback, const std::string& id, std::function<bool()> stillShows) {
    if (face) face->object().set_active(false);
    if (fallback) fallback->object().set_active(false);
    if (!Services::social_network().logged_in() || id.empty()) {
        if (fallback) fallback->object().set_active(true);
        return;
    }
    if (!face) return;
    face->object().set_active(true);
    // The image is held by Ref because it may be destroyed before the answer comes. An empty
    // picture is ignored, so the face keeps its current sprite.
    Util::RequestPicture(id, [face = Ref<Image>(face), stillShows = std::move(stillShows)](SpriteRef picture) {
        if (face && picture && (!stillShows || stillShows())) face->sprite = std::move(picture);
    });
}

std::string YouName() {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(Key::You) : "YOU";
}

}  // namespace gb
