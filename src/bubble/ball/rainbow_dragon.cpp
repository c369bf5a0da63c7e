// The two booster bubbles that clear the board their own way once they settle: the rainbow eats every colour group
// it touches; the dragon summons Poseidon, strikes lightning and pops everything below a line above itself.
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/bottombar.h"
#include "boosters/god_sea.h"
#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "level/spend_pack_offer.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
// Radius of the overlap query around the settled rainbow. A collider that merely reaches into the
// circle counts, so a neighbour's centre may lie farther away than this.
constexpr float kRainbowReach = 0.45f;
constexpr int kRainbowTutorialLevel = 12;
constexpr int kPoseidonTutorialLevel = 22;
constexpr float kDragonLine = 2.85f;  // bubbles at or above the dragon's height + this stay
// The dragon's waits run one after another, so the bubbles pop 0.5 + 6.5 + 2.2 = 9.2 seconds after
// it settles.
constexpr float kStrikeSeconds = 0.5f, kActSeconds = 6.5f, kLightningSeconds = 2.2f;
// Only y is relative; x and z are used as plain scene coordinates, wherever the dragon stands.
constexpr glm::vec3 kLightningAt{5.35f, -0.7f, 0};  // y is below the dragon
constexpr float kLightningScale = 1.3f, kLightningTurn = 90;
constexpr int kRainbowBar = 9, kDragonBar = 10;

// A neighbour with one of these tags is eaten together with its colour group, or freed if it is
// wrapped. Gifts, ice and locks have branches of their own, and any other tag is left alone.
constexpr std::array<std::string_view, 12> kRainbowTags = {
    "blue",         "green",         "red",         "yellow",         "violet",         "pink",
    "balloon_blue", "balloon_green", "balloon_red", "balloon_yellow", "balloon_violet", "balloon_pink"};
// A vine-wrapped bubble at its last stage: the rainbow frees it instead of popping it.
constexpr std::array<BallColor, 6> kWrappedLastStage = {BallColor::convolve_blue_2, BallColor::convolve_green_2,
                                                        BallColor::convolve_red_2,  BallColor::convolve_yellow_2,
                                                        BallColor::convolve_pink_2, BallColor::convolve_violet_2};
// Tags the dragon's sweep passes over even below its line.
constexpr std::array<std::string_view, 3> kDragonSpares = {"mal", "iron", "reaction"};

bool in_mini_game() {
    const auto* play = GamePlay::Instance.get();
    return play && play->isMiniGameYourIsland;
}

bool listed(const std::vector<Ref<Object>>& list, const Object* o) {
    return ball::findInArray(list, o);
}

void set_state(GameState state) {
    if (auto* play = GamePlay::Instance.get()) play->set_GameStatus(state);
}

// The button of the booster glows; when the bubble is the loaded one, the other special's glow goes off.
void mark_bar(int booster, const Object& bubble) {
    // Each link of the chain may be absent, and then nothing glows. The loaded-bubble mark is set
    // only when the catapult's cell holds this very bubble.
    const auto* play = GamePlay::Instance.get();
    auto* bar = play ? play->bottombarScr.get() : nullptr;
    if (!bar) return;
    bar->ActiveEffectUseBooster(booster, true);
    const auto* level = mainscript::Instance.get();
    const Grid* slot = level && level->boxCatapult ? level->boxCatapult->get<Grid>() : nullptr;
    if (slot && slot->busy.get() == &bubble) bar->MarkLoadedBubble(&bubble);
}

// A pooled effect given to the controller as a dormant object: the pool spawns copies of its template by name.
Object* spawn_effect(const Ref<Object>& prototype) {
    // The caller places the copy, switches it on and later hands it to recycle.
    if (!prototype) return nullptr;
    return &Pool::spawn(prototype->name());
}

// Gives an effect back to the pool unless it is already being destroyed, and clears the caller's
// reference either way so that it cannot be used afterwards. An empty reference is accepted, which
// lets callers skip the test.
void recycle(Ref<Object>& effect) {
    if (effect && !effect->destroying()) Pool::despawn(*effect);
    effect.reset();
}

