// Vine plants: a plant's turn after each settled shot, the growth of the vines over its neighbours, their freeing,
// the release of a plant, and the pick-up of the plant's and the vines' overlays once a new visual is in place.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "bubble/ball.h"
#include "level/convolve_ball.h"
#include "level/creator_ball/creator_ball.h"
#include "level/vines_ball.h"
#include "platform/base/log.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr float kTurnDelay = 0.4f;         // from the shot's settling to the plants' turn
constexpr float kOverlayDelay = 0.6f;      // lets the replaced visual leave before the new overlay is taken
constexpr float kReleaseDelay = 0.5f;      // from a plant's release to the freeing of its vines
constexpr float kPopAfterRelease = 0.15f;  // a plant that consumed a shot pops this long after its vines go
constexpr size_t kHitSize = 3;             // a popped group this big switches a plant it touches off

int kind(const ball& b) {
    return to_int(b.mainColor);
}

// One wrapping step: plain blue, green, red, yellow, violet, pink to their stage 1; each stage 1 to its stage 2.
BallColor grown(BallColor c) {
    // The last two entries are not in rising order: violet (5) becomes 158 and pink (6) becomes
    // 156.
    constexpr std::array<int, 6> kStageOne = {148, 150, 152, 154, 158, 156};  // by plain colour 1 to 6
    const int k = to_int(c);
    if (k >= 1 && k <= 6) return static_cast<BallColor>(kStageOne[static_cast<size_t>(k - 1)]);
    // Stage 1 kinds are even and each stage 2 is the odd number after it, so 152 grows to 153. A
    // stage 2 kind falls through and comes back unchanged, which callers read as "cannot grow".
    if (k >= 148 && k <= 158 && k % 2 == 0) return static_cast<BallColor>(k + 1);
    return c;
}

struct Freed {
    std::string_view tag;
    BallColor plain;
};
constexpr std::array<Freed, 6> kFreed = {{{"blue", BallColor::blue},
                                          {"green", BallColor::green},
                                          {"red", BallColor::red},
                                          {"yellow", BallColor::yellow},
                                          {"pink", BallColor::pink},
                                          {"violet", BallColor::violet}}};

// The tag, not the kind, tells the colour under the vines, so a wrapped bubble has to keep its
// plain colour's tag. The pointer is into a constant table and stays valid; null means the tag is
// none of the six.
const Freed* freed_by_tag(std::string_view tag) {
    const auto at = std::ranges::find(kFreed, tag, &Freed::tag);
    return at == kFreed.end() ? nullptr : &*at;
}

bool stage_one(const ball& b) {
    return b.CheckVinesBall() && !b.CheckVinesBall2();
}

// Two flags because a pop has two moments: destroy(Object&) sets destroyed when it asks for the
// pop, and Explode sets isdestroy when it begins.
bool being_destroyed(const ball& b) {
    return b.destroyed || b.isdestroy;
}

// Takes the overlay (or, before it has been picked up, the plain first visual) off the bubble at once, so that the
// visual a change of kind adds becomes the first child.
void drop_visual(ball& b, Ref<Object>& overlay) {
    // The reference is cleared here, so a second change of kind before the next pick-up takes the
    // branch below and removes the first child instead.
    if (overlay) {
        if (auto* plant = overlay->get<ConvolveBall>())
            plant->DestroyThis();
        else if (auto* vines = overlay->get<VinesBall>())
            vines->DestroyThis();
        overlay.reset();
        return;
    }
    if (b.object().child_count() == 0) return;
    Object& old = b.object().child(0);
    // Detached before it is destroyed, so that it leaves the child list now; the reload routines
    // read child 0 and must find the new visual there.
    old.set_parent(nullptr, false);
    Object::destroy(old);
}

ball* bubble_of(const Ref<Object>& o) {
    return o ? o->get<ball>() : nullptr;
}
}  // namespace

bool ball::CheckVinesBall() const {
    return kind(*this) >= 148 && kind(*this) <= 159;
}

bool ball::CheckVinesBall2() const {
    return CheckVinesBall() && kind(*this) % 2 == 1;
}

// A plant may grow vines on a bubble that is not popping, has a plain colour's tag, and is either
// unwrapped or at stage 1. A bubble already claimed is open to its own plant only; an unclaimed
// one is open to any, so _parent matters just for the claimed.
bool ball::CheckVinesBallTakeDamage(const ball* _parent) const {
    if (being_destroyed(*this) || !freed_by_tag(object().tag())) return false;
    const bool wrappable = (kind(*this) >= 1 && kind(*this) <= 6) || stage_one(*this);
    return wrappable && (!targetConvolveBall || targetConvolveBall.get() == _parent);
}

