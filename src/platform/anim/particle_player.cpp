/*
 * Simulates the particles of an effect and turns them into quads, in a space that the derived
 * class supplies through emitter_space(). Each step ages and moves the particles, drops the
 * expired ones, then has emit_for() work out how many are due and emit() create them. Loose
 * particles are moved into the outer space at birth; attached ones stay in the effect's own space
 * until build() places them. play() only rewinds the emitters, so particles already out live on.
 */
#include "platform/anim/particle_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/anim/animate_list.h"
#include "platform/core/component.h"
#include "platform/core/loop.h"
#include "platform/core/time.h"
#include "platform/render/sprites.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

AnimateList<ParticlePlayer>& playing() {
    static AnimateList<ParticlePlayer> list("particles", [](ParticlePlayer& p) { p.simulate(Time::delta); });
    return list;
}

float pick(Range r) {
    return Random::cosmetic().range(r.least, r.most);
}

// The third component of 0 leaves out the matrix's translation, which a velocity must not pick up.
glm::vec2 linear(const glm::mat3& m, glm::vec2 v) {
    return glm::vec2(m * glm::vec3(v, 0));
}
}  // namespace

ParticlePlayer::ParticlePlayer(std::shared_ptr<const EffectData> data, ParticleOptions options, float units_per_pixel)
    : m_data(std::move(data)), m_options(options), m_units(units_per_pixel) {
    // m_emitters matches the data's emitters index by index. Without data it stays empty, and
    // play(), simulate() and build() return early.
    if (m_data) m_emitters.resize(m_data->emitters.size());
}

ParticlePlayer::~ParticlePlayer() {
    stop_playing();
}

// Enabling again restarts the emitters if play_on_enable is set; otherwise they go on from where
// they stood.
void ParticlePlayer::start_playing(Component& owner) {
    playing().add(owner, *this);
    if (m_options.play_on_enable) play();
}

void ParticlePlayer::stop_playing() {
    playing().remove(*this);
}

void ParticlePlayer::play() {
    if (!m_data) return;
    m_emitting = true;
    for (auto& e : m_emitters) {
        e.time = 0;
        e.owed = 0;
        e.bursts = 0;
    }
}

// Particles already out finish their lives, so is_alive() can stay true for a while.
void ParticlePlayer::stop() {
    m_emitting = false;
}

void ParticlePlayer::clear() {
    for (auto& e : m_emitters) e.particles.clear();
}

size_t ParticlePlayer::particle_count() const {
    size_t n = 0;
    for (auto& e : m_emitters) n += e.particles.size();
    return n;
}

bool ParticlePlayer::is_alive() const {
    return m_emitting || particle_count() > 0;
}

void ParticlePlayer::emit(const EmitterData& data, Emitter& emitter, int count) {
    const glm::mat3 space = emitter_space();
    // The file's pixels have y down; the effect's own space has y up.
    const glm::vec2 units{m_units, -m_units};
    for (int i = 0; i < count; ++i) {
        Particle p;
        const float angle = pick(data.direction) * kDegrees;
        // File angles run clockwise but y is up here, hence the minus: 90 degrees gives {0, -1},
        // straight down.
        const glm::vec2 direction{std::cos(angle), -std::sin(angle)};
        const glm::vec2 spot = data.offset + glm::vec2(Random::cosmetic().range(-0.5f, 0.5f) * data.area.x,
                                                       Random::cosmetic().range(-0.5f, 0.5f) * data.area.y);
        // spot is still in file pixels, so units flips its y; direction is already flipped and
        // takes only the plain m_units.
        p.position = spot * units + direction * pick(data.radius) * m_units;
        p.velocity = direction * pick(data.speed) * m_units;
        p.life = pick(data.life);
        p.size = pick(data.size);
        p.rotation = -pick(data.rotation);
        p.spin = -pick(data.spin);
        p.color = data.colors[Random::cosmetic().range(0, static_cast<int>(data.colors.size()))];
        p.picture = Random::cosmetic().range(0, static_cast<int>(data.pictures.size()));
        p.born_scale = scale;
        // A loose particle has position, velocity and scale fixed at birth, so later changes to
        // the effect do not reach it. Attached ones get the current scale in build().
        if (!data.attached) {
            p.position = glm::vec2(space * glm::vec3(p.position * scale, 1));
            p.velocity = linear(space, p.velocity * scale);
        }
        emitter.particles.push_back(p);
    }
}

