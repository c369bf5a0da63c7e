// The pop of a matched group: its order, the timed sequence that pops one bubble every 0.01 s, and the pop of one
// bubble (effect, score, rescued target, reactions of its neighbours, removal).
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "bubble/data_ball.h"
#include "bubble/views/ball_templates.h"
#include "level/box.h"
#include "level/breath_first_search.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "level/score_manager.h"
#include "platform/base/log.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/system/random.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {

// A plain bubble bursts in its own colour (the body tones of the bubble art); any other kind keeps its effect's own.
std::optional<Color> BurstTint(std::string_view tag) {
    // Returns no colour for a tag outside the six, and Explode then passes that on so the effect
    // keeps its own.
    struct Tint {
        std::string_view tag;
        Color color;
    };
    static constexpr Tint kTints[] = {
        {"blue", Color::bytes(0x2b, 0x9c, 0xf2)},   {"green", Color::bytes(0x4c, 0xc9, 0x3a)},
        {"red", Color::bytes(0xf4, 0x45, 0x3c)},    {"yellow", Color::bytes(0xff, 0xc9, 0x26)},
        {"violet", Color::bytes(0x95, 0x50, 0xec)}, {"pink", Color::bytes(0xff, 0x77, 0xbd)},
    };
    for (const Tint& tint : kTints)
        if (tint.tag == tag) return tint.color;
    return std::nullopt;
}
constexpr float kStep = 0.01f;          // between two bubbles of a sequence
constexpr float kDeathDelay = 0.3f;     // from a bubble's pop to its death event
constexpr float kDropPassDelay = 0.5f;  // from the last pop to the drop pass
constexpr int kTargetPoints = 500;
constexpr int kLockPoints = 40;
constexpr int kIceLevel = 20;
constexpr std::array<std::string_view, 8> kSortedTags = {"red",    "green", "blue",   "yellow",
                                                         "violet", "pink",  "orange", "Rainbow"};

// Keeps the order and leaves out empty entries and objects without a ball. The result holds
// references, not pointers, so that the sequence can tell when a bubble has gone between two
// steps.
std::vector<Ref<ball>> balls_of(const std::vector<Ref<Object>>& b) {
    std::vector<Ref<ball>> out;
    for (const Ref<Object>& o : b)
        if (ball* found = o ? o->get<ball>() : nullptr) out.emplace_back(found);
    return out;
}

// What the sequence needs of the bubble that started it, kept in case that bubble goes first.
struct Caller {
    Ref<ball> bubble;
    std::string name;
    int score_exp = 0;
};

// The caller is found by name, since the bubble itself may be gone by now. Its first match leaves
// the list along with entries whose bubble no longer exists; DestroyCor then reads an empty list
// as the end of the turn.
void forget_finished_items(mainscript& level, const std::string& callerName) {
    auto& list = level.listBallActived;
    const auto own =
        std::ranges::find_if(list, [&](const Ref<ball>& b) { return b && b->object().name() == callerName; });
    if (own != list.end()) list.erase(own);
    std::erase_if(list, [](const Ref<ball>& b) { return !b; });
}

// A fully wrapped bubble of the list is freed of its vines instead of popping; a popping plant releases its vines,
// and a rainbow frees the wrapped bubbles around what it eats and switches their plants off.
bool free_vines(ball& b, bool isRainbow) {
    // Only stage 2 is spared, and true tells pop_entry to skip the pop. A stage 1 bubble goes on
    // to pop like any other.
    if (b.CheckVinesBall2()) {
        log::debug("=================> VINES MA>>> {}", b.object().name());
        b.VinesExplodeColor();
        return true;
    }
    if (b.object().compare_tag("convolve")) b.ConvolveExplode();
    if (!isRainbow) return false;
    const auto neighbours = b.nearBalls;
    for (const Ref<Object>& n : neighbours) {
        ball* near = n ? n->get<ball>() : nullptr;
        if (!near || !near->CheckVinesBall()) continue;
        // The plant has to be reached before the vines are freed, because VinesExplodeColor clears
        // targetConvolveBall.
        if (near->targetConvolveBall) near->targetConvolveBall->ConvolveOff();
        near->VinesExplodeColor();
    }
    return false;
}