// Picks at random among the neighbours this plant may still wrap, or returns null when there is
// none. It changes nothing on the bubbles, so ConvolveOn also uses it as a plain test.
ball* ball::GetVinesBallTakeDamage() {
    std::vector<ball*> candidates, stageOne;
    for (const Ref<Object>& n : nearBalls) {
        ball* near = bubble_of(n);
        if (!near || !near->CheckVinesBallTakeDamage(this)) continue;
        candidates.push_back(near);
        if (stage_one(*near)) stageOne.push_back(near);
    }
    // A bubble already half wrapped is finished first.
    const std::vector<ball*>& from = stageOne.empty() ? candidates : stageOne;
    if (from.empty()) return nullptr;
    return from[static_cast<size_t>(Random::range(0, static_cast<int>(from.size())))];
}

// The group must have at least three entries, counted as given, and one member must list the plant
// among its neighbours. The test uses the members' stored nearBalls, not a new physics query, so
// it reflects the board as it was when they were last connected.
bool ball::CheckParentTakeDamage(const std::vector<Ref<Object>>& b, const ball& _convolve) {
    if (b.size() < kHitSize) return false;
    return std::ranges::any_of(b, [&](const Ref<Object>& o) {
        const ball* member = bubble_of(o);
        return member && findInArray(member->nearBalls, &_convolve.object());
    });
}

// The group is taken by value because the routine is still reading it after the wait, when the
// caller's list may be gone.
Routine ball::IEConvelvoCheckRun(std::vector<Ref<Object>> b) {
    co_await seconds(kTurnDelay);
    auto* creator = creatorBall::Instance.get();
    if (falling || !creator) co_return;
    // A copy, so that the loop holds even if a plant's turn changes the creator's list.
    const auto plants = creator->ballConvolve;
    for (const Ref<ball>& plant : plants) {
        if (!plant || !plant->isActiveConvolve || plant->isConvolveExplode || !plant->object().active_in_hierarchy())
            continue;
        if (CheckParentTakeDamage(b, *plant)) {
            log::debug("==========================> Off day leo: {}", plant->object().name());
            plant->ConvolveOff();
        } else {
            log::debug("==========================> On day leo: {}", plant->object().name());
            plant->ConvolveOn();
        }
    }
}

// One turn of an awake plant. It stays with the same target until that bubble is fully wrapped or
// popping, so a plain blue takes two turns: 1 to 148, then 148 to 149. Only then is a new target
// drawn. With nothing left to wrap the plant goes to sleep.
void ball::ConvolveOn() {
    if (!object().active_in_hierarchy()) return;
    ball* target = bubble_of(vinesTakeDamage);
    if (!target || target->CheckVinesBall2() || being_destroyed(*target)) {
        target = GetVinesBallTakeDamage();
        vinesTakeDamage = target ? Ref<Object>(&target->object()) : Ref<Object>();
    }
    if (!target) {
        log::debug("==================> Convolve off 1: {}", object().name());
        ConvolveOff();
        return;
    }
    if (mainColor == BallColor::convolve_off) {
        drop_visual(*this, convolveBall);
        CreateNewBall(BallColor::convolve_on);
        start_routine(IEConvolveBallReload(kOverlayDelay));
    }
    // The second turn on a target comes through here again, so the list is searched first to hold
    // each bubble once.
    if (std::ranges::find(lstVinesBall, Ref<ball>(target)) == lstVinesBall.end()) lstVinesBall.emplace_back(target);
    log::debug("=====================> convolve sinh dây leo: {}/ vines: {}", object().name(), target->object().name());
    target->ConvolveTakeDamage();
    // The first plant to reach a bubble keeps it; from here on CheckVinesBallTakeDamage turns
    // other plants away.
    if (!target->targetConvolveBall) target->targetConvolveBall = this;
    // Only the null matters here, the drawn bubble is dropped. A target just brought to stage 1
    // still counts, so the plant stays awake to finish it, while a last target brought to stage 2
    // sends it to sleep in the same turn.
    if (!GetVinesBallTakeDamage()) {
        log::debug("==================> Convolve off 2: {}", object().name());
        ConvolveOff();
    }
}

void ball::ConvolveTakeDamage() {
    const BallColor next = grown(mainColor);
    if (next == mainColor) return;  // only plain colours and stage 1 grow
    // The old visual has to go before CreateNewBall adds the next one, or IEVinesReload would pick
    // up the old one as child 0.
    drop_visual(*this, vinesBall);
    CreateNewBall(next);
    if (object().active_in_hierarchy()) start_routine(IEVinesReload(kOverlayDelay));
}

void ball::ConvolveOff() {
    // Does nothing on a plant already asleep, so a rainbow that frees several vines of one plant
    // can call it for each of them.
    if (!object().active_in_hierarchy() || mainColor == BallColor::convolve_off) return;
    drop_visual(*this, convolveBall);
    CreateNewBall(BallColor::convolve_off);
    start_routine(IEConvolveBallReload(kOverlayDelay));
}