// Emission over the next seconds of the emitter's clock: a burst at the start of each pass, then the rate.
void ParticlePlayer::emit_for(const EmitterData& data, Emitter& e, float seconds) {
    const float before = e.time;
    e.time += seconds;
    if (!m_emitting || e.time < data.delay) return;
    const float length = std::max(data.seconds, 0.0f);
    const float run = e.time - data.delay;
    // Time spent in the delay earns nothing: with a delay of 0.5, a step from 0.4 to 0.6 counts
    // 0.1 seconds of rate.
    const float ran_before = std::max(0.0f, before - data.delay);
    const bool loops = loop.value_or(data.loop);
    if (!loops && run > length) {
        // The last stretch of rate before the end.
        if (ran_before < length) e.owed += (length - ran_before) * data.rate;
        // A step long enough to jump over the whole run still owes its burst.
        if (e.bursts == 0) {
            emit(data, e, data.burst);
            e.bursts = 1;
        }
        emit(data, e, static_cast<int>(e.owed));
        e.owed = 0;
        return;
    }
    // Passes count from 0: a length of 2 and a run of 4.5 give pass 2, so three bursts are due by
    // then. The loop below catches up when one step crosses several passes.
    const int pass = loops && length > 0 ? static_cast<int>(run / length) : 0;
    while (e.bursts <= pass) {
        emit(data, e, data.burst);
        ++e.bursts;
    }
    e.owed += (run - ran_before) * data.rate;
    // Only whole particles are emitted and the fraction is carried over: a rate of 10 with steps
    // of 0.016 seconds owes 0.16 a step, so the first one comes on the seventh.
    const int now = static_cast<int>(e.owed);
    emit(data, e, now);
    e.owed -= static_cast<float>(now);
}

void ParticlePlayer::simulate(float seconds) {
    seconds *= speed;
    if (!m_data || seconds <= 0) return;
    const glm::vec2 down{0, -1};
    for (size_t i = 0; i < m_emitters.size(); ++i) {
        const EmitterData& data = m_data->emitters[i];
        Emitter& e = m_emitters[i];
        for (Particle& p : e.particles) {
            p.age += seconds;
            // Loose velocities already include the scale from birth, so gravity must match it;
            // attached ones are scaled in build().
            const float s = data.attached ? 1 : p.born_scale;
            p.velocity += down * (data.gravity * m_units * s * seconds);
            if (data.drag > 0) {
                // Exact for any step length, so a long frame does not change where a dragged particle stops.
                const float decay = std::exp(-data.drag * seconds);
                // The distance covered while the speed decays: at drag 2 and speed 4 with no
                // gravity, the total approaches 2.
                p.position += p.velocity * ((1 - decay) / data.drag);
                p.velocity *= decay;
            } else {
                p.position += p.velocity * seconds;
            }
            p.rotation += p.spin * seconds;
        }
        // Done before emission, so new particles are not aged in the step that creates them, and
        // those kept have an age below their life.
        std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.life; });
        emit_for(data, e, seconds);
    }
    // Emission ends when every emitter has had its time, unless one loops.
    if (m_emitting) {
        bool any = false;
        for (size_t i = 0; i < m_emitters.size(); ++i) {
            const EmitterData& d = m_data->emitters[i];
            // The delay counts too: a delay of 2 and 1 second of emission keep this on until the
            // clock passes 3.
            if (loop.value_or(d.loop) || m_emitters[i].time <= d.delay + d.seconds) any = true;
        }
        m_emitting = any;
    }
}

void ParticlePlayer::build(std::vector<ParticleQuad>& out, Color tint) {
    if (!m_data) return;
    const glm::mat3 space = emitter_space();
    for (size_t i = 0; i < m_emitters.size(); ++i) {
        const EmitterData& data = m_data->emitters[i];
        Emitter& e = m_emitters[i];
        if (e.particles.empty()) continue;
        // Sprites are looked up the first time the emitter has particles to draw, then kept.
        if (e.pictures.empty())
            for (auto& name : data.pictures) e.pictures.push_back(Sprites::get(name));
        const Blend blend = data.additive ? Blend::Additive : Blend::Alpha;
        for (const Particle& p : e.particles) {
            const Sprite& sprite = *e.pictures[p.picture];
            const float t = p.age / p.life;
            const float s = p.size * over_life(data.size_over_life, t) * (data.attached ? scale : p.born_scale);
            const glm::vec2 half = sprite.size * data.stretch * (0.5f * m_units * s);
            glm::vec2 center = p.position * (data.attached ? scale : 1.0f);
            glm::vec2 velocity = p.velocity;
            if (data.attached) {
                center = glm::vec2(space * glm::vec3(center, 1));
                velocity = linear(space, velocity);
            }
            float angle = p.rotation * kDegrees;
            // Motion replaces the particle's own rotation, except at zero velocity, which has no
            // direction.
            if (data.align_to_motion && glm::length(velocity) > 0) angle = std::atan2(velocity.y, velocity.x);
            const glm::vec2 ax{std::cos(angle), std::sin(angle)}, ay{-ax.y, ax.x};
            ParticleQuad q{
                {},   sprite.uv_min, sprite.uv_max, sprite.texture, p.color * (data.tinted ? tint : Color::white()),
                blend};
            q.color.a *= over_life(data.alpha_over_life, t);
            // Clockwise from the top left with y up, in step with the texture corners its users
            // assign.
            const glm::vec2 offsets[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
            for (int k = 0; k < 4; ++k) q.corners[k] = center + ax * offsets[k].x + ay * offsets[k].y;
            out.push_back(q);
        }
    }
}

}  // namespace gb
