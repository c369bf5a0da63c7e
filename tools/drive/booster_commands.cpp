// Boosters used in the running level as the booster bar uses them: from the stock, with the flags the bar sets.

#include "bubble/ball.h"
#include "data/boost_type.h"
#include "data/init_script.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/prefs/prefs.h"
#include "scenes/game.h"

namespace gb::drive {

namespace {
// The names accepted are the BoostTypeName of these entries; a type left out ends in the error
// below, even though BoostType has it.
constexpr BoostType kBarBoosters[] = {BoostType::TenBallsBoost, BoostType::ThreeBallShow, BoostType::ShowMoreWay,
                                      BoostType::LockDevil,     BoostType::LockDead,      BoostType::RainBow,
                                      BoostType::Dragon,        BoostType::LocksubHolo};

// Replies with what the level shows one frame after the spend: its state, the tag in the cannon's
// slot (empty text for an empty slot) and the count stored in Prefs under the booster's own name.
nlohmann::json booster(Driver& driver, const Arguments& args) {
    if (args.size() < 1) throw CommandError("booster wants a booster's name, as \"RainBow\"");
    mainscript* main = mainscript::Instance.get();
    if (!main || !InitScript::Instance) throw CommandError("no level is running");
    const std::string& name = args.text(0);
    for (BoostType type : kBarBoosters) {
        if (BoostTypeName(type) != name) continue;
        // The order matters: the dragon flag is up before SpendBoost runs, while boosterBreak
        // below is set only after it.
        if (type == BoostType::Dragon) main->isUsingDragonball = true;
        InitScript::Instance->SpendBoost(type);
        if (type == BoostType::ThreeBallShow) main->boosterBreak = true;
        // The slot is read after this frame, so the reply shows the bubble it holds then.
        driver.step();
        const Grid* slot = main->boxCatapult ? main->boxCatapult->get<Grid>() : nullptr;
        return {{"state", game::level_state()},
                {"loaded", slot && slot->busy ? slot->busy->tag() : std::string()},
                {"stock", Prefs::get_int(BoostTypeName(type))}};
    }
    throw CommandError("no bar booster is named " + name);
}
}  // namespace

void install_booster_commands() {
    Driver::add_command("booster", booster);
}

}  // namespace gb::drive
