#pragma once
// The level's score keeper: the bubbles a turn pops and drops, each scored when its death event fires.

#include <memory>
#include <vector>

#include "bubble/ball.h"
#include "platform/core/component.h"

namespace gb {

class ScoreManager : public Component {
public:
    // TODO: the level-play branch fills this in (points, combos, the turn's record).
    static inline Ref<ScoreManager> Instance;
    std::vector<Ref<ball>> popped, dropped;  // the current turn's
    int popScored = 0, dropScored = 0;       // death events heard
    int turns = 0;
    int streak = 0;
    bool super = false;

    static void AwardPopPoint(ball& poppedBall, bool issuper) {
        if (auto* s = Instance.get()) s->award(poppedBall, issuper, s->popped, s->popScored);
    }
    static void AwardDropPoint(ball& droppedBall, bool issuper) {
        if (auto* s = Instance.get()) s->award(droppedBall, issuper, s->dropped, s->dropScored);
    }
    static void EndTurn() {
        if (auto* s = Instance.get()) ++s->turns, s->popped.clear(), s->dropped.clear();
    }
    static void set_popStreak(int value) {
        if (auto* s = Instance.get()) s->streak = value;
    }

private:
    void award(ball& b, bool issuper, std::vector<Ref<ball>>& list, int& heard) {
        super = issuper;
        auto handler = std::make_shared<int>(0);
        *handler = b.add_DeathEvent([&heard, handler](ball& dead) {
            ++heard;
            dead.remove_DeathEvent(*handler);
        });
        list.emplace_back(&b);
    }
};

}  // namespace gb
