#pragma once
// The level map: 1210 level buttons in worlds of ten, each world a section of sizeMap canvas units stacked from the
// bottom. A world's buttons are built when it first comes into view or when one of them is asked for (Button,
// BuildWorld), and then kept; until then its entries of lstLevel are empty. The player's avatar on the highest level,
// friends' avatars on theirs, the partner cages, the boss in the current world's lair, the race flag and a cloud over
// the next world. recY is the scrolled content: its height and anchored position (negative, world 1 at the bottom) move
// the view.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "map/world_data.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class Avatar;
class ButtonLevel;
class PartnerAnimationInMap;
class RectTransform;

struct Partner {
    Ref<Object> Target;  // where the cage stands
    Ref<Object> Icon;    // the caged partner
    Ref<Object> IconOpen;
    Ref<Object> EffectFirstOpen;
    Ref<PartnerAnimationInMap> Animation;  // on the caged icon: his caged and freed loops
    Ref<Object> CageBefore, CageAfter, CageBG;
};

class LevelManager : public Component {
public:
    static constexpr float kSizeMap = 1398;
    static constexpr float kContentMargin = 500;
    static constexpr glm::vec2 kAvatarBob{0, -14};  // how far the marker bobs down from its spot
    static constexpr glm::vec2 kFlagSpot{4, 40};

    std::vector<Ref<ButtonLevel>> lstLevel;  // index = level - 1; empty while its world is not built
    std::vector<Ref<ButtonLevel>> lstLevelInmap;
    Ref<Object> effSelectLevel;
    Ref<RectTransform> avt, recY, recBoss, recUiCloud, raceTournamentFlag;
    Ref<gb::Avatar> Avatar;                       // the player's profile picture on the avatar
    std::vector<glm::vec2> arrBossPositionOnMap;  // index = world - 1
    std::vector<Ref<RectTransform>> reclstMaps;   // index = world - 1
    // Builds a world's level buttons into its section and puts them in lstLevel; the view supplies it.
    std::function<void(int world)> buildWorld;
    // Makes a friend's avatar on a level button; the view supplies it.
    std::function<Object&(Object& button, std::string_view id)> friendTemplate;
    std::vector<Partner> Partners;
    float TimeDelayFirstOpenCage = 2;
    float sizeMap = kSizeMap;
    int worldIndex = 1;
    bool isShowingLevel = false;
    std::map<std::string, int> friendData;
    std::map<int, WorldData> worldsData;
    WorldData* worldCurrent = nullptr;

    // The world the map opens on: the highest level's, or, while that world's reveal is still to come, the one
    // before it, where the reveal starts.
    static int OpeningWorld();
    // The content's anchored position that shows a world: its section's foot at the foot of the view, so that on
    // every screen shape its buttons, their stars and the marker on its top level stand clear of the map's bars.
    static float WorldViewY(int world);

    virtual void StartLevel();
    virtual void UpLevelFlagRaceTournament();
    virtual void FirstOpenCage(int cage);
    virtual void OpenCage();
    virtual void OpenCage(int cage, bool firstOpen);
    virtual bool CheckShowLevelNewMap();
    virtual void ShowLevelNewMap();
    void LoadLevel();
    // Builds the world's buttons, if they are not yet, and gives them the looks that the map has set so far.
    void BuildWorld(int world);
    // The level's button (index = level - 1), its world built first; null outside the map.
    ButtonLevel* Button(int index);
    void ShowLevelNormal();
    void ShowLevel(bool includeCurrent);
    // The story's reveal of the first world, run by the map's reveal with the story's own boss.
    void ShowLevelTutorial();
    void SetAvtCurrentInMap(int index);
    void MovingAtv(glm::vec2 target, float seconds);
    void CreateWorldData();
    WorldData CreateWorld(int world);
    void CreateBoss(int world);
    void CreateAvtFriend();
    void StartGetInforFromServer();
    // The friends' levels from the game server; a reply that does not parse, or whose "records" is not a list, is
    // ignored.
    void CallBackGetInforFriends(std::string_view reply);
    void CreateAvt(std::string_view id, int level);
    void SetRaceTournamentFlagOnMap();
    void MoveMapScrollRect(glm::vec2 position, float seconds);
    bool CheckLevelShowedFirst() const;
    void SetLevelCurrentInMap(int index);
    glm::vec2 GetPosBossInWorldMap(int world) const;
    static glm::vec2 GetOffsetPositionIconPartner(int cage);
    const std::vector<Ref<ButtonLevel>>& LstLevelInmap() const { return lstLevelInmap; }
    bool IsShowingLevel() const { return isShowingLevel; }

    // The reveal of a new world; the reveal's view supplies it.
    std::function<void()> startReveal;

private:
    Routine IEWalk();
    Routine IEAfterWalk();
    Routine IEOpenCageLater(int cage);
    void ShutCages();
    void PlaceFlag(int flagLevel);
    void LoadButton(ButtonLevel& button, int index) const;
    void ShowWorld(WorldData& world);
    std::vector<Ref<ButtonLevel>> WorldButtons(int world) const;

    std::vector<bool> m_built;  // index = world - 1
    bool m_loaded = false;      // LoadLevel has set the buttons built so far
    int m_shownBelow = 0;       // the worlds before this one show their buttons
};

}  // namespace gb
