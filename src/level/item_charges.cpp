// The partner items' charges and their firing: a full item tapped flies to the shooter (or its partner acts on his
// own level) and turns the loaded bubble into an item bubble; an empty one leads to the booster shop.
#include <algorithm>
#include <array>
#include <string>

#include "boosters/boost_shop.h"
#include "boosters/parner_base.h"
#include "boosters/tutorial_manager.h"
#include "bubble/ball.h"
#include "daily/daily_challenge_main.h"
#include "daily/form_mission.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/core/bus.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr glm::vec3 kShooter{0, -3.15f, 0};
constexpr float kFlightSeconds = 0.5f;
constexpr float kApplyWait = 0.5f;
constexpr int kFreeItemLevel = 7;

// What firing item i does beyond the shared steps.
struct ItemRule {
    BoostType type;                     // put on the bubble
    std::array<int, 5> tutorialLevels;  // 0 ends the list
    int partnerLevel;                   // his act replaces the flight
    // A pointer to member, so that the constant table can name the partner while the object is
    // looked up in the current GamePlay at each firing.
    Ref<ParnerBase> GamePlay::*partner;
    float delay;  // before the flight
    // The mission group counts from 1, and the variants are the Level values of that mission for
    // which this item counts.
    int missionGroup;
    std::array<int, 2> missionVariants;
};
// The row number is the item number: itemfree, the children of Effects and the item buttons are
// indexed by the same 0 to 3, so the rows cannot be reordered alone.
const std::array<ItemRule, 4> kRules = {{
    {BoostType::RedBallBoost, {5, 7, 10, 17, 20}, 5, &GamePlay::alfield, 0.5f, 5, {0, 1}},
    {BoostType::GreenBallBoost, {8, 10, 17, 20, 0}, 8, &GamePlay::greenCurly, 0.3f, 5, {2, 3}},
    {BoostType::BlueBallBoost, {15, 17, 20, 0, 0}, 15, &GamePlay::blueMermaid, 0.3f, 5, {4, 5}},
    {BoostType::YellowBallBoost, {18, 20, 0, 0, 0}, 18, &GamePlay::goldenArthur, 0.3f, 2, {1, 2}},
}};
// The meter-emptying effects of items 0 to 3 in the effect table.
constexpr std::array<int, 4> kCleanEffects = {31, 30, 29, 32};

// Without a GamePlay the state reads as Playing, so the checks on it let a tap through.
GameState State() {
    return GamePlay::Instance ? GamePlay::Instance->GameStatus() : GameState::Playing;
}
void SetState(GameState state) {
    if (GamePlay::Instance) GamePlay::Instance->set_GameStatus(state);
}
TutorialManager* Tutorial() {
    auto* play = GamePlay::Instance.get();
    return play ? play->tutorialManager.get() : nullptr;
}
bool TutorialRunning() {
    const auto* t = Tutorial();
    return t && t->isHaveTutorial;
}
void NextStep() {
    if (auto* t = Tutorial()) t->ShowTutorial();
}
void Play(AudioClip SoundBase::*clip) {
    if (!VariableSystem::isSound) return;
    auto* hub = SoundBase::Instance.get();
    if (!hub) return;
    if (auto* source = hub->object().get<AudioSource>()) source->play_one_shot(hub->*clip);
}
ball* Loaded(const mainscript& level) {
    const Grid* slot = level.boxCatapult ? level.boxCatapult->get<Grid>() : nullptr;
    return slot && slot->busy ? slot->busy->get<ball>() : nullptr;
}
bool ShownButton(const mainscript& level, int id) {
    return level.objitemsGroup && id >= 0 && static_cast<size_t>(id) < level.objitemsGroup->child_count() &&
           level.objitemsGroup->child(static_cast<size_t>(id)).active_self();
}
// The mark is the first child of the button's first child; a button without either gives null.
Object* FullMark(const mainscript& level, int id) {
    if (!level.objitemsGroup || id < 0 || static_cast<size_t>(id) >= level.objitemsGroup->child_count()) return nullptr;
    Object& button = level.objitemsGroup->child(static_cast<size_t>(id));
    if (button.child_count() == 0 || button.child(0).child_count() == 0) return nullptr;
    return &button.child(0).child(0);
}
void CountMission(const ItemRule& rule) {
    // Red has group 5, so entry 4 is read, and firing counts when its Level is 0 or 1; at Level 2
    // or 3 green counts instead. A cache too short for the group counts nothing.
    const size_t at = static_cast<size_t>(rule.missionGroup - 1);
    if (at >= DataCache::dataMissionDailyCache.size()) return;
    const int variant = DataCache::dataMissionDailyCache[at].Level;
    if (std::ranges::find(rule.missionVariants, variant) != rule.missionVariants.end())
        FormMission::AddMissionDaily(rule.missionGroup, 1);
}
// HoloScript reads the number back under the same key, so the key here must match the one its
// handler asks for.
Notifications::Payload Item(const char* key, int id) {
    return {{key, std::to_string(id)}};
}
}  // namespace

