/*
 * Runs the start-of-level offer of extra moves, holding the game blocked while its panel is up.
 * Enabling it draws the size of the gift, and a coin purchase or a video reward then spawns an
 * EffectMoreBall carrying that amount. Both gift paths leave through GoOutFast and GoneOut, while
 * a refusal goes through NoThanks. Both GoneOut and MoveOut set the game playing again and
 * deactivate the object.
 */
#include "level/offers/popup_more_ball.h"

#include <fmt/format.h>

#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/offers/effect_more_ball.h"
#include "net/log_manager.h"
#include "net/torvo.h"
#include "platform/anim/tween_set.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/core/templates.h"
#include "platform/system/device.h"
#include "platform/system/random.h"
#include "platform/ui/rect_transform.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
constexpr glm::vec2 kOutAt{1.5f, 1419};  // above the screen
constexpr glm::vec2 kCoinGiftAt{0, -320}, kVideoGiftAt{0, -220};
constexpr float kCoinGiftScale = 1, kVideoGiftScale = 2;

void request(GameState state) {
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(state);
}

void hide_mrec() {
    if (HX_Ads::Current) HX_Ads::Current->HideMRECs(0);
}
}  // namespace

void PopupMoreBall::on_enable() {
    // The refusal button starts hidden on each showing, and IEShowNoThank brings it in after
    // timeShowNoThank seconds.
    if (objNoThank) objNoThank->set_active(false);
    m_coinsSpent = false;
    isOut = isIn = false;
    request(GameState::Pause);
    // The upper bound is excluded, so the gift is 1, 2 or 3 moves, fixed for the whole showing.
    valueGift = Random::range(1, 4);
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
    if (tweenMoveIn && tweenMoveIn->has("Play")) tweenMoveIn->restart("Play");
    start_routine(IEShowNoThank());
}

void PopupMoreBall::on_destroy() {
    // Clears the shared reference only if it still points here, so a newer popup keeps its own.
    if (instance == this) instance.reset();
}

Routine PopupMoreBall::IEShowNoThank() {
    co_await seconds(timeShowNoThank);
    if (objNoThank) objNoThank->set_active(true);
}

void PopupMoreBall::update() {
    // Moves the Pause requested in on_enable on to BlockedGame, and puts the block back if
    // anything else changes the state while the popup is active.
    if (GamePlay::Instance && GamePlay::Instance->GameStatus() != GameState::BlockedGame)
        request(GameState::BlockedGame);
}

void PopupMoreBall::BuyBallByCoins() {
    // One purchase per showing: a second press before the panel has gone charges nothing.
    if (m_coinsSpent || VariableSystem::Coins() < kPrice) return;
    m_coinsSpent = true;
    VariableSystem::SpendCoins(kPrice);
    LogManager::LogResource(FlowTypeName(FlowType::sink), "buyballstartgame", "", "gold", kPrice,
                            VariableSystem::LevelMax());
    // The coins are already spent, so a report that fails to start is only logged and the gift
    // below is still given.
    try {
        start_routine(Torvo::IEUpdateBuyAmount(
            Device::facts().unique_id, fmt::format("buyball_startGame_at_lv{},", VariableSystem::levelCurrent)));
    } catch (const std::exception& error) {
        log::warn("The start moves report did not start: {}", error.what());
    }
    if (HX_Interface::Current) HX_Interface::Current->LogEvtString("BuyBubble_OnFirstGame_ByCoin");
    RecieveGift();
}

void PopupMoreBall::Gift(float scale, glm::vec2 at, bool writeText) {
    Ref<Object> canvas = Object::find("Canvas");
    Object& made = Templates::instantiate(objEffectBalls, canvas.get());
    made.set_local_scale(scale);
    if (auto* rect = made.get<RectTransform>()) rect->set_anchored_position(at);
    if (auto* effect = made.get<EffectMoreBall>()) {
        // The amount goes in before SetTextGift, which builds its text from it.
        effect->valueGift = valueGift;
        if (writeText) effect->SetTextGift();
    }
    made.set_active(true);
}

void PopupMoreBall::RecieveGift() {
    Gift(kCoinGiftScale, kCoinGiftAt, true);
    GoOutFast();
}

// Only asks for the ad; no moves are granted here.
void PopupMoreBall::BuyBallWatchVideo() {
    log::info("CLICK REWARD SHOW VIDEO AD 6 BuyBallWatchVideo");
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kVideoReward);
}

// Grants the same valueGift as the coin purchase; only the effect's scale and starting place
// differ.
void PopupMoreBall::RecieveGift1Ball() {
    Gift(kVideoGiftScale, kVideoGiftAt, true);
    GoOutFast();
}

void PopupMoreBall::GoOutFast() {
    // Stays set until GoneOut, so a second call during the slide starts no second tween.
    if (isOutFast) return;
    isOutFast = true;
    // Stops a refusal's move-out that may already be running, so that it does not compete with the
    // slide below.
    if (tweenMoveOut) tweenMoveOut->kill("Play");
    hide_mrec();
    // Without a panel to slide there is nothing to wait for: the offer leaves at once, not leaving the level blocked.
    if (!objPopup) {
        GoneOut();
        return;
    }
    auto* rect = objPopup->get<RectTransform>();
    const glm::vec2 from = rect ? rect->anchored_position() : glm::vec2(0);
    tween::value(*objPopup, from, kOutAt, kOutFastSeconds,
                 [panel = objPopup](glm::vec2 at) {
                     if (panel)
                         if (auto* r = panel->get<RectTransform>()) r->set_anchored_position(at);
                 },
                 {.ease = Ease::Linear})
        .on_complete([self = Ref<PopupMoreBall>(*this)] {
            if (self) self->GoneOut();
        });
}

void PopupMoreBall::GoneOut() {
    // The object must go inactive along with this request: while active, update would put
    // BlockedGame back.
    request(GameState::Playing);
    isOutFast = false;
    object().set_active(false);
}

void PopupMoreBall::NoThanks() {
    if (tweenMoveOut && tweenMoveOut->has("Play"))
        tweenMoveOut->restart("Play");
    else
        MoveOut();
}

// Unlike GoneOut, this also posts play_bottom_effect and hides the ad itself, since GoOutFast has
// not run on this path.
void PopupMoreBall::MoveOut() {
    isOut = true;
    hide_mrec();
    request(GameState::Playing);
    Notifications::post("play_bottom_effect");
    object().set_active(false);
}

}  // namespace gb
