// What the level does once the Telescope or Super Swap is applied, the catapult glow of a rainbow or Poseidon
// booster, the dark square of a new Poseidon bubble and the hold of the level for Poseidon's act.
#include "boosters/bottombar.h"
#include "data/boost_type.h"
#include "data/variable_system.h"
#include "level/box_animation.h"
#include "level/draw_line.h"
#include "level/game_play.h"
#include "level/how_to_draw_line.h"
#include "level/mainscript.h"
#include "level/spend_pack_offer.h"
#include "level/square_script.h"
#include "platform/core/bus.h"

namespace gb {

namespace {
constexpr int kTelescopeTutorialLevel = 13;
constexpr int kSuperSwapTutorialLevel = 14;
constexpr float kSquareSeconds = 4.0f;

// With no GamePlay the answer is Playing, so a test for Win fails and the caller goes on; callers
// that then use the pointer must test it themselves.
GameState state() {
    return GamePlay::Instance ? GamePlay::Instance->GameStatus() : GameState::Playing;
}

void mark_bar(BoostType type) {
    const auto* play = GamePlay::Instance.get();
    if (auto* bar = play ? play->bottombarScr.get() : nullptr)
        bar->ActiveEffectUseBooster(static_cast<int>(type), true);
}

// The lines shown now glow, and the loaded slot's line reaches further.
void lengthen_aim(const Ref<Object>& catapult) {
    if (const auto* play = GamePlay::Instance.get())
        for (const Ref<DrawLine>& line : play->drawLines)
            if (line && line->object().active_in_hierarchy()) line->OpenEffect();
    DrawLine* loaded = catapult ? catapult->get_in_children<DrawLine>(true) : nullptr;
    // The catapult's own line comes first. The HowToDrawLine one stands in when there is no
    // catapult or it holds no line, so at most one line is lengthened.
    if (!loaded && HowToDrawLine::Instance) loaded = HowToDrawLine::Instance->drawLine.get();
    if (loaded) loaded->ShowMoreWay();
}
}  // namespace

void mainscript::showmoreway() {
    Notifications::post("Play_ParticleMoreWay");
    // Level 13 gives the full effect but does not count towards the spend pack.
    if (VariableSystem::levelCurrent != kTelescopeTutorialLevel) CountSpendPackUse(SpendPack::Telescope);
    lengthen_aim(boxCatapult);
    mark_bar(BoostType::ShowMoreWay);
}

// Lengthens the aim without the notification, the pack count or the bar mark of showmoreway, and
// leaves level 13 alone.
void mainscript::ShowMoreWayLevel1To15() {
    if (VariableSystem::levelCurrent == kTelescopeTutorialLevel) return;
    lengthen_aim(boxCatapult);
}

void mainscript::showThreeball() {
    Notifications::post("Play_BoxBall");
    // A swap on level 14, or one applied once the level is won, is not counted; the crate still
    // breaks open.
    if (VariableSystem::levelCurrent != kSuperSwapTutorialLevel && state() != GameState::Win)
        CountSpendPackUse(SpendPack::SuperSwap);
    mark_bar(BoostType::ThreeBallShow);
    if (Box_animation) {
        // The member Box_animation hides the class of the same name here, so the type needs its
        // gb:: prefix.
        if (auto* crate = Box_animation->get<gb::Box_animation>()) crate->StartBreak();
    }
}

void mainscript::EnableEffectCatapult() {
    if (Effect_catapult) Effect_catapult->set_active(true);
}

void mainscript::FunctionTurnOnBlackSquare() {
    // Stopping the earlier run restarts the wait. With calls at 0 s and 3 s the square goes at 7
    // s; without the stop the first run would disable it at 4 s.
    m_blackSquare.stop();
    m_blackSquare = start_routine(TurnOnBlackSquare());
}

Routine mainscript::TurnOnBlackSquare() {
    if (!square) co_return;
    square->set_active(true);
    co_await seconds(kSquareSeconds);
    // The square is tested again because it may have gone during the wait.
    if (square)
        if (auto* overlay = square->get<SquareScript>()) overlay->Disable();
}

void mainscript::Dragon(glm::vec3 pos) {
    (void)pos;
    // WaitForItem holds the level until EnableAfterDragon runs kPoseidonHold later; the position
    // plays no part.
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(GameState::WaitForItem);
    after(kPoseidonHold, &mainscript::EnableAfterDragon);
}

void mainscript::EnableAfterDragon() {
    // A level won during the hold keeps its Win state instead of going back to Playing.
    if (GamePlay::Instance && state() != GameState::Win) GamePlay::Instance->set_GameStatus(GameState::Playing);
}

}  // namespace gb
