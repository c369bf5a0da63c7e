#include "island/island_back_key.h"

#include <string>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "shop/hx_keep_objects.h"

namespace gb {

namespace {
constexpr std::string_view kCloseRole = "/close";
}  // namespace

void IslandBackKey::update() {
    if (!Input::key_down(HX_KeepObjects::kBackKey)) return;
    std::string close;
    bool can_go_back = false;
    // A popup's dim keeps the taps from what lies under it, so the crosses that can be tapped are the top popup's;
    // the last one drawn is on top.
    for (const ButtonInfo& b : Interface::buttons()) {
        if (b.name.ends_with(kCloseRole)) close = b.name;
        if (back && b.name == back->role) can_go_back = true;
    }
    if (close.empty()) {
        if (can_go_back) back->click();
        return;
    }
    for (Object* root : Scenes::active().roots())
        for (Button* button : root->get_all_in_children<Button>())
            if (button->role == close) return button->click();
}

}  // namespace gb
