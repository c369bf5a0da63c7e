#include "scenes/menu_scene.h"

#include "map/views/menu_view.h"
#include "net/views/service_objects.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycaster.h"

namespace gb {

void add_menu_scene() {
    Scenes::add("menuNew", [](Scene&) {
        Object& eye = Object::create("Main Camera");
        eye.set_tag("MainCamera");
        eye.add<Camera>();
        Object& canvas = Object::create("Canvas");
        canvas.add<Canvas>();
        canvas.add<Raycaster>();
        menu_view(canvas);
        add_analytics_profile();
    });
}

}  // namespace gb
