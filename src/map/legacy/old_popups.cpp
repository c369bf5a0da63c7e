/*
 * Brings the level popup and the map's badges in line with saved data. PopupPlay reads its level,
 * stars and sign-in state again at each enabling, while Notify checks its four sources once, at
 * start. Missing data counts as nothing to announce.
 */
#include "map/legacy/old_popups.h"

#include "daily/legacy/achivements.h"
#include "daily/legacy/dailyreward_data.h"
#include "data/saved_forms.h"
#include "data/variable_system.h"
#include "map/legacy/old_map_markers.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"

namespace gb {

namespace {

// Whether the saved date has come; none when it is missing or unreadable.
std::optional<bool> has_passed(std::string_view key) {
    const auto date = saved::GetDate(key);
    if (!date) return std::nullopt;
    return *date <= VariableSystem::GetNow();
}
}  // namespace

void PopupPlay::on_enable() {
    levelSelect = Prefs::get_int(kOpenLevelKey);
    const int stars = Prefs::get_int(Level::StarsKey(levelSelect));
    // With 2 stars saved, indices 0 and 1 are shown and 2 is hidden, so stars left from another
    // level disappear.
    for (size_t i = 0; i < lstStar.size(); ++i) set_shown(lstStar[i], static_cast<int>(i) < stars);
    const bool signedIn = Services::social_network().logged_in();
    set_shown(Objconnected, signedIn);
    set_shown(ObjnotConnect, !signedIn);
}

void Notify::start() {
    if (AnyAchievementDone()) set_shown(notifyAchi, true);
    // The gift's badge is set both ways when a date is saved and left alone when none is. The
    // other three badges are only ever turned on here, so they must start hidden.
    if (const auto gift = has_passed("reward_free")) set_shown(notifyGift, *gift);
    if (has_passed("nextspin").value_or(false)) set_shown(notifyLucky, true);
    if (AnyTaskToClaim()) set_shown(objNotify, true);
}

bool Notify::AnyAchievementDone() const {
    if (!AchiGrid) return false;
    // In the loop Init() stands before `|| done`, so it is called for each row even after one was
    // found done; the other way round, || would skip it.
    bool done = false;
    // Every row redraws, as the older list did.
    for (achivements* row : AchiGrid->get_all_in_children<achivements>()) done = row->Init() || done;
    return done;
}

bool Notify::AnyTaskToClaim() {
    if (!DailyrewardData::instance) return false;
    for (const DailyReward& task : DailyrewardData::instance->lst)
        if (task.IsReveal == 1 && task.IsClaim == 0) return true;
    return false;
}

}  // namespace gb
