/*
 * Runs the overview as chains of routines: opening fades to black, shows the popup under the
 * cover, scrolls and fades back, and closing hides the popup the same way. m_show holds the
 * current chain, and starting another stops it first. The boat, flags and locks are refreshed at
 * each opening, while the scroll to the player's world is done once. Downloaded pictures are
 * passed on to the entries separately, when the form is enabled or SetMap is called.
 */
#include "map/overview/form_mini_map.h"

#include <algorithm>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "map/overview/mini_map_entry.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "social/avatar.h"
#include "social/felbo.h"
#include "ui/kit/sounds.h"
#include "ui/kit/style.h"

namespace gb {

namespace {
constexpr int kLevelsPerWorld = 10;
constexpr int kCrowded = 3;  // avatars on one entry before they close up
constexpr float kCrowdedInc = 10;
constexpr float kAvatarScale = 0.8f;
constexpr float kFriendsDelay = 0.5f;
constexpr float kScrollDelay = 0.1f;
constexpr float kPanelOffDelay = 0.01f;
constexpr int kLevelsBeforeDownloads = 90;
constexpr int kWorldsBuiltIn = 10;

float entry_y(const MiniMapEntry& entry) {
    const auto* rect = entry.object().get<RectTransform>();
    return rect ? rect->anchored_position().y : 0;
}
}  // namespace

void FormMiniMap::on_enable() {
    auto managers = GameManagers::Instance();
    if (managers && managers->isMiniMapLoaded) SetMap();
}

void FormMiniMap::Open() {
    // The first entry's y is the origin for the scroll in IEOpen, so it is read before that
    // routine starts.
    if (!lstEntry.empty() && lstEntry[0]) posYStart = entry_y(*lstEntry[0]);
    if (popup) popup->set_active(false);
    // Zero-based: level 10 gives world index 0 and level 11 gives 1.
    worldIndex = (VariableSystem::LevelMax() - 1) / kLevelsPerWorld;
    FormBase::Open();
    LoadEntryMap();
    m_show.stop();
    m_show = start_routine(IEOpen());
}

// IEClose ends by calling this, so the handle stopped here can be the caller's own; keep that call
// last there.
void FormMiniMap::Close() {
    m_show.stop();
    FormBase::Close();
}

void FormMiniMap::LoadEntryMap() {
    const int entries = static_cast<int>(lstEntry.size());
    // A world index beyond the entries leaves the boat where it was. The spot is relative to the
    // entry, hence set after the change of parent.
    if (rechBoat && worldIndex >= 0 && worldIndex < entries && lstEntry[worldIndex]) {
        rechBoat->object().set_parent(&lstEntry[worldIndex]->object(), false);
        rechBoat->set_anchored_position(kBoatSpot);
        rechBoat->object().set_local_scale(1.0f);
    }
    for (int i = 0; i < entries; ++i) {
        MiniMapEntry* entry = lstEntry[i].get();
        if (!entry) continue;
        // At level 25 worldIndex is 2, so entries 0 to 2 show flags and the rest locks.
        const bool reached = i <= worldIndex;
        if (entry->imgFlag) entry->imgFlag->set_active(reached);
        if (entry->imgLock) entry->imgLock->set_active(!reached);
    }
}

// The last frame can step past `seconds`, so the end alpha is set once more after the loop. The
// cover stays active, and callers that fade to clear must switch it off themselves.
Routine FormMiniMap::IEFadeBlack(float from, float to, float seconds) {
    if (!imgBlack) co_return;
    imgBlack->object().set_active(true);
    for (float t = 0; t < seconds;) {
        imgBlack->set_color(Color::black(from + (to - from) * (t / seconds)));
        co_await next_frame();
        t += Time::delta;
    }
    imgBlack->set_color(Color::black(to));
}

Routine FormMiniMap::IEOpen() {
    co_await start_routine(IEFadeBlack(0, 1, kOpenFade));
    if (popup) popup->set_active(true);
    // Runs beside the opening chain without holding it up. The form is a parameter because the
    // coroutine keeps its own copy of it; a capture would live in the temporary lambda and be gone
    // after the wait. The Ref is tested again in case the form went meanwhile.
    start_routine([](Ref<FormMiniMap> self) -> Routine {
        co_await seconds(kFriendsDelay);
        if (self) self->LoadAvtFriends();
    }(Ref<FormMiniMap>(*this)));
    co_await seconds(kScrollDelay);
    if (firstOpen && miniMapGrid && worldIndex >= 0 && worldIndex < static_cast<int>(lstEntry.size()) &&
        lstEntry[worldIndex]) {
        firstOpen = false;
        // Moves the content up by the entry's distance below the first: with rows 210 apart, world
        // 3 is at -518 and world 1 at -98, so y becomes 420.
        miniMapGrid->set_anchored_position({0, -(entry_y(*lstEntry[worldIndex]) - posYStart)});
    }
    co_await start_routine(IEFadeBlack(1, 0, kOpenFade));
    if (imgBlack) imgBlack->object().set_active(false);
}

void FormMiniMap::LoadWorld(int indexWorld) {
    // indexWorld is 1-based: at level 25 the limit is 3, so a tap on world 4 does nothing, not
    // even a click sound.
    if (indexWorld > (VariableSystem::LevelMax() - 1) / kLevelsPerWorld + 1) return;
    kit::play_sound(kit::style::kClick);
    if (recGrid) recGrid->set_anchored_position({0, LevelManager::WorldViewY(indexWorld)});
    CloseMinimap();
}

void FormMiniMap::CloseMinimap() {
    m_show.stop();
    m_show = start_routine(IEClose());
}

Routine FormMiniMap::IEClose() {
    co_await start_routine(IEFadeBlack(0, 1, kCloseFade));
    co_await seconds(kPanelOffDelay);
    // The popup goes while the cover is fully black, so its disappearance is not seen; the form
    // itself closes only after the cover has cleared.
    if (popup) popup->set_active(false);
    co_await seconds(kScrollDelay);
    co_await start_routine(IEFadeBlack(1, 0, kCloseFade));
    if (imgBlack) imgBlack->object().set_active(false);
    Close();
}

void FormMiniMap::LoadAvtFriends() {
    // The flag is set only after these checks, so opening while logged out leaves a later opening
    // free to load the friends.
    if (isLoadAvtFriends || !Felbo::IsLoggedIn() || !objAvtPrefabs) return;
    isLoadAvtFriends = true;
    if (!MapController::instance || !MapController::instance->levelManager) return;
    for (const auto& [id, level] : MapController::instance->levelManager->friendData) {
        const int index = (level - 1) / kLevelsPerWorld;
        if (index < 0 || index >= static_cast<int>(lstEntry.size()) || !lstEntry[index]) continue;
        MiniMapEntry& entry = *lstEntry[index];
        Object* spot = entry.ObjMap();
        if (!spot) continue;
        Object& avatar = objAvtPrefabs(*spot, id);
        if (entry.CountAvt() >= kCrowded) _valueInc = kCrowdedInc;
        // Avatars line up leftwards from the entry's first spot: at a step of 30 from x 110, the
        // first three stand at 110, 80 and 50.
        if (auto* rect = avatar.get<RectTransform>())
            rect->set_anchored_position(
                {entry.FirstPosAvt().x - _valueInc * static_cast<float>(entry.CountAvt()), entry.FirstPosAvt().y});
        avatar.set_local_scale(kAvatarScale);
        if (auto* face = avatar.get<Avatar>()) face->GetAvtTop(id);
        avatar.set_sibling_index(static_cast<int>(spot->child_count()) - entry.CountAvt());
        entry.CountAvt(entry.CountAvt() + 1);
    }
}

void FormMiniMap::SetMap() {
    auto managers = GameManagers::Instance();
    if (lstEntry.empty() || !managers) return;
    const auto& references = managers->lstMiniMapReference;
    // Sizes that differ mean the set of pictures is still incomplete, and then no entry is
    // touched.
    if (references.empty() || references.size() != managers->lstMiniMapLoaded.size()) return;
    if (VariableSystem::LevelMax() <= kLevelsBeforeDownloads || managers->MapAddressableLoad() <= kWorldsBuiltIn)
        return;
    // If 13 maps are loaded, entries 10 to 12 are updated, which are worlds 11 to 13.
    const int last = std::min(managers->MapAddressableLoad(), static_cast<int>(lstEntry.size()));
    for (int i = kWorldsBuiltIn; i < last; ++i)
        if (lstEntry[i]) lstEntry[i]->SetMap();
}

}  // namespace gb
