#pragma once
// A bubble on the board, in the shooter or in the air.

#include <array>
#include <string_view>

#include "bubble/ball_color.h"
#include "bubble/data.h"
#include "bubble/data_ball.h"
#include "data/boost_type.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"

namespace gb {

class ball : public Component {
public:
    // TODO: the bubble branch fills these in.
    BallColor mainColor = BallColor::random;
    data ballData;
    Ref<Object> mesh;  // the board cell holding the bubble
    bool notSorting = false;
    bool destroyed = false;
    bool isActiveCountdown = false;
    bool isActiveConvolve = false;
    std::array<bool, 4> arrayBoost{};
    Ref<Rigidbody> rigid2D;

    bool Destroyed() const { return destroyed; }

    // Turns the loaded bubble into a partner item, rainbow or dragon bubble.
    // TODO: the bubble branch fills this in.
    void SetBoost(BoostType boostType) { (void)boostType; }

    // Gives the bubble kind `color`: its record from the kind table on the "creator" object, its tag and its look.
    // TODO: the bubble branch fills this in; until then the look is the kind's picture.
    void InitBall(BallColor color, std::string_view reason) {
        (void)reason;
        const Ref<Object> creator = Object::find_with_tag("creator");
        const auto* table = creator ? creator->get<dataBall>() : nullptr;
        const auto index = static_cast<size_t>(color) - 1;
        if (table && index < table->databall.size()) ballData = table->databall[index];
        const int kind = static_cast<int>(color);
        mainColor = kind >= 29 && kind <= 64 ? static_cast<BallColor>(ballData.chain_Color) : color;
        object().set_tag(ballData.tag);
        while (object().child_count() > 0) {
            Object& old = object().child(0);
            old.set_parent(nullptr);
            Object::destroy(old);
        }
        Object& look = Object::create("look", &object());
        look.set_local_scale(kLookScale);
        look.add<SpriteRenderer>(Sprites::get("bubbles/" + ballData.Name));
    }

    // Sets the four item flags of a split shot's side bubble.
    // TODO: the bubble branch fills this in.
    void SetYellowBoost(std::array<bool, 4> flags) { arrayBoost = flags; }

    // Fits the bubble's box collider to its cell.
    // TODO: the bubble branch fills this in.
    void SetupCollider() {}

private:
    static constexpr float kLookScale = 0.6f / 0.64f;  // 64-pixel pictures drawn 0.6 wide
};

}  // namespace gb