void play_item_sound() {
    if (!VariableSystem::isSound) return;
    auto* hub = SoundBase::Instance.get();
    if (!hub || hub->soundItem.empty()) return;
    if (auto* source = hub->object().get<AudioSource>()) source->play_one_shot(hub->soundItem[0]);
}
}  // namespace

// Exact comparison with the table: "balloon_red" matches only because it is listed itself, not
// because it contains "red".
bool ball::CheckBallRainbowDestroy(std::string_view _tag) {
    for (std::string_view tag : kRainbowTags)
        if (tag == _tag) return true;
    return false;
}

void ball::LoadRainbowOrDragon(BoostType boostType) {
    if (boostType != BoostType::RainBow && boostType != BoostType::Dragon) return;
    // Every plain colour is kept, so that cancelling the booster on a violet or pink bubble gives it back.
    auto* level = mainScr ? mainScr.get() : mainscript::Instance.get();
    // The range test depends on the order of BallColor, with blue first and pink last among the
    // plain colours. A bubble of another kind leaves LastColor as it was. This must run before
    // InitBall, which changes the bubble's kind.
    if (level && mainColor >= BallColor::blue && mainColor <= BallColor::pink) level->LastColor = mainColor;
    const bool rainbow = boostType == BoostType::RainBow;
    try {
        InitBall(rainbow ? BallColor::rainbow : BallColor::dragon, rainbow ? "Boost rainbow" : "Boost dragon");
    } catch (const std::exception& error) {
        // A scene without its kind table keeps the bubble; the booster's spend stands.
        log::warn("The loaded bubble keeps its kind: {}", error.what());
        // Leaving here skips the glow, which would otherwise mark a booster bubble that was never
        // made.
        return;
    }
    mark_bar(rainbow ? kRainbowBar : kDragonBar, object());
}

// Returns true when the bubble was one of the two boosters and has been dealt with. The rainbow
// finishes its work inside this call, while the dragon only starts a routine whose pops come
// seconds later.
bool ball::RainbowOrDragonSettles() {
    auto* level = mainScr ? mainScr.get() : mainscript::Instance.get();
    if (object().compare_tag("Rainbow")) {
        if (ball_rules::level() != kRainbowTutorialLevel && !in_mini_game()) CountSpendPackUse(SpendPack::Rainbow);
        DestroyRainBow();
        checkNearestBallsItems();
        return true;
    }
    if (!object().compare_tag("dragon")) return false;
    log::debug("va cham bong rong");
    set_state(GameState::WaitForItem);
    if (auto* play = GamePlay::Instance.get()) play->isSuper = true;
    if (ball_rules::level() != kPoseidonTutorialLevel && level && level->isUsingDragonball && !in_mini_game()) {
        CountSpendPackUse(SpendPack::Poseidon);
        // Cleared with the count, so one dragon is counted once even if this is reached again. On
        // the tutorial level and in the mini game the flag stays set.
        level->isUsingDragonball = false;
    }
    if (auto* play = GamePlay::Instance.get(); play && play->GodSea) {
        play->GodSea->balls = this;
        play->GodSea->Active();
    }
    start_routine(DestroyDragon());
    return true;
}

