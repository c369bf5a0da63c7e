/*
 * Grants, applies and charges for boosters, with the saved preferences as the source of truth. A
 * purchase pays first, then grants, reports, refreshes the cached counts and plays a sound. A
 * spend applies its effect first and takes one from the stock afterwards, so a swap refund and the
 * deduction end up in the same flush. The level, play screen and sound hub are looked up at each
 * use, and steps that need a missing one are skipped.
 */
#include "data/init_script.h"

#include <algorithm>
#include <array>

#include "boosters/bottombar.h"
#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "net/log_manager.h"
#include "net/torvo.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
// Upper bound applied when one is spent: a saved 1200 becomes 1000 after one use. Adding to the
// stock does not apply it.
constexpr int kMostStock = 1000;
constexpr int kPoseidonTutorialLevel = 22;
// Partner items are recognised by enum order, so a BoostType value inserted at or below this one
// is treated as a partner gauge in purchases and event names.
constexpr int kLastPartnerItem = static_cast<int>(BoostType::YellowBallBoost);

// The name is a view, so it must point at text that outlives the table, as the literals do.
struct BarNotification {
    BoostType type;
    std::string_view name;
};
// The number is the booster's slot on the bar.
constexpr std::array<BarNotification, 7> kBarNotifications = {{
    {BoostType::RainBow, "Play_Booster0"},
    {BoostType::Dragon, "Play_Booster1"},
    {BoostType::ShowMoreWay, "Play_Booster2"},
    {BoostType::LockDevil, "Play_Booster3"},
    {BoostType::LockDead, "Play_Booster4"},
    {BoostType::ThreeBallShow, "Play_Booster5"},
    {BoostType::LocksubHolo, "Play_Booster6"},
}};

bool is_partner_item(BoostType type) {
    return static_cast<int>(type) <= kLastPartnerItem;
}

// Where the bar shows a booster as unlimited, using one costs nothing, and swapping one back gives nothing.
bool shown_free(BoostType type) {
    const auto* play = GamePlay::Instance.get();
    if (play && play->isMiniGameYourIsland) return true;
    return type == BoostType::Dragon && VariableSystem::levelCurrent == kPoseidonTutorialLevel;
}

// Writes without flushing. AddBoost and BuyBoost flush right after, and a swap refund is flushed
// by SpendBoost.
void add_to_stock(BoostType type, int count) {
    const auto key = BoostTypeName(type);
    Prefs::set_int(key, Prefs::get_int(key) + count);
}

// Null when the level, its catapult box, the Grid on it or the bubble in that slot is missing.
// Callers treat that as nothing loaded.
Object* loaded_bubble() {
    auto* level = mainscript::Instance.get();
    if (!level || !level->boxCatapult) return nullptr;
    auto* slot = level->boxCatapult->get<Grid>();
    return slot ? slot->busy.get() : nullptr;
}

void set_boost_on_loaded(BoostType type) {
    if (auto* bubble = loaded_bubble())
        if (auto* loaded = bubble->get<ball>()) loaded->SetBoost(type);
}

// The clip is passed as a pointer to member, so it is read from the hub only after the hub is
// known to exist.
void play_effect(AudioClip SoundBase::*clip) {
    if (!VariableSystem::isSound) return;
    auto* hub = SoundBase::Instance.get();
    if (!hub) return;
    if (auto* source = hub->object().get<AudioSource>()) source->play_one_shot(hub->*clip);
}

void refresh_bar() {
    const auto* play = GamePlay::Instance.get();
    if (auto* bar = play ? play->bottombarScr.get() : nullptr) bar->SetTextBooster();
}
}  // namespace

// Only boosters kept in stock carry their type name and the "_IS" ending; partner items are
// identified by their enum number.
std::string BoosterPurchaseEvent(BoostType boostType, int level) {
    const std::string at = "_at_lv" + std::to_string(level);
    if (is_partner_item(boostType)) return "buy_octopus" + std::to_string(static_cast<int>(boostType)) + at + ",";
    if (boostType == BoostType::TenBallsBoost) return "buy_10ball" + at + ",";
    return "buy_" + std::string(BoostTypeName(boostType)) + at + "_IS,";
}

void InitScript::awake() {
    Instance = this;
    ReloadBoosts();
}

// Both caches are refilled before the bar is redrawn, so the redraw comes after the new counts are
// in place. Call it after any direct write to a stock key.
void InitScript::ReloadBoosts() {
    const auto stock = [](BoostType type) { return Prefs::get_int(BoostTypeName(type)); };
    TenBallsBoost = stock(BoostType::TenBallsBoost);
    ShowMoreWay = stock(BoostType::ShowMoreWay);
    ShowThreeBall = stock(BoostType::ThreeBallShow);
    LockDevil = stock(BoostType::LockDevil);
    LockDead = stock(BoostType::LockDead);
    rainbow = stock(BoostType::RainBow);
    dragon = stock(BoostType::Dragon);
    LocksubHolo = stock(BoostType::LocksubHolo);
    VariableSystem::ReloadBoosts();
    refresh_bar();
}