// Pops one live bubble of the sequence; the points it sets, 0 for none.
int pop_entry(ball& b, int liveCount, bool isBalloon, bool isRainbow) {
    // A bubble freed of its vines stays on the board, so it must keep its layer, collider and
    // cell: everything below is for bubbles that really pop. The cell is emptied only if it still
    // names this bubble, since another may have taken it.
    if (free_vines(b, isRainbow)) return 0;
    b.set_Destroyed(true);
    b.object().set_layer(ball_rules::kPopped);
    if (auto* box = b.get<BoxCollider>(); box && box->enabled()) box->set_enabled(false);
    // A sun or rainbow shot, a shot resting on a dark ghost or a bonus bubble may have no cell: it still pops.
    if (Box* cell = b.mesh ? b.mesh->get<Box>() : nullptr; cell && cell->Busy().get() == &b.object()) cell->Busy({});
    // The 1 is limittime: being non-zero, it makes Explode time the removal by the size of the
    // group.
    b.growUp(false, false, 1, liveCount, true, isBalloon);
    if (b.isTarget) return kTargetPoints;
    if (b.object().compare_tag("lock")) return kLockPoints;
    return 0;
}

// The timed sequence. It runs on the level controller, so the calling bubble's removal does not end it.
Routine DestroyCor(std::vector<Ref<ball>> given, Caller caller, bool isBalloon, bool isRainbow) {
    std::vector<Ref<ball>> live;
    // Starts far above the board, so that the first bubble replaces it; the score then appears at
    // the lowest bubble of the group.
    glm::vec3 scorePosition{0, 1e9f, 0};
    for (const Ref<ball>& b : given) {
        if (!b) continue;
        live.push_back(b);
        if (b->object().position().y < scorePosition.y) scorePosition = b->object().position();
    }
    co_await end_of_frame();
    co_await end_of_frame();
    int scoreCounter = 0;
    if (auto* level = mainscript::Instance.get()) forget_finished_items(*level, caller.name);
    if (live.empty()) co_return;
    // Counted before the waits, so a bubble that is freed or disappears during the sequence still
    // counts towards the score.
    const int liveCount = static_cast<int>(live.size());
    for (const Ref<ball>& b : live) {
        if (!b) continue;
        co_await seconds(kStep);
        // Looked at again because the bubble can go during the wait just before.
        if (!b) continue;
        // Caught per entry, so that one failing pop does not stop the others or the turn's closing
        // steps below.
        try {
            if (const int points = pop_entry(*b, liveCount, isBalloon, isRainbow)) scoreCounter = points;
        } catch (const std::exception& e) {
            log::debug("pop step: {}", e.what());
        }
    }
    // Fetched anew, as the level may have been closed during the waits.
    auto* level = mainscript::Instance.get();
    if (!level) co_return;
    // Once after the last entry, whether or not some were gone by their turn.
    log::debug("===========> 3-------");
    level->DestroyAloneBall(kDropPassDelay, true);
    // The turn ends only when no activated bubble remains; with others still listed, it is left
    // open for them.
    if (level->listBallActived.empty()) {
        ScoreManager::EndTurn();
        if (auto* play = GamePlay::Instance.get()) play->isSuper = false;
    }
    if (caller.bubble) caller.bubble->isCanInto = true;
    // Adds the group's score to the points of the last entry that returned some. With score_exp
    // 10, five bubbles and a combo of 0 it adds 10 * 5 * 1 = 50; a rescued target makes that 550.
    // The floor of 1 keeps a missing combo from wiping out the score.
    scoreCounter += caller.score_exp * liveCount * std::max(level->ComboCount(), 1);
    // While yellowBall is set the points are gathered in yellowScore and no popup is shown.
    if (level->yellowBall) {
        level->yellowScore += scoreCounter;
        ++level->yellowOrder;
    } else if (caller.bubble) {
        caller.bubble->ShowPopupScore(scoreCounter, scorePosition);
    } else if (caller.score_exp > 0) {
        level->PopupScore(scoreCounter, scorePosition, false);
    }
    level->start_routine(level->checkcoloringame());
}

