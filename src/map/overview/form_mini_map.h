#pragma once
// The world overview: every world of ten levels as an entry with its stars, a flag on each reached world and a
// lock on the others, a boat on the player's world and friends standing in theirs. It opens and closes through a
// black cover; choosing a reached world scrolls the level map there and closes the overview.

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class Image;
class MiniMapEntry;
class RectTransform;

class FormMiniMap : public FormBase {
public:
    static constexpr float kOpenFade = 0.8f;
    static constexpr float kCloseFade = 0.95f;
    static constexpr glm::vec2 kBoatSpot{-150, -69};

    Ref<Image> imgBlack;
    Ref<RectTransform> rechBoat;
    Ref<RectTransform> recGrid;      // the level map's content
    Ref<RectTransform> miniMapGrid;  // the overview's content
    Ref<Object> popup;
    std::vector<Ref<MiniMapEntry>> lstEntry;  // entry i is world i + 1
    bool isLoadAvtFriends = false;
    // Makes one friend's avatar under an entry's avatar spot.
    std::function<Object&(Object& spot, std::string_view id)> objAvtPrefabs;
    float _valueInc = 30;
    float posYStart = 0;
    bool firstOpen = true;
    int worldIndex = 0;

    void Open() override;
    void Close() override;
    virtual void SetMap();
    // A world entry's button; indexWorld is 1-based.
    void LoadWorld(int indexWorld);
    void CloseMinimap();
    void LoadEntryMap();
    void LoadAvtFriends();

protected:
    void on_enable() override;

private:
    Routine IEOpen();
    Routine IEClose();
    Routine IEFadeBlack(float from, float to, float seconds);

    RoutineHandle m_show;
};

}  // namespace gb
