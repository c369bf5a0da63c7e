// Turning a bubble into a kind.
#include <string>

#include "bubble/ball.h"
#include "bubble/check_active_ball_countdown.h"
#include "bubble/check_ball_ghost.h"
#include "bubble/data_ball.h"
#include "bubble/views/ball_templates.h"
#include "level/ball_dice.h"
#include "level/mainscript.h"
#include "platform/core/bus.h"
#include "platform/core/templates.h"

namespace gb {

namespace {
// Both ends belong to the range, so the result depends on the order in which BallColor lists its
// kinds.
bool within(BallColor kind, BallColor lo, BallColor hi) {
    return kind >= lo && kind <= hi;
}

template <class T>
T& behaviour(Object& object) {
    // A bubble keeps a behaviour an earlier kind gave it; it never gets a second one.
    if (T* present = object.get<T>()) return *present;
    return object.add<T>();
}

// A missing creator object, a missing table and a missing record all end in the same out_of_range
// exception, so callers never get an empty record.
const data& record_of(BallColor color) {
    Ref<Object> creator = Object::find_with_tag("creator");
    const dataBall* table = creator ? creator->get<dataBall>() : nullptr;
    const data* record = table ? table->Find(to_int(color)) : nullptr;
    if (!record) throw std::out_of_range("no kind record for kind " + std::to_string(to_int(color)));
    return *record;
}
}  // namespace

// Can run again on a living bubble to change its kind. State left by the earlier kind is cleared
// first; if record_of then throws, the old tag and visual are still in place.
void ball::InitBall(BallColor color, std::string_view _des) {
    (void)_des;
    lstVinesBall.clear();
    isVinesExplode = false;
    isConvolveExplode = false;
    vinesTakeDamage.reset();
    targetConvolveBall.reset();

    ballData = record_of(color);
    // Chained and locked kinds take their colour from the record, so blue_chain_0 gets the
    // chain_Color of its row. Other kinds are their own colour.
    mainColor = within(color, BallColor::blue_chain_0, BallColor::pink_lock_2)
                    ? static_cast<BallColor>(ballData.chain_Color)
                    : color;
    object().set_tag(ballData.tag);

    // Detaching lowers child_count at once, so the loop ends no matter when destroy takes effect.
    // It also makes the new visual child 0, which the cannon and dragon code rely on.
    while (object().child_count() > 0) {
        Object& old = object().child(object().child_count() - 1);
        old.set_parent(nullptr, false);
        Object::destroy(old);
    }
    Object& visual = Templates::instantiate(ball_visual_name(to_int(color)), &object());
    visual.set_local_position(glm::vec3(0));
    visual.set_local_rotation(0);

    if (within(color, BallColor::ball_holo_clean1, BallColor::ball_holo_clean9)) {
        behaviour<CheckActiveBallCountdown>(object());
    } else if (within(color, BallColor::ball_ghost_blue_dark, BallColor::ball_ghost_yellow_light)) {
        // An odd kind number means lit and an even one dark, so the ghost kinds must keep
        // alternating in that way. The flag is written even when the behaviour is reused, which
        // lets a dark ghost turn into a lit one.
        behaviour<CheckBallGhost>(object()).isOn = to_int(color) % 2 == 1;
    } else if (within(color, BallColor::dice_blue, BallColor::dice_violet)) {
        behaviour<BallDice>(object());
    } else if (color == BallColor::dragon) {
        if (auto* level = mainscript::Instance.get()) level->FunctionTurnOnBlackSquare();
        Notifications::post("stopAll");
        Notifications::post("Play_dragon");
    }
    isTarget = ballData.target;
    // A plant or vine bubble takes its new overlay once the visual is in place.
    if (object().active_in_hierarchy() && within(color, BallColor::convolve_off, BallColor::convolve_on))
        start_routine(IEConvolveBallReload(0));
    if (object().active_in_hierarchy() && CheckVinesBall()) start_routine(IEVinesReload(0));
    // Listeners come last, when the record, tag, visual and target flag already belong to the new
    // kind.
    for (auto* listener : object().get_all<BallInitListener>()) listener->Init();
}

}  // namespace gb