// Readies the level and then starts the timed pops. Shooting is blocked only when there is
// something to pop, so an empty list leaves it as it was. timetodie receives the group's size,
// which Explode reads later to time each removal.
void run_sequence(ball& caller, const std::vector<Ref<Object>>& ordered, bool isBalloon, bool isRainbow) {
    auto* level = mainscript::Instance.get();
    int targets = 0;
    for (const Ref<Object>& o : ordered)
        if (const ball* b = o ? o->get<ball>() : nullptr; b && b->isTarget) ++targets;
    if (level) {
        if (!ordered.empty()) level->canShoot = false, level->nextShoot = false, level->baby_save = targets;
        level->timetodie = static_cast<float>(ordered.size());
    }
    try {
        Caller who{Ref<ball>(&caller), caller.object().name(), caller.ballData.score_exp};
        // The caller serves as host only when there is no level controller.
        Component& host = level ? static_cast<Component&>(*level) : caller;
        host.start_routine(DestroyCor(balls_of(ordered), std::move(who), isBalloon, isRainbow));
    } catch (const std::exception& e) {
        log::debug("catch in destroy: {}", e.what());
    }
}
}  // namespace

float ball::distance(const Object& a, const Object& b) {
    return glm::distance(a.position(), b.position());
}

// Puts the group in order from its first bubble outwards and cuts it to the number the search
// reaches. This happens only when the bubble it is called on has one of the listed tags;
// otherwise, or with an empty list or first entry, the group comes back as it was given.
std::vector<Ref<Object>> ball::SortList(std::vector<Ref<Object>> b) {
    if (std::ranges::find(kSortedTags, std::string_view(object().tag())) == kSortedTags.end() || b.empty() ||
        !b.front())
        return b;
    Object& first = *b.front();
    const glm::vec3 at = first.position();
    // The distances are measured in three dimensions, so the first bubble's depth is set to 0
    // before sorting.
    first.set_position(glm::vec3(at.x, at.y, 0));
    std::erase_if(b, [](const Ref<Object>& o) { return !o; });
    // Stable, so that bubbles equally far away keep the order they came in.
    std::ranges::stable_sort(b, {}, [&](const Ref<Object>& o) { return distance(first, *o); });
    // Only the size of the search result is used: if 8 are sorted and 6 are reached, the 2
    // farthest are dropped. The minimum below keeps a larger result from padding the list with
    // empty entries.
    const size_t reached = BreathFirstSearch::Instance ? BreathFirstSearch::Instance->ExcuteSearch(b).size() : b.size();
    b.resize(std::min(reached, b.size()));
    return b;
}

void ball::destroy(std::vector<Ref<Object>> b, bool isCanInto, bool _isRainbow) {
    (void)isCanInto;
    run_sequence(*this, SortList(std::move(b)), false, _isRainbow);
}

void ball::DestroyBalloon(std::vector<Ref<Object>> b, bool isCanInto) {
    (void)isCanInto;
    run_sequence(*this, SortList(std::move(b)), true, false);
}

void ball::DestroyList(std::vector<Ref<Object>>& b) {
    // The list is copied into the call, so clearing it afterwards does not touch the running
    // sequence.
    destroy(b, true, false);
    b.clear();
}

void ball::growUp(bool limitsound, bool limitpop, int limittime, int scaletext, bool _isDestroy, bool _isBalloon) {
    (void)limitpop, (void)scaletext;
    try {
        start_routine(Explode(limitsound, false, limittime, 0, _isDestroy, _isBalloon));
    } catch (const std::exception& e) {
        log::debug("catch in Explode: {}", e.what());
    }
}

