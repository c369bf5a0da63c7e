// What a contact does to a bubble: a shot stops on its aim lock, or on the first bubble that is neither a bouncer
// nor a dark ghost (none when its aim was clear to the top), or at the top border; the bottom pops it; a bubble that
// keeps bouncing pops on its 20th contact.
#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "bubble/check_ball_ghost.h"
#include "data/variable_system.h"
#include "level/mainscript.h"
#include "platform/audio/audio_source.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
constexpr int kContactsBeforePop = 20;

void play(AudioClip SoundBase::*clip) {
    if (!VariableSystem::isSound) return;
    auto* hub = SoundBase::Instance.get();
    if (!hub) return;
    if (auto* source = hub->object().get<AudioSource>()) source->play_one_shot(hub->*clip);
}

bool is_dark_ghost(const Object& o) {
    auto* ghost = o.get<CheckBallGhost>();
    return ghost && !ghost->isOn;
}
}  // namespace

// A lock that has popped or started to fall is as good as none: it will never be met, and the shot would fly
// through the whole board.
bool ball::HasAimLock() const {
    const ball* lock = targetBall.get();
    return lock && !lock->Destroyed() && lock->object().layer() == ball_rules::kSettled;
}

void ball::on_collision_enter(const Contact& contact) {
    if (!contact.other_object) return;
    if (++numbcollision == kContactsBeforePop) {
        DestroySingle(false);
        return;
    }
    Object& other = *contact.other_object;
    if (ball_rules::playing() && active_and_enabled()) {
        if (other.compare_tag("wall") || other.tag().find("reaction") != std::string::npos)
            play(&SoundBase::ObstacleCollide);
        else if (other.name() == "TopBorder")
            play(&SoundBase::hit_wall);
    }
    JudgeContact(other);
}

void ball::on_trigger_enter(const Contact& contact) {
    if (contact.other_object) JudgeContact(*contact.other_object);
}

void ball::JudgeContact(Object& other) {
    if (other.name() != "Change") ShowHigherLayer();
    if (other.compare_tag("bottom") && ball_rules::playing()) DestroyOneBall(true);
    if (other.name().find("ball") != std::string::npos && setTarget) {
        if (!active_and_enabled() || !newBall) return;
        if (other.compare_tag("chain") || other.compare_tag("lock"))
            play(&SoundBase::ColliderChain);
        else if (other.compare_tag("iron"))
            play(&SoundBase::ColliderIron);
        else
            play(&SoundBase::hit_ball);
        const bool scrolling = mainScr && mainScr->mapmoving;
        if (HasAimLock() && !scrolling) {
            if (&targetBall->object() != &other) return;
            targetBall.reset();
        } else if (other.compare_tag("reaction") || is_dark_ghost(other) || (aimClearToTop && !scrolling)) {
            return;
        }
        StopBall(true, Ref<Object>(&other));
    } else if (other.name() == "TopBorder" && setTarget && !findMesh) {
        StopBall(true, {});
    }
}

}  // namespace gb
