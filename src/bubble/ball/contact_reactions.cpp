// What a bubble at rest does to the special bubbles it touches.
#include <array>
#include <string_view>
#include <vector>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/physics/physics.h"

namespace gb {

namespace {
constexpr float kReach = 0.4f;
constexpr float kItemDelay = 0.3f;

// A board item a bubble comes to rest against goes off, each with the blast of its kind.
struct ItemRow {
    std::string_view tag;
    void (ball::*blast)();
};
const std::array<ItemRow, 4> kBoardItems = {{{"item_tree", static_cast<void (ball::*)()>(&ball::DestroyColumn)},
                                             {"item_water", &ball::DestroyRow},
                                             {"item_fire", static_cast<void (ball::*)()>(&ball::DestroyAround)},
                                             {"item_sun", &ball::DestroyAroundsun}}};

const ItemRow* board_item(std::string_view tag) {
    for (const ItemRow& row : kBoardItems)
        if (row.tag == tag) return &row;
    return nullptr;
}
}  // namespace

void ball::checkNearestBallsItems() {
    isHitMalBall = false;
    auto* level = mainscript::Instance.get();
    // A bubble answers with its box and its circle: each reacts once, so an item does not go off twice.
    std::vector<Ref<Object>> seen;
    for (const Ref<Collider>& c : Physics::overlap_circle_all(object().position(), kReach, ball_rules::ball_mask())) {
        if (!c || findInArray(seen, &c->object())) continue;
        Object& other = c->object();
        seen.emplace_back(&other);
        ball* near = other.get<ball>();
        if (!near) continue;
        const std::string& tag = other.tag();
        if (tag == "holo_clean") {
            near->DestroySingle(false);
            DestroySingle(false);
        } else if (const ItemRow* item = board_item(tag)) {
            if (auto* play = GamePlay::Instance.get()) play->isSuper = true;
            if (level) level->listBallActived.emplace_back(near);
            near->after(kItemDelay, item->blast);
        } else if (tag == "cloud") {
            near->DestroySingle(true);
        } else if (tag == "dark_cloud") {
            near->DestroySingle(false);
            log::debug("===========> 2-------");
            if (level) level->DestroyAloneBall(0, true);
        } else if (tag == "ball_mal_on") {
            DestroyOneBall(true);
        } else if (tag == "mal") {
            isHitMalBall = true;
            if (level && level->nextShoot) DestroyOneBall(true);
        } else if (tag == "bubble") {
            near->checkNearestColor(false);
            DestroySingle(false);
            return;
        } else if (tag == "convolve") {
            near->ConvolveExplode(*this);
        } else if (tag == "die") {
            near->checkNearestColor(false);
            return;
        }
    }
}

}  // namespace gb
