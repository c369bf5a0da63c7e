#pragma once
// The map scene's controller.

#include <string_view>

#include "data/boost_type.h"
#include "island/ui_your_island_load_data.h"
#include "platform/base/ordered_map.h"
#include "platform/core/component.h"

namespace gb {

class FormMission;
class FormPopupBuyLives;
class FormPopupPlay;
class MapLevelData;
class PopupBuyLivesDone;
class UIPlayerVersusPlayer;
class UIRequestRaceTournament;
class UIYourIsland;

class MapController : public Component {
public:
    // The map scene's controller, registered by the first one created; empty in every other scene.
    // TODO: the map branch fills this in.
    static inline Ref<MapController> instance;
    // The island download popup of the map; may be unset.
    Ref<UIYourIslandLoadData> uiYourIslandLoadData;
    // The full-screen loading cover; may be unset. Shown, it covers the screen until the next scene is shown.
    // TODO: the map branch fills this in.
    Ref<Object> objLoading;
    // The missions and achievements screen of the map; may be unset.
    // TODO: the map branch fills this in.
    Ref<FormMission> formMission;

    // Screens of the map scene; any may be unset.
    // TODO: the map branch fills these in.
    Ref<MapLevelData> mapLevelData;
    Ref<FormPopupPlay> formPopupPlay;
    Ref<FormPopupBuyLives> formPopupBuyLives;
    Ref<PopupBuyLivesDone> popupBuyLivesDone;
    Ref<gb::UIRequestRaceTournament> UIRequestRaceTournament;
    Ref<UIPlayerVersusPlayer> UIPVP;
    Ref<UIYourIsland> uiYourIsland;
    // The free start booster granted for a video on this map visit.
    BoostType BoosterFree = BoostType::None;

    // Whether the level about to be played begins a race tournament.
    // TODO: the map branch fills this in.
    bool CheckBeginLevelRaceTournament() const { return false; }
    // The loading cover, then the level scene after `delay` seconds.
    // TODO: the map branch fills this in.
    void LoadAsyncGamePlay(float delay) { (void)delay; }
    // The map's booster shop and booster-information screens; nothing when unset.
    // TODO: the map branch fills these in.
    void ActiveUIBoosterShop(bool state, BoostType type, int coinBuy) { (void)state, (void)type, (void)coinBuy; }
    void ActiveUIBoosterInformation(bool state, const OrderedMap<BoostType, bool>& boosters) {
        (void)state, (void)boosters;
    }
};

}  // namespace gb
