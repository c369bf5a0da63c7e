#pragma once
// A hand-laid board with the score keeper, the score texts and a top bar that remembers its stars: the bubble
// fixture plus what the score, the next colours and the drop pass read.

#include <vector>

#include "bubble/board_fixture.h"
#include "level/level_data.h"
#include "level/score_manager.h"
#include "level/ui_top_bar.h"
#include "platform/ui/text.h"

namespace gb {

struct StarsSeen : UITopBar {
    std::vector<int> shown;
    void SetStar(int numberStar) override { shown.push_back(numberStar); }
};

class ScoreFixture : public BoardFixture {
public:
    ScoreManager* keeper = nullptr;
    StarsSeen* bar = nullptr;
    Text* scoreText = nullptr;
    Text* targetText = nullptr;

    ScoreFixture() {
        Object& controller = level->object();
        keeper = &controller.add<ScoreManager>();
        bar = &controller.add<StarsSeen>();
        level->UITopBar = *bar;
        scoreText = &Object::create("score").add<Text>();
        targetText = &Object::create("targets").add<Text>();
        level->txtScoreTopbar = *scoreText;
        level->txtTargetTopbar = *targetText;
        level->Balls = *board;
        creator->Bubbles = *board;
        // The board's top, from which bubbles hang.
        Object& top = Object::create("TopEdge");
        top.set_position(glm::vec2(0, 5.75f));
        level->TopBorder = top;
        make_cells(8);
        LevelData::star1(1000);
        LevelData::star2(2000);
        LevelData::star3(3000);
        app.step();
    }
    ~ScoreFixture() override { ScoreManager::m_instance.reset(); }

    // A turn as the bubble code plays it: the group bursts, each bubble dies, the turn ends.
    void pop_turn(const std::vector<ball*>& group, bool super = false) {
        state->isSuper = super;
        for (ball* b : group) ScoreManager::AwardPopPoint(*b, super);
        for (ball* b : group) b->DispatchDeath();
        ScoreManager::EndTurn();
        state->isSuper = false;
    }
    // A turn that pops nothing, outside a super turn.
    void miss_turn() { ScoreManager::set_popStreak(0); }

    std::vector<ball*> bubbles(int count, BallColor kind = BallColor::blue) {
        std::vector<ball*> made;
        for (int i = 0; i < count; ++i) made.push_back(&place(0, i, kind));
        return made;
    }
};

}  // namespace gb