// Collects the rainbow and its victims in one list and destroys them in a single call at the end.
// Gifts and wrapped bubbles are acted on at once and not added here.
void ball::DestroyRainBow() {
    auto* level = mainScr ? mainScr.get() : mainscript::Instance.get();
    if (level) level->explode(ballData.IdExp, object().position(), false, 1.0f);
    std::vector<Ref<Object>> list{Ref<Object>(&object())};
    // A bubble answers with its box and its circle: a gift must open once.
    std::vector<Ref<Object>> opened;
    for (const Ref<Collider>& hit :
         Physics::overlap_circle_all(object().position(), kRainbowReach, ball_rules::ball_mask())) {
        if (!hit) continue;
        Object& other = hit->object();
        ball* near = other.get<ball>();
        // The query also finds the rainbow itself, which is in the list from the start and is
        // skipped here, as is a neighbour already collected through an earlier hit.
        if (!near || listed(list, &other)) continue;
        const std::string& tag = other.tag();
        if (tag == "gift") {
            if (!listed(opened, &other)) {
                opened.emplace_back(&other);
                near->UnboxGift();
            }
        } else if (CheckBallRainbowDestroy(tag)) {
            log::debug("=============> Rainbow eat: {}", other.name());
            bool wrapped = false;
            for (BallColor kind : kWrappedLastStage) wrapped = wrapped || near->mainColor == kind;
            if (wrapped) {
                if (near->targetConvolveBall) near->targetConvolveBall->ConvolveOff();
                near->VinesExplodeColor();
            } else {
                near->checkIce = true;
                near->checkNextNearestColor(list);
            }
        } else if (tag == "ice" || tag == "lock") {
            // Added alone: ice and locks do not spread to a colour group.
            list.emplace_back(&other);
        }
    }
    // One step for the whole rainbow, however many bubbles it eats.
    if (level) level->set_ComboCount(level->ComboCount() + 1);
    log::debug("============================> List rainbow eat: {}", list.size());
    destroy(list, true, true);
}

Routine ball::DestroyDragon() {
    // Kept as a reference and not as a raw pointer, because the routine sleeps several times and
    // the level may be gone on waking; it is tested again before each use.
    Ref<mainscript> level = mainScr ? mainScr : mainscript::Instance;
    // Hides only the visual. The object itself stays, since its position is still needed after the
    // waits.
    if (object().child_count() > 0) object().child(0).set_active(false);
    Ref<Object> strike = level ? spawn_effect(level->expLighting) : nullptr;
    if (strike) {
        strike->set_position(object().position());
        strike->set_active(true);
    }
    co_await seconds(kStrikeSeconds);
    recycle(strike);
    co_await seconds(kActSeconds);  // Poseidon's act plays

    // Sets both the lightning and the cut. With the dragon at y = -1, the lightning appears at y =
    // -1.7 and bubbles at y = 1.85 or higher stay.
    const float height = object().position().y;
    Ref<Object> lightning = level ? spawn_effect(level->effLightning) : nullptr;
    if (lightning) {
        lightning->set_position({kLightningAt.x, height + kLightningAt.y, kLightningAt.z});
        lightning->set_local_scale(kLightningScale);
        lightning->set_rotation(kLightningTurn);
        lightning->set_active(true);
        if (auto* sound = lightning->get<AudioSource>(); sound && VariableSystem::isSound) sound->play();
    }
    co_await seconds(kLightningSeconds);

    set_state(GameState::WaitForItem);
    // Scheduled on the level and not on this bubble, which is itself in the list about to be
    // destroyed.
    if (level) level->after(mainscript::kPoseidonHold, &mainscript::EnableAfterDragon);
    recycle(lightning);
    log::debug("Destroy List Ball Using dragonball");
    std::vector<Ref<Object>> list{Ref<Object>(&object())};
    // The board found in awake comes first, then the level's own. With neither, the dragon pops
    // alone.
    Object* board = Meshes ? Meshes.get() : (level ? level->Balls.get() : nullptr);
    if (board) {
        const std::vector<Ref<Object>> children(board->children().begin(), board->children().end());
        for (const Ref<Object>& child : children) {
            // Height is the only limit: there is none sideways or downwards. The dragon may be a
            // child of the board too, and the list test keeps it from being added twice.
            if (!child || listed(list, child.get()) || child->position().y >= height + kDragonLine) continue;
            bool spared = false;
            for (std::string_view tag : kDragonSpares) spared = spared || child->compare_tag(tag);
            ball* struck = child->get<ball>();
            if (spared || !struck) continue;
            struck->checkIce = true;
            list.push_back(child);
        }
    }
    checkIce = true;
    play_item_sound();
    if (level) level->set_ComboCount(level->ComboCount() + 1);
    destroy(list, true, false);
}

}  // namespace gb
