/*
 * Connects particle effects to the notification bus by name. In awake the colour, box and dragon
 * effects collect their systems hidden and subscribe their own names; BaseParticle::start then
 * adds "stopAll" for the general stop. ParticleShow differs: its names are data, so it subscribes
 * them in start, and one handler looks the arriving name up in a table of operations. Sounds start
 * through play_sound, which respects the sound setting.
 */
#include "level/effects/base_particle.h"

#include <array>
#include <string_view>

#include "data/variable_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/bus.h"
#include "platform/input/input.h"

namespace gb {

namespace {
struct ShowOperation {
    std::string_view name;
    void (ParticleShow::*play)();
};
// Pairs each show name with the method to call. A new show needs a method, a row here and a larger
// array size.
constexpr std::array<ShowOperation, 8> kShowOperations{{{"Play_ParticleMoreWay", &ParticleShow::Play_ParticleMoreWay},
                                                        {"Play_Booster0", &ParticleShow::Play_Booster0},
                                                        {"Play_Booster1", &ParticleShow::Play_Booster1},
                                                        {"Play_Booster2", &ParticleShow::Play_Booster2},
                                                        {"Play_Booster3", &ParticleShow::Play_Booster3},
                                                        {"Play_Booster4", &ParticleShow::Play_Booster4},
                                                        {"Play_Booster5", &ParticleShow::Play_Booster5},
                                                        {"Play_Booster6", &ParticleShow::Play_Booster6}}};
constexpr const char* kDebugKey = "A";  // plays the dragon effect, for looking at it

void play_sound(const Ref<AudioSource>& source) {
    if (VariableSystem::isSound && source) source->play();
}
}  // namespace

void BaseParticle::awake() {
    collect(object());
}

void BaseParticle::start() {
    Notifications::subscribe(*this, "stopAll", &BaseParticle::stopAll);
}

// Stands in for BaseParticle::awake in the effects that override it, so it has to collect before
// it hides.
void BaseParticle::collect_hidden() {
    collect(object());
    hide();
}

void Particle_Red::awake() {
    collect_hidden();
    Notifications::subscribe(*this, "Play_red", &Particle_Red::Play_red);
    Notifications::subscribe(*this, "Stop_red", &Particle_Red::Stop_red);
}

void Particle_Blue::awake() {
    collect_hidden();
    Notifications::subscribe(*this, "Play_blue", &Particle_Blue::Play_blue);
    Notifications::subscribe(*this, "Stop_blue", &Particle_Blue::Stop_blue);
}

void Particle_Yellow::awake() {
    collect_hidden();
    Notifications::subscribe(*this, "Play_yellow", &Particle_Yellow::Play_yellow);
    Notifications::subscribe(*this, "Stop_yellow", &Particle_Yellow::Stop_yellow);
}

void Particle_Green::awake() {
    collect_hidden();
    Notifications::subscribe(*this, "Play_green", &Particle_Green::Play_green);
}

void Particle_BoxBall::awake() {
    collect_hidden();
    Notifications::subscribe(*this, "Play_BoxBall", &Particle_BoxBall::Play_BoxBall);
    Notifications::subscribe(*this, "Stop_BoxBall", &Particle_BoxBall::Stop_BoxBall);
}

void Particle_BoxBall::Play_BoxBall() {
    play();
    play_sound(audioSource);
}

void Particle_dragon::awake() {
    collect_hidden();
    Notifications::subscribe(*this, "Play_dragon", &Particle_dragon::Play_dragon);
    Notifications::subscribe(*this, "Stop_dragon", &Particle_dragon::Stop_dragon);
}

void Particle_dragon::Play_dragon() {
    play_sound(audio);
    play();
}

// The particles stop whatever the sound setting; the setting and a missing source affect the audio
// alone.
void Particle_dragon::Stop_dragon() {
    if (VariableSystem::isSound && audio) audio->stop();
    stop();
}

void Particle_dragon::fixed_update() {
    if (Input::key_down(kDebugKey)) Play_dragon();
}

void ParticleShow::awake() {
    collect_hidden();
}

// Its names are scene data, given once the object exists: they are taken when it starts.
void ParticleShow::start() {
    // An empty name is not subscribed, so an effect may have just one of the two.
    for (const std::string& name : {strPlay, strStop})
        if (!name.empty()) Notifications::subscribe(*this, name, &ParticleShow::OnNamed);
    // The base start must still run, or "stopAll" would not reach an effect whose own names do not
    // include it.
    BaseParticle::start();
}

// The bus calls the operation named like the notification; a name this effect has no operation for is ignored.
void ParticleShow::OnNamed(const Notification& notification) {
    // With strPlay "Play_Booster3" the fifth row matches and Play_Booster3 runs; the return then
    // skips the stop test below.
    for (const ShowOperation& show : kShowOperations)
        if (notification.name == show.name) return (this->*show.play)();
    if (notification.name == "stop" || notification.name == "stopAll") stop();
}

void ParticleShow::Show() {
    play();
    play_sound(audioSource);
}

}  // namespace gb
