/*
 * Copies mainscript's yellowBall into multi_ball and shows or hides both side lines to match; Grid
 * calls InitialShoot again after setting that flag.
 */
#include "level/how_to_draw_line.h"

#include "level/draw_line.h"
#include "level/mainscript.h"

namespace gb {

void HowToDrawLine::awake() {
    Instance = this;
}

void HowToDrawLine::start() {
    InitialShoot();
}

void HowToDrawLine::on_destroy() {
    if (Instance == this) Instance.reset();
}

void HowToDrawLine::InitialShoot() {
    multi_ball = mainscript::Instance && mainscript::Instance->yellowBall;
    for (Ref<DrawLine>& side : twoDrawLines)
        if (side) side->object().set_active(multi_ball);
}

}  // namespace gb
