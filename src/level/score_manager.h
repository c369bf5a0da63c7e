#pragma once
// The level's turn bookkeeping: each shot with everything it sets off is a turn, numbered from 1. Bursting and
// caught bubbles are registered in the current turn and score their own points when they die; a finished turn pays
// a pop combo by the run of popping turns and a drop combo by the run of dropping turns. One per level scene, set
// as the live keeper when created; without one the static accessors read 0 and the setters do nothing.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "level/turn_score_data.h"
#include "platform/core/component.h"

namespace gb {

class ball;

class ScoreManager : public Component {
public:
    static constexpr int kTargetBonus = 500;
    static constexpr int kSuperPoints = 50;
    static constexpr int kMostPopMultiplier = 6;
    static constexpr int kMostDropMultiplier = 6;

    static inline Ref<ScoreManager> m_instance;
    // Callbacks for a dying bubble, kept for the scene; nothing raises or fills it: each bubble has its own event.
    std::vector<std::function<void(ball&)>> DeathEvent;
    int m_turnCount = 1;
    int m_popStreak = 0;
    int m_dropStreak = 0;
    std::map<int, TurnScoreData> m_scoreData;  // open turn records by turn number

    static ScoreManager* instance() { return m_instance.get(); }
    static int turnCount();
    static void set_turnCount(int value);
    static int popStreak();
    static void set_popStreak(int value);
    static int dropStreak();
    static void set_dropStreak(int value);
    static std::map<int, TurnScoreData>* scoreData();

    // Registers a bubble that bursts (is caught) in the current turn; it scores when its death event fires.
    static void AwardPopPoint(ball& bubble, bool issuper);
    static void AwardDropPoint(ball& bubble, bool issuper);
    void OnPopDeath(ball& bubble);
    void OnDropDeath(ball& bubble);

    // Closes the current turn (settling its combos when all its bubbles have died) and opens the next.
    static void EndTurn();
    void ScoreCombos(int turn);
    void ScorePopCombo(int turn);
    void ScoreDropCombo(int turn);
    // The first record holding the bubble as pending; -1 for none.
    int GetTurn(const ball& bubble) const;

    // "SUPER COMBO" for 1 up to "GIGA COMBO" for 4 or more; empty for 0 or less.
    static std::string GetSuperText(int streak);
    // One of "SUPER!", "NICE!", "GREAT!", "COOL", drawn uniformly.
    static std::string GetNormalText();

    bool HasTurn(int turn) const { return m_scoreData.contains(turn); }
    void AddTurn(int turn, TurnScoreData record) { m_scoreData[turn] = std::move(record); }
    TurnScoreData* TryGetTurn(int turn);
    void RemoveTurn(int turn) { m_scoreData.erase(turn); }
    // Streaks 0, score 0, turn 1 with a fresh record; nothing without a live keeper.
    static void Reset();
    void CreateBabySavedText(glm::vec3 worldPosition) { (void)worldPosition; }

protected:
    void awake() override;
    void on_destroy() override;

private:
    enum class Kind { Pop, Drop };
    void Register(ball& bubble, bool issuper, Kind kind);
    void Scored(ball& bubble, Kind kind);
    int PointsOf(const ball& bubble, Kind kind);
    void Settled(int turn, TurnScoreData& record, bool paidInSuper);
};

}  // namespace gb