void mainscript::clickItemFree(int idtypeboost) {
    if (idtypeboost < 0 || idtypeboost > 3) return;
    // After a win or a death bubble an item has nothing left to act on.
    if (State() == GameState::Win || State() == GameState::GameOver) return;
    const Grid* slot = boxCatapult ? boxCatapult->get<Grid>() : nullptr;
    // While a bubble moves into the cannon it is not in hand yet: Grid holds isMoveBoxCapapult
    // from the start of the move until setBallInHand, about 0.15 + 0.5 + 0.3 = 0.95 s. A loaded
    // bubble already marked for this item refuses it too, which leaves the charge unspent.
    if (PreGameOver || (slot && slot->isMoveBoxCapapult) || CheckBoosterBall(idtypeboost) || !nextShoot) return;
    // These two run before Fire looks at the charge, so they also happen when the tap ends in the
    // shop.
    CheckRainbow();
    CheckDragon();
    switch (idtypeboost) {
        case 0: return RedBoosterClick();
        case 1: return GreenBoosterClick();
        case 2: return BlueBoosterClick();
        default: return YellowBoosterClick();
    }
}

namespace {
// The tutorial's follow-up of a fired item on its tutorial levels.
void FollowUp(mainscript& level, int i) {
    auto* t = Tutorial();
    if (!t) return;
    const int n = VariableSystem::levelCurrent;
    // Items 0 and 1 belong to the left pair of arrows and 2 and 3 to the right; within a pair the
    // even item has arrow 0. Blue, item 2, thus turns off right arrow 0.
    const bool left = i == 0 || i == 1;
    const int arrow = i == 0 || i == 2 ? 0 : 1;
    if (n == 5 && i == 0) {
        t->timeToShow = 4.2f;
        NextStep();
    } else if ((n == 8 && i == 1) || (n == 15 && i == 2 && t->isHaveTutorial) || (n == 18 && i == 3)) {
        NextStep();
    } else if (n == 10 && i <= 1) {
        // The third argument of CheckTutorial picks the counter as well as the goal: 2 on level
        // 10, 3 on level 17 and 4 on level 20.
        level.CheckTutorial(t->countCombined, 2, false, i);
    } else if (n == 17 && i <= 2) {
        left ? t->SetArrow17LeftActive(arrow, false) : t->SetArrow17RightActive(arrow, false);
        level.CheckTutorial(t->countCombineLevel17, 3, false, i);
    } else if (n == 20) {
        left ? t->SetArrow20LeftActive(arrow, false) : t->SetArrow20RightActive(arrow, false);
        level.CheckTutorial(t->countCombineLevel20, 4, false, i);
    }
}

void Fire(mainscript& level, int i) {
    const ItemRule& rule = kRules[static_cast<size_t>(i)];
    // A running tutorial accepts an item on its listed levels alone: on level 5 red fires, while a
    // tap on green ends here with its charge kept.
    if (TutorialRunning() &&
        std::ranges::find(rule.tutorialLevels, VariableSystem::levelCurrent) == rule.tutorialLevels.end())
        return;
    auto& charge = level.itemfree[static_cast<size_t>(i)];
    if (charge < 1) {
        const auto* challenge = DailyChallengeMain::Instance.get();
        // In a daily challenge that is not a replay, an item short of charge does nothing;
        // elsewhere NotEnoughItem decides.
        if (challenge && !challenge->isReplayGame) return;
        return level.NotEnoughItem(i);
    }
    // Leaving Playing holds the shooter queue still, since Grid makes its regular bubbles and
    // adjusts the queue to the moves in that state. On the flight path applyboost sets Playing
    // again.
    SetState(GameState::WaitForItem);
    charge = 0;
    if (TutorialRunning()) Notifications::post("DisableBtClick", Item("DisableBtClick", i));
    Notifications::post("EmptyItem", Item("UsedItem", i));
    // Posted after EmptyItem, whose handler sets the fill image to white; in the other order that
    // would undo the dimming.
    Notifications::post("HiddenItem");
    Play(&SoundBase::Itemfree_tapped);
    auto* play = GamePlay::Instance.get();
    ParnerBase* partner = play ? (play->*rule.partner).get() : nullptr;
    // On this path neither the flight nor applyboost is started here, so the return to Playing is
    // not made by this function.
    if (VariableSystem::levelCurrent == rule.partnerLevel && partner) {
        partner->Active();  // his act counts the daily mission itself
    } else {
        CountMission(rule);
        // Without the partner in the scene the short flight carries his item, so the level is never left waiting.
        Object* effect = level.Effects && static_cast<size_t>(i) < level.Effects->child_count()
                             ? &level.Effects->child(static_cast<size_t>(i))
                             : nullptr;
        // The flight can outlast the level, so the arrival checks a reference instead of using the
        // level directly.
        Ref<mainscript> self(level);
        const auto arrive = [self, i] {
            if (self) self->start_routine(self->applyboost(i));
        };
        if (effect) {
            effect->set_position(glm::vec3(level.ItemButtonWorld(i), 0));
            effect->set_active(true);
            tween::move(*effect, kShooter, kFlightSeconds, {.delay = rule.delay, .ease = Ease::Linear})
                .on_complete(arrive);
        } else {
            // Both branches take equally long: red arrives after 0.5 + 0.5 = 1 s and green after
            // 0.3 + 0.5 = 0.8 s. The wait in applyboost comes on top, so a red bubble changes
            // about 1.5 s after the tap.
            level.after(rule.delay + kFlightSeconds, arrive);
        }
    }
    FollowUp(level, i);
}
}  // namespace