// Turns a wrapped bubble back into its plain colour without popping it: a red at 152 or 153
// becomes plain red. The links between bubble and plant are cut on both sides first, even if the
// bubble then proves not to be wrapped.
void ball::VinesExplodeColor() {
    if (destroyed || isVinesExplode) return;
    isVinesExplode = true;
    if (ball* plant = targetConvolveBall.get()) {
        if (plant->vinesTakeDamage.get() == &object()) plant->vinesTakeDamage.reset();
        // This shortens the plant's list, which is why IEConvolveExplode walks a copy of it.
        std::erase(plant->lstVinesBall, Ref<ball>(this));
    }
    targetConvolveBall.reset();
    const Freed* freed = freed_by_tag(object().tag());
    if (!freed || !CheckVinesBall()) {
        isVinesExplode = false;
        return;
    }
    // The freed colour goes in first; the vines leave with their burst (which clears the guard) or, before their
    // overlay was picked up, with the old visual.
    Ref<Object> overlay = vinesBall;
    // Emptied before the new visual is made, so that the bubble no longer names an overlay that is
    // on its way out; the local reference still reaches it.
    vinesBall.reset();
    if (!overlay && object().child_count() > 0) overlay = Ref<Object>(&object().child(0));
    CreateNewBall(freed->plain);
    if (VinesBall* vines = overlay ? overlay->get<VinesBall>() : nullptr) {
        vines->DestroyThis();
    } else if (overlay) {
        overlay->set_parent(nullptr, false);
        Object::destroy(*overlay);
    }
    isVinesExplode = false;
}

// Frees every wrapped bubble beside the group. One that touches two members is met twice, but by
// the second time its kind is plain and it is passed over.
void ball::VinesExplode(const std::vector<Ref<Object>>& b) {
    for (const Ref<Object>& o : b) {
        const ball* member = bubble_of(o);
        if (!member) continue;
        const auto neighbours = member->nearBalls;
        for (const Ref<Object>& n : neighbours)
            if (ball* near = bubble_of(n); near && near->CheckVinesBall()) near->VinesExplodeColor();
    }
}

// A shot that hits the plant is used up: it pops at once, the vines are freed 0.5 s later and the
// plant itself pops 0.15 s after that. isConvolveExplode is not cleared here, so a second hit
// finds it set and leaves the second shot alone.
void ball::ConvolveExplode(ball& _attackBall) {
    log::debug("=======================> Explode all vines: {}", object().name());
    if (isConvolveExplode) return;
    isConvolveExplode = true;
    _attackBall.DestroyOneBall(true);
    ConvolveScanAllVinesNear();
    if (object().active_in_hierarchy()) start_routine(IEConvolveExplode(true));
}

// The release without a shot, called when the plant is itself being popped by a sequence; hence
// false, which leaves out the plant's own pop.
void ball::ConvolveExplode() {
    log::debug("=======================> Explode all vines: {}", object().name());
    if (isConvolveExplode) return;
    isConvolveExplode = true;
    ConvolveScanAllVinesNear();
    if (object().active_in_hierarchy()) start_routine(IEConvolveExplode(false));
}

// Adopts wrapped neighbours that have no plant, so that they are freed along with the plant's own.
// Those that belong to another plant are left to it.
void ball::ConvolveScanAllVinesNear() {
    for (const Ref<Object>& n : nearBalls) {
        ball* near = bubble_of(n);
        if (!near || !near->CheckVinesBall() || near->targetConvolveBall) continue;
        near->targetConvolveBall = this;
        if (std::ranges::find(lstVinesBall, Ref<ball>(near)) == lstVinesBall.end()) lstVinesBall.emplace_back(near);
    }
}

Routine ball::IEConvolveExplode(bool _isShoot) {
    co_await seconds(kReleaseDelay);
    const auto vines = lstVinesBall;
    for (const Ref<ball>& v : vines) {
        if (!v) continue;
        log::debug("=======================> Vines explode: {}", v->object().name());
        v->VinesExplodeColor();
    }
    lstVinesBall.clear();
    if (!_isShoot) co_return;
    co_await seconds(kPopAfterRelease);
    DestroySingle(true);
}

// Waits for the replaced visual to leave, then takes the first child as the overlay. The bubble
// may have been freed in the meantime: its first child then has no VinesBall, and vinesBall ends
// up empty instead of naming a plain visual.
Routine ball::IEVinesReload(float _time) {
    co_await seconds(_time);
    if (object().child_count() == 0) co_return;
    Object& visual = object().child(0);
    VinesBall* vines = visual.get<VinesBall>();
    vinesBall = vines ? Ref<Object>(&visual) : Ref<Object>();
    if (vines) vines->Open();
}

Routine ball::IEConvolveBallReload(float _time) {
    co_await seconds(_time);
    if (object().child_count() == 0) co_return;
    Object& visual = object().child(0);
    ConvolveBall* plant = visual.get<ConvolveBall>();
    convolveBall = plant ? Ref<Object>(&visual) : Ref<Object>();
    if (plant) plant->Open();
}

void ball::VinesBallReload(float _time) {
    if (object().active_in_hierarchy()) start_routine(IEVinesReload(_time));
}

void ball::ConvolveBallReload(float _time) {
    if (object().active_in_hierarchy()) start_routine(IEConvolveBallReload(_time));
}

// An existing claim is kept, as in ConvolveOn.
void ball::SetConvelvoParent(ball& _parent) {
    if (!targetConvolveBall) targetConvolveBall = &_parent;
}

}  // namespace gb
