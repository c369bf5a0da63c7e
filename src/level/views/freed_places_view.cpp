#include "level/views/freed_places_view.h"

#include <string>

#include "level/game_play.h"
#include "level/smooth_move_target.h"
#include "platform/core/object.h"

namespace gb {

namespace {

struct Keepout {
    glm::vec2 min, max;
    bool holds(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};
// The crate with the third bubble, the next bubble, the cannon with its moves badge, Jack, and the booster bar.
constexpr Keepout kKeepouts[] = {
    {{-2.55f, -4.95f}, {-1.25f, -3.6f}}, {{-1.5f, -4.55f}, {-0.75f, -3.3f}}, {{-0.75f, -6.5f}, {0.75f, -3.6f}},
    {{0.75f, -6.5f}, {2.35f, -3.6f}},    {{-1.65f, -6.5f}, {1.65f, -5.45f}},
};
constexpr float kRowsFrom = -4.3f, kRowStep = -0.42f;
constexpr int kRows = 5;
constexpr float kColumnsFrom = -3.4f, kColumnsTo = 3.45f, kColumnStep = 0.4f;

bool free_spot(glm::vec2 p) {
    for (const Keepout& box : kKeepouts)
        if (box.holds(p)) return false;
    return true;
}

}  // namespace

std::vector<glm::vec2> freed_places() {
    std::vector<glm::vec2> places;
    for (int row = 0; row < kRows; ++row) {
        // Every other row sits half a place over, so that the kittens behind peek out between those in front.
        const float shift = row % 2 == 0 ? 0 : kColumnStep / 2;
        const float y = kRowsFrom + kRowStep * static_cast<float>(row);
        // Counted in whole steps, so that no rounding adds up along the row.
        const int columns = static_cast<int>((kColumnsTo - kColumnsFrom - shift) / kColumnStep) + 1;
        for (int column = 0; column < columns; ++column) {
            const glm::vec2 at{kColumnsFrom + shift + kColumnStep * static_cast<float>(column), y};
            if (free_spot(at)) places.push_back(at);
        }
    }
    if (places.size() > SmoothMove_target::kPlaces) places.resize(SmoothMove_target::kPlaces);
    return places;
}

void build_freed_places(GamePlay& play) {
    Object& spots = Object::create("TargetPositions");
    int index = 0;
    for (glm::vec2 at : freed_places()) {
        Object& spot = Object::create("Pos" + std::to_string(index++), &spots);
        spot.set_position(at);
    }
    play.transTargetPos = spots;
    play.transBabyGr = Object::create("BabyGroup");
}

}  // namespace gb
