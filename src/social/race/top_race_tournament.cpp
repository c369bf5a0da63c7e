/*
 * Fills one pooled board row from a RaceTournamentBase and then shows it. Init copies the values
 * into the row, picks the sprites by place, writes the texts and finishes with Open, which
 * restarts the entry motion. Rows are reused, so the late profile picture is tied to whether the
 * row still shows the player.
 */
#include "social/race/top_race_tournament.h"

#include "data/variable_system.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/duel/duel_slots.h"
#include "social/race/race_ranking.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr int kPlainBackground = 3;

std::string level_text(int level) {
    const std::string label =
        LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(Key::CurrentLevel) : "";
    // The fixed English label stands in when there is no localization manager or its text is
    // empty.
    return (label.empty() ? "CURRENT LEVEL:" : label) + " " + std::to_string(level);
}
}  // namespace

void TopRaceTournament::Init(const RaceTournamentBase& base) {
    data = base;
    thisUser = base.User();
    thisRank = base.Rank();
    thisLevelCurrent = base.Level();
    thisAvatar = base.Avatar();
    thisName = base.Name();
    const int place = data.Rank();
    // The object's name carries the place, for example "Rank-7".
    object().set_name("Rank-" + std::to_string(place));
    if (avatar && data.Avatar()) {
        avatar->sprite = data.Avatar();
        // A pooled row may show a rival by the time the picture arrives.
        if (data.User())
            ShowProfilePicture(avatar.get(), nullptr, VariableSystem::UserId(),
                               [row = Ref<TopRaceTournament>(*this)] { return row && row->thisUser; });
        avatar->object().set_active(true);
    }
    if (BG && !sprBackground.empty()) {
        // The player's own background applies from 4th place down; in the top three the player's
        // row keeps the place's background.
        const bool mine = data.User() && place > 3 && sprMyBackground;
        // Place 2 uses index 1 and place 9 uses index 3; a shorter list falls back to its last
        // sprite.
        const size_t index = std::min<size_t>(place <= 3 ? place - 1 : kPlainBackground, sprBackground.size() - 1);
        BG->sprite = mine ? sprMyBackground : sprBackground[index];
    }
    // Places beyond the icon list keep whatever sprite the images already have.
    if (place >= 1 && place <= static_cast<int>(sprIcon.size()))
        for (const auto& icon : BGIcons)
            if (icon) icon->sprite = sprIcon[static_cast<size_t>(place - 1)];
    if (iconBox && place >= 1 && place <= static_cast<int>(sprIconBox.size()))
        iconBox->sprite = sprIconBox[static_cast<size_t>(place - 1)];
    if (txtName) txtName->set_text(data.Name());
    if (txtTop) txtTop->set_text(std::to_string(place));
    if (txtRankPlage) txtRankPlage->set_text(PlaceSuffix(place));
    if (txtLevelCurrent) txtLevelCurrent->set_text(level_text(data.Level()));
    Open();
}

void TopRaceTournament::Open() {
    object().set_active(true);
    // Restarting rather than resuming makes a reused row play its motion from the beginning.
    if (popup) popup->restart("Open");
}

void TopRaceTournament::Close() {
    object().set_active(false);
}

}  // namespace gb