Routine ball::Explode(bool limitsound, bool limitpopup, int limit_time, int scaletext, bool _isDestroy,
                      bool _isBallon) {
    (void)limitpopup, (void)scaletext;
    // The flag is set before the first wait, so a second request, even in the same frame, ends
    // here and the score, the target and the neighbours' reactions are handled once.
    if (isdestroy) co_return;
    isdestroy = true;
    co_await next_frame();
    SetColliderEnabled(true, false);
    auto* level = mainscript::Instance.get();
    auto* play = GamePlay::Instance.get();
    const glm::vec3 here = object().position();
    const bool quiet =
        mainColor == BallColor::item_fire || mainColor == BallColor::item_tree || mainColor == BallColor::dragon;
    if (!quiet && level) {
        if (_isBallon && CheckBalloon())
            level->SpawnBalloonDie(here, mainColor);
        else
            level->explode(ballData.IdExp, here, limitsound, 1.0f, BurstTint(object().tag()));
    }
    ScoreManager::AwardPopPoint(*this, play && play->isSuper);
    // isIncreaseTarget keeps a target that has already been counted from being freed again.
    if (isTarget && !isIncreaseTarget) ball_rules::free_target(*this);
    // Popping beside ice or gifts has an effect only from level 21 on.
    if (ball_rules::level() > kIceLevel && !checkIce) checkNextBallItem(mainColor);
    if (object().compare_tag("lock")) {
        ball_rules::play_clip(&SoundBase::UnlockChain);
        // Runs beside this routine: the first link's 0.15 s wait ends before the 0.3 s death delay
        // does.
        start_routine(checkNextBallLock(ball_rules::turn_z(object())));
    }
    if (object().compare_tag("die") && ball_rules::playing() && level) level->GotoDie(here);
    if (object().compare_tag("holo_clean") && level) level->emtyholo();
    co_await seconds(kDeathDelay);
    DispatchDeath();
    // Changed only now, because the tag checks above, from the burst's tint to the lock, need the
    // bubble's own tag.
    object().set_tag("Ball");
    SetColliderEnabled(true, false);
    if (_isDestroy) {
        const float timetodie = level ? level->timetodie : 0;
        // A group of 6 gives 6 / 3 = 2 s before removal; a limit_time of 0, as used for single
        // pops, gives a fixed 1 s.
        Object::destroy(object(), limit_time != 0 ? timetodie / 3 : 1.0f);
    }
}

void ball::growUpDelayed() {
    log::debug("===============> DU DU DU DU");
    try {
        start_routine(Explode(false, false, 0, 0, true, false));
    } catch (const std::exception& e) {
        log::debug("catch in growUpdelayed: {}", e.what());
    }
}

void ball::growUpPlaySound() {
    // The range leaves out 10, so the delay lies between 1/9 s and 1/2 s.
    after(1.0f / static_cast<float>(Random::range(2, 10)), &ball::growUpDelayed);
}

// The pop itself starts at once through destroy(object()). The delayed growUp finds isdestroy set
// when its time comes and ends there.
void ball::destroy() {
    growUpPlaySound();
    destroy(object());
}

void ball::destroy(Object& obj) {
    if (obj.name().starts_with("ball")) obj.set_layer(ball_rules::kPopped);
    if (ball* b = obj.get<ball>()) {
        // Set before the pop starts, so that plants already stop choosing this bubble for their
        // vines.
        b->destroyed = true;
        b->growUp(false, false, 0, 2, true, false);
    }
}

void ball::ShowPopupScore(int scoreCounter, glm::vec3 pos_) {
    if (auto* level = mainscript::Instance.get(); level && ballData.score_exp > 0)
        level->PopupScore(scoreCounter, pos_, false);
}

Routine ball::ShowPopupScoreforball(int scaletext) {
    co_await seconds(0.4f);
    if (auto* level = mainscript::Instance.get(); level && ballData.score_exp > 0)
        level->PopupScoreforBall(ballData.score_exp, object().position(), false, scaletext);
}

// Adds the new kind's visual and takes over its data, but does not remove the old visual: callers
// that want the new one as child 0 drop the old one themselves.
void ball::CreateNewBall(BallColor _ballColor) {
    Object& visual = Templates::instantiate(ball_visual_name(to_int(_ballColor)), &object());
    visual.set_position(object().position());
    visual.set_local_rotation(0);
    Ref<Object> creator = Object::find_with_tag("creator");
    const dataBall* table = creator ? creator->get<dataBall>() : nullptr;
    // The record is copied. If there is no creator, table or entry, the earlier ballData stays,
    // and with it the earlier tag, although mainColor changes.
    if (const data* record = table ? table->Find(to_int(_ballColor)) : nullptr) ballData = *record;
    mainColor = _ballColor;
    object().set_tag(ballData.tag);
    // Comes last, so that listeners find the new kind, data and tag in place.
    for (auto* listener : object().get_all<BallInitListener>()) listener->Init();
}

}  // namespace gb
