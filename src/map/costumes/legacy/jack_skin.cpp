/*
 * SetJackSkin picks the skin by VariableSystem::IsNoel; a skin left without a name is skipped, so
 * the hero keeps what he wears.
 */
#include "map/costumes/legacy/jack_skin.h"

#include "data/variable_system.h"

namespace gb {

void JackSkin::SetJackSkin() {
    if (VariableSystem::IsNoel())
        SetNoelSkin();
    else
        SetNormalSkin();
}

void JackSkin::SetNormalSkin() {
    if (!normalSkin.empty()) SetSkin(normalSkin);
}

void JackSkin::SetNoelSkin() {
    if (!noelSkin.empty()) SetSkin(noelSkin);
}

}  // namespace gb
