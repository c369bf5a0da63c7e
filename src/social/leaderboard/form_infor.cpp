/*
 * Sets up the player info panel once at start and then writes the coin count on every update.
 * Start requests the profile picture for a signed-in player, moves the panel on long displays and
 * reveals the shortcuts.
 */
#include "social/leaderboard/form_infor.h"

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "social/felbo.h"
#include "social/util.h"
#include "ui/screen/fix_resolution_canvas.h"

namespace gb {

void FormInfor::start() {
    if (Felbo::IsLoggedIn() && !VariableSystem::UserId().empty())
        Util::RequestPicture(VariableSystem::UserId(), [self = Ref<FormInfor>(*this)](SpriteRef sprite) {
            // The request can outlive the panel. The swap happens only in this callback, so imgAvt
            // stays as it was until an answer comes.
            if (!self || !self->imgAvtOnMap) return;
            if (self->imgAvt) self->imgAvt->object().set_active(false);
            self->imgAvtOnMap->sprite = std::move(sprite);
            self->imgAvtOnMap->object().set_active(true);
        });
    if (FixResolutionCanvas::current && FixResolutionCanvas::current->CheckLongDisplay())
        if (auto* rect = object().get<RectTransform>()) rect->set_anchored_position(posIPX);
    Shortcuts();
}

void FormInfor::Shortcuts() {
    // A highest level of 1 returns here, while 2 shows the shortcuts. They are only switched on,
    // and only from start, so reaching level 2 later does not reveal them on a panel already
    // started.
    if (VariableSystem::LevelMax() < 2) return;
    for (const Ref<Object>& shortcut : {objBarGold, objLuckyWheel, objRecruitFriend})
        if (shortcut) shortcut->set_active(true);
}

void FormInfor::update() {
    if (txtCoins) txtCoins->set_text(std::to_string(VariableSystem::Coins()));
}

}  // namespace gb