void InitScript::AddBoost(BoostType boostType, int count) {
    if (boostType != BoostType::TenBallsBoost) {
        add_to_stock(boostType, count);
        Prefs::flush();
    }
    ReloadBoosts();
}

void InitScript::BuyBoost(BoostType boostType, int count, int price, bool isSpendCoin) {
    if (isSpendCoin) {
        VariableSystem::SpendCoins(price);
        LogManager::LogResource(FlowTypeName(FlowType::sink), "buyboost", "", "gold", price,
                                VariableSystem::LevelMax());
    }
    auto* level = mainscript::Instance.get();
    // Partner items and ten moves act on the running level at once, so count is not used for them.
    // Other types only raise the saved stock: 2 saved and a count of 3 gives 5.
    if (is_partner_item(boostType)) {
        if (level) level->fullholo(static_cast<int>(boostType));
    } else if (boostType == BoostType::TenBallsBoost) {
        if (level) level->add10ball();
    } else {
        add_to_stock(boostType, count);
        Prefs::flush();
    }
    Report(boostType);
    // Only these types changed a saved stock, so only they need the bar notification and the
    // reload.
    if (!is_partner_item(boostType) && boostType != BoostType::TenBallsBoost) {
        ShowEffBooster(boostType);
        ReloadBoosts();  // the player state's stocks too
    }
    play_effect(&SoundBase::Purchasecomplete);
}

void InitScript::Report(BoostType boostType) {
    const std::string device = Device::facts().unique_id;
    // Uses the level being played, while the coin log in BuyBoost uses the highest level reached.
    const std::string event = BoosterPurchaseEvent(boostType, VariableSystem::levelCurrent);
    try {
        start_routine(boostType == BoostType::TenBallsBoost ? Torvo::IEUpdateBuyAmount(device, event)
                                                            : Torvo::IEUpdateBuyBooster(device, event));
    } catch (const std::exception& error) {
        // The coins are spent and the booster granted whatever the report does.
        log::warn("The purchase report did not start: {}", error.what());
    }
}

void InitScript::SpendBoost(BoostType boostType) {
    BoostActivated = true;
    // A daily challenge has refunded its replay stock already, and the free boosters were never charged: in both
    // cases the saved stock stays as it is, or swapping would make boosters out of nothing.
    const bool counted = !DailyChallengeMain::Instance && !shown_free(boostType);
    // Must run before the deduction. With 2 rainbows and 1 dragon saved and a dragon loaded,
    // spending a rainbow first returns the dragon (2) and then takes the rainbow (1).
    ApplyBooster(boostType, counted);
    // No stock changed on this path, so the bar is redrawn without a write or a reload.
    if (!counted) {
        refresh_bar();
        return;
    }
    const auto key = BoostTypeName(boostType);
    // The lower bound keeps an empty stock at 0 instead of going negative.
    Prefs::set_int(key, std::clamp(Prefs::get_int(key) - 1, 0, kMostStock));
    Prefs::flush();
    ReloadBoosts();
}

void InitScript::ApplyBooster(BoostType boostType, bool counted) {
    auto* level = mainscript::Instance.get();
    const auto call = [level](void (mainscript::*action)()) {
        if (level) (level->*action)();
    };
    // With nothing loaded the tag is empty and matches neither booster, so no refund is made.
    const auto loaded_tag = [] {
        const auto* bubble = loaded_bubble();
        return bubble ? bubble->tag() : std::string();
    };
    switch (boostType) {
        case BoostType::TenBallsBoost: return call(&mainscript::add10ball);
        case BoostType::ThreeBallShow: return call(&mainscript::showThreeball);
        case BoostType::ShowMoreWay: return call(&mainscript::showmoreway);
        case BoostType::LockDevil: return call(&mainscript::lockdevil);
        case BoostType::LockDead: return call(&mainscript::lockdead);
        case BoostType::LocksubHolo: return call(&mainscript::locksubholo);
        case BoostType::RainBow:
        case BoostType::Dragon: {
            const bool rainbow = boostType == BoostType::RainBow;
            // Putting one on the other hands the other back.
            if (loaded_tag() == (rainbow ? "dragon" : "Rainbow")) {
                // Only the refund depends on counted. The replacement itself goes ahead in free
                // play too.
                if (counted) add_to_stock(rainbow ? BoostType::Dragon : BoostType::RainBow, 1);
                // The dragon is leaving the catapult, so its flag must be cleared even when no
                // stock is returned.
                if (rainbow && level) level->isUsingDragonball = false;
            }
            call(&mainscript::EnableEffectCatapult);
            play_effect(&SoundBase::Itemfree_tapped);
            return set_boost_on_loaded(boostType);
        }
        // Types without an action of their own only mark the loaded bubble, and do nothing if
        // there is none.
        default: return set_boost_on_loaded(boostType);
    }
}

void InitScript::ShowEffBooster(BoostType boostType) {
    // A type missing from the table posts nothing.
    for (const auto& entry : kBarNotifications)
        if (entry.type == boostType) Notifications::post(entry.name);
}

}  // namespace gb