// Takes the centre of the button's rectangle on screen through the main camera into the world, so
// flights follow the current layout. The number must be 0 to 3, as the fallback table is indexed
// before anything else; that fixed place serves when the button, its rectangle or the camera is
// missing.
glm::vec2 mainscript::ItemButtonWorld(int i) const {
    const glm::vec2 fallback = kItemFlightStart[static_cast<size_t>(i)];
    if (!objitemsGroup || static_cast<size_t>(i) >= objitemsGroup->child_count()) return fallback;
    const auto* rect = objitemsGroup->child(static_cast<size_t>(i)).get<RectTransform>();
    const Camera* eye = Camera::main();
    if (!rect || !eye) return fallback;
    return eye->screen_to_world(rect->screen_rect(InterfaceView::current()).center());
}

void mainscript::RedBoosterClick() {
    Fire(*this, 0);
}
void mainscript::GreenBoosterClick() {
    Fire(*this, 1);
}
void mainscript::BlueBoosterClick() {
    Fire(*this, 2);
}
void mainscript::YellowBoosterClick() {
    Fire(*this, 3);
}

Routine mainscript::applyboost(int idtypeboost) {
    co_await seconds(kApplyWait);
    // The bubble is looked up after the wait, so the boost goes to the one in the cannon at that
    // moment. With none there, the steps below still run, and the buttons and the state come back.
    if (ball* loaded = Loaded(*this)) loaded->SetBoost(kRules[static_cast<size_t>(idtypeboost)].type);
    if (Effects && static_cast<size_t>(idtypeboost) < Effects->child_count())
        Effects->child(static_cast<size_t>(idtypeboost)).set_active(false);
    Notifications::post("ShowBackItem");
    SetState(GameState::Playing);
}

bool mainscript::CheckBoosterBall(int boosterID) const {
    const ball* loaded = Loaded(*this);
    return loaded && boosterID >= 0 && boosterID < 4 && loaded->arrayBoost[static_cast<size_t>(boosterID)];
}

// Announces a charge without changing it: the gauge reads itemfree when the message comes, so the
// caller writes that first, as IECheckItem does. A hidden button gets neither message nor sound.
void mainscript::addtofullitem(int id) {
    if (!ShownButton(*this, id)) return;
    Notifications::post("FullItem", Item("1", id));
    Play(&SoundBase::Itemfree_filled);
}

void mainscript::fullholo(int id) {
    if (id < 0 || id > 3) return;
    // Set before the message, because the gauge takes its target from this value.
    itemfree[static_cast<size_t>(id)] = 1;
    Notifications::post("FullItem", Item("1", id));
    Object* mark = FullMark(*this, id);
    // The sound goes with the mark's first showing; filling an item whose mark is already on stays
    // silent.
    if (mark && !mark->active_self()) {
        Play(&SoundBase::Itemfree_filled);
        mark->set_active(true);
    }
}

void mainscript::SetDefaultAllItemPartner() {
    if (!objitemsGroup) return;
    for (size_t k = 0; k < objitemsGroup->child_count(); ++k) SetDefaultItemPartner(static_cast<int>(k));
}

