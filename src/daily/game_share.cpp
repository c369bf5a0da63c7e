/*
 * Builds the post from VariableSystem::linkGame and two fixed strings; has_game_link tests that
 * same link, so a caller can ask before it shares.
 */
#include "daily/game_share.h"

#include "data/variable_system.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
constexpr const char* kShareTitle = "Glintbay - Awesome game";
constexpr const char* kShareDescription = "Play with me!";
}  // namespace

LinkShare game_link_share() {
    return {.url = VariableSystem::linkGame, .title = kShareTitle, .description = kShareDescription};
}

bool has_game_link() {
    return HX_Interface::IsOpenableLink(VariableSystem::linkGame);
}

}  // namespace gb
