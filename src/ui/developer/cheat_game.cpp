/*
 * Counts taps to a limit; the one that reaches it sets the shared developer flag, then opens or
 * shows the linked object.
 */
#include "ui/developer/cheat_game.h"

#include "data/variable_system.h"
#include "platform/core/object.h"
#include "ui/forms/form_base.h"

namespace gb {

void CheatGame::OnTap() {
    if (Count >= kTaps) return;
    if (++Count < kTaps) return;
    VariableSystem::devMode = true;
    if (!objHack) return;
    if (FormBase* form = objHack->get<FormBase>())
        form->Open();
    else
        objHack->set_active(true);
}

}  // namespace gb