// Resets no charge: the message makes the gauge read itemfree again and move to whatever stands
// there.
void mainscript::SetDefaultItemPartner(int _id) {
    Notifications::post("FullItem", Item("1", _id));
}

// Decides what a tap on an item short of charge leads to. Levels 1 to 4 ignore it, as do levels 5,
// 10 and 17 while the tutorial runs. Level 7 fills the item for free once no tutorial runs. In the
// remaining cases the shop opens with this item chosen.
void mainscript::NotEnoughItem(int _idTypeBoost) {
    const int n = VariableSystem::levelCurrent;
    const bool tutorial = TutorialRunning();
    const auto openShop = [_idTypeBoost] {
        auto* play = GamePlay::Instance.get();
        if (auto* shop = play ? play->formBoosterShop.get() : nullptr) {
            shop->set_BoostType(_idTypeBoost);
            shop->Open();
        }
    };
    if (n >= 1 && n <= 4) return;
    if (n == 17 && tutorial) return;
    if ((n == 5 || n == 10) && tutorial) return;
    if (n == kFreeItemLevel && !tutorial) return fullholo(_idTypeBoost);
    openShop();
    // Level 7 gets this far only with the tutorial running, since the free fill has returned
    // otherwise; opening the shop is what moves the tutorial on.
    if (n == kFreeItemLevel) NextStep();
}

// Counts one fired item towards a tutorial step that needs several. The count arrives by value, so
// the new one is stored in the counter that maxCombine names. On level 10 the first item makes
// countCombined 1 and returns; the second makes it 2, which equals the goal, and the next step is
// shown with timeToShow at 1.5.
void mainscript::CheckTutorial(int count, int maxCombine, bool turnOffArrow, int id) {
    auto* t = Tutorial();
    if (!t || !t->isHaveTutorial) return;
    if (turnOffArrow) t->SetArrow20Active(id, false);
    const int next = count + 1;
    if (maxCombine == 2) t->countCombined = next;
    if (maxCombine == 3) t->countCombineLevel17 = next;
    if (maxCombine == 4) t->countCombineLevel20 = next;
    // Equality rather than at least: items fired beyond the goal do not show the step again.
    if (next != maxCombine) return;
    t->timeToShow = VariableSystem::levelCurrent == 10 ? 1.5f : 4.2f;
    t->ShowTutorial();
}

void mainscript::CheckFirstOpenItem() {
    start_routine(IECheckItem());
}

// Nothing in the level calls it: a blue item filled at the start for a player who holds exactly one red item.
Routine mainscript::IECheckItem() {
    co_await seconds(1);
    if (Prefs::get_int(BoostTypeName(BoostType::RedBallBoost)) != 1) co_return;
    itemfree[2] = 1;
    addtofullitem(2);
}

// Starts an emptying effect for each item with some charge, even a partial one such as 0.2. The
// charges are not cleared here; that happens when EmptyItem is posted. An item whose objClean
// still refers to an effect is passed over, so repeated calls do not stack effects on it.
void mainscript::emtyholo() {
    for (size_t i = 0; i < 4; ++i) {
        if (itemfree[i] <= 0 || objClean[i]) continue;
        const size_t entry = static_cast<size_t>(kCleanEffects[i]);
        if (entry >= Explode_pref.size() || !Templates::exists(Explode_pref[entry])) continue;
        Object& effect = Templates::instantiate(Explode_pref[entry], CanvasScore.get());
        effect.set_local_scale(1);
        const Camera* eye = Camera::main();
        const bool onCanvas = CanvasScore && CanvasScore->get<RectTransform>() && eye;
        // The effect is a child of the score canvas, so the button's world place is converted to
        // canvas units; without a canvas rectangle or a camera the fixed start is used.
        effect.set_local_position(
            onCanvas ? WorldToCanvasPosition(*CanvasScore, *eye, glm::vec3(ItemButtonWorld(static_cast<int>(i)), 0))
                     : kItemCleanStart[i]);
        // Shown after it is placed, because a holoeffect starts its work on being enabled.
        effect.set_active(true);
        objClean[i] = effect;
        auto* play = GamePlay::Instance.get();
        if (Object* pool = play ? play->objWhirlPool.get() : nullptr; pool && !pool->active_self()) {
            // The previous emptying shrank this child to 0 before hiding the whirlpool, so without
            // the reset it would open invisible. The check on the pool makes the first charged
            // item open it and the others leave it alone.
            if (pool->child_count() > 0) pool->child(0).set_local_scale(1);
            pool->set_active(true);
        }
    }
}

}  // namespace gb
