#pragma once
// The two reveals of a world on the level map. The new-world reveal (8.8 s) runs when the highest level first
// reaches a world above the first: the boss appears, the map scrolls up, he hops over the ten buttons as each pops
// into place, runs into his lair, and the map controller's late arrival step follows. The first-launch reveal is
// the story's shorter run over world 1 with the story's own boss. Boss points are in the map content's space
// (canvas units from its bottom centre); level buttons and lairs are placed in their world's section.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class BossMoveOnMap;
class ButtonLevel;
class LevelManager;

class NewWorldReveal : public Component {
public:
    static constexpr float kBossEntrance = 3;
    static constexpr float kScrollSeconds = 2;
    static constexpr float kAfterScroll = 0.5f;
    static constexpr float kStep = 0.3f;  // a hop, a button's pop
    static constexpr float kPopHeight = 120;
    static constexpr float kBeforeLair = 1;
    static constexpr float kBeforeArrival = 0.7f;
    static constexpr glm::vec2 kNoLair{-500, 500};

    Ref<LevelManager> levelManager;
    Ref<BossMoveOnMap> boss;

    // Hooked to the level map's start of a reveal.
    void ShowLevelNewMap();
    // Called by the story when its boss starts to walk; storyBoss is the story's own.
    void ShowLevelTutorial(BossMoveOnMap& storyBoss);

    // Where the boss stands at a button of a world or at the world's lair.
    glm::vec3 ButtonPoint(const ButtonLevel& button) const;
    glm::vec3 LairPoint(int world) const;

private:
    Routine IEShowLevel();
    Routine IEShowLevelTutorial(Ref<BossMoveOnMap> storyBoss);
    void HideUntilPopped(const std::vector<Ref<ButtonLevel>>& buttons);
    void PopIn(ButtonLevel& button, float seconds);
    void StandOnHighestLevel();
    glm::vec2 SectionCentre(int world) const;
};

}  // namespace gb
