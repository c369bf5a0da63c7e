#include "shop/hx_keep_objects.h"

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"

namespace gb {

void HX_KeepObjects::awake() {
    object().keep();
}

void HX_KeepObjects::update() {
    if (!Input::key_down(kBackKey) || Scenes::active().name() != kMenuScene) return;
    log::debug("thoat");  // a developer's trace, below the log's usual level
    if (quitApplication) quitApplication();
}

}  // namespace gb
