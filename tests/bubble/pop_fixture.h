#pragma once
// The board fixture with what a pop and a fall reach: the score keeper, the top edge marker, the two catch
// triggers, and helpers that read the board once a turn has settled.

#include <vector>

#include <glm/geometric.hpp>

#include "board_fixture.h"
#include "level/score_manager.h"
#include "platform/scene.h"

namespace gb {

class PopFixture : public BoardFixture {
public:
    static constexpr int kCatch = 11;
    ScoreManager* score = nullptr;

    PopFixture() {
        score = &state->object().add<ScoreManager>();
        Object& top = Object::create("TopEdge");
        top.set_position(glm::vec2(0, 5.75f));
        level->TopBorder = top;
        level->creatBall = creator;
        trigger("Obstacles", {0, -5.25f}, {7.2f, 0.5f});
        trigger("cache_check", {0, -7.5f}, {7.2f, 1});
        LevelData::Value_Item = {10, 10, 10, 10};
        level->itemfree = {};
        level->set_ComboCount(0);
    }

    static void trigger(const char* tag, glm::vec2 at, glm::vec2 size) {
        Object& o = Object::create(tag);
        o.set_tag(tag);
        o.set_layer(kCatch);
        o.set_position(at);
        auto& box = o.add<BoxCollider>();
        box.set_size(size);
        box.set_trigger(true);
    }

    // Places bubbles, lets physics see them and links the neighbours, as the builder leaves a board.
    void settle_board() {
        app.step();
        level->connectNearBallsGlobal();
    }

    static std::vector<ball*> on_board() {
        std::vector<ball*> out;
        for (Object* root : Scenes::active().roots())
            for (ball* b : root->get_all_in_children<ball>(true))
                if (b->object().layer() == kBall && !b->object().destroying()) out.push_back(b);
        return out;
    }

    static bool alive(const Ref<ball>& b) { return b && !b->object().destroying(); }
};

}  // namespace gb
