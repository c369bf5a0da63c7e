#include "platform/anim/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/core/loop.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/render/sprites.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr float kUnitsPerPixel = 0.01f;
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

std::vector<ParticleEffect*>& live() {
    static std::vector<ParticleEffect*> list;
    return list;
}

void run_all() {
    std::vector<Ref<ParticleEffect>> all(live().begin(), live().end());
    for (auto& ref : all)
        if (ParticleEffect* p = ref.get(); p && p->active_and_enabled())
            guarded(*p, "particles", [&] { p->simulate(Time::delta); });
}

float pick(Range r) {
    return Random::cosmetic().range(r.least, r.most);
}

// Content space (pixels, y down) to world units (y up).
glm::vec2 units(glm::vec2 pixels) {
    return {pixels.x * kUnitsPerPixel, -pixels.y * kUnitsPerPixel};
}

glm::vec2 linear(const glm::mat3& m, glm::vec2 v) {
    return glm::vec2(m * glm::vec3(v, 0));
}
}  // namespace

ParticleEffect::ParticleEffect(std::string_view name, ParticleOptions options)
    : ParticleEffect(EffectData::load(name), options) {}

ParticleEffect::ParticleEffect(std::shared_ptr<const EffectData> data, ParticleOptions options)
    : m_data(std::move(data)), m_options(options) {
    if (m_data) m_emitters.resize(m_data->emitters.size());
}

void ParticleEffect::awake() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Loop::add_system(Loop::Stage::Animate, "particles", run_all);
    }
}

void ParticleEffect::on_enable() {
    Renderer::on_enable();
    live().push_back(this);
    if (m_options.play_on_enable) play();
}

void ParticleEffect::on_disable() {
    Renderer::on_disable();
    std::erase(live(), this);
}

void ParticleEffect::play() {
    if (!m_data) return;
    m_emitting = true;
    for (auto& e : m_emitters) {
        e.time = 0;
        e.owed = 0;
        e.bursts = 0;
    }
}

void ParticleEffect::stop() {
    m_emitting = false;
}

void ParticleEffect::clear() {
    for (auto& e : m_emitters) e.particles.clear();
}

size_t ParticleEffect::particle_count() const {
    size_t n = 0;
    for (auto& e : m_emitters) n += e.particles.size();
    return n;
}

bool ParticleEffect::is_alive() const {
    return m_emitting || particle_count() > 0;
}

void ParticleEffect::emit(const EmitterData& data, Emitter& emitter, int count) {
    const glm::mat3& world = object().world_matrix();
    for (int i = 0; i < count; ++i) {
        Particle p;
        const float angle = pick(data.direction) * kDegrees;
        const glm::vec2 direction{std::cos(angle), -std::sin(angle)};
        const glm::vec2 spot = data.offset + glm::vec2(Random::cosmetic().range(-0.5f, 0.5f) * data.area.x,
                                                       Random::cosmetic().range(-0.5f, 0.5f) * data.area.y);
        p.position = units(spot) + direction * pick(data.radius) * kUnitsPerPixel;
        p.velocity = direction * pick(data.speed) * kUnitsPerPixel;
        p.life = pick(data.life);
        p.size = pick(data.size);
        p.rotation = -pick(data.rotation);
        p.spin = -pick(data.spin);
        p.color = data.colors[Random::cosmetic().range(0, static_cast<int>(data.colors.size()))];
        p.picture = Random::cosmetic().range(0, static_cast<int>(data.pictures.size()));
        p.born_scale = scale;
        if (!data.attached) {
            p.position = glm::vec2(world * glm::vec3(p.position * scale, 1));
            p.velocity = linear(world, p.velocity * scale);
        }
        emitter.particles.push_back(p);
    }
}

// Emission over the next seconds of the emitter's clock: a burst at the start of each pass, then the rate.
void ParticleEffect::emit_for(const EmitterData& data, Emitter& e, float seconds) {
    const float before = e.time;
    e.time += seconds;
    if (!m_emitting || e.time < data.delay) return;
    const float length = std::max(data.seconds, 0.0f);
    const float run = e.time - data.delay;
    const float ran_before = std::max(0.0f, before - data.delay);
    if (!data.loop && run > length) {
        // The last stretch of rate before the end.
        if (ran_before < length) e.owed += (length - ran_before) * data.rate;
        if (e.bursts == 0) {
            emit(data, e, data.burst);
            e.bursts = 1;
        }
        emit(data, e, static_cast<int>(e.owed));
        e.owed = 0;
        return;
    }
    const int pass = data.loop ? static_cast<int>(run / length) : 0;
    while (e.bursts <= pass) {
        emit(data, e, data.burst);
        ++e.bursts;
    }
    e.owed += (run - ran_before) * data.rate;
    const int now = static_cast<int>(e.owed);
    emit(data, e, now);
    e.owed -= static_cast<float>(now);
}

void ParticleEffect::simulate(float seconds) {
    if (!m_data || seconds <= 0) return;
    const glm::vec2 down{0, -1};
    for (size_t i = 0; i < m_emitters.size(); ++i) {
        const EmitterData& data = m_data->emitters[i];
        Emitter& e = m_emitters[i];
        for (Particle& p : e.particles) {
            p.age += seconds;
            const float s = data.attached ? 1 : p.born_scale;
            p.velocity += down * (data.gravity * kUnitsPerPixel * s * seconds);
            if (data.drag > 0) {
                // Exact for any step length, so a long frame does not change where a dragged particle stops.
                const float decay = std::exp(-data.drag * seconds);
                p.position += p.velocity * ((1 - decay) / data.drag);
                p.velocity *= decay;
            } else {
                p.position += p.velocity * seconds;
            }
            p.rotation += p.spin * seconds;
        }
        std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.life; });
        emit_for(data, e, seconds);
    }
    // Emission ends when every emitter has had its time, unless one loops.
    if (m_emitting) {
        bool any = false;
        for (size_t i = 0; i < m_emitters.size(); ++i) {
            const EmitterData& d = m_data->emitters[i];
            if (d.loop || m_emitters[i].time <= d.delay + d.seconds) any = true;
        }
        m_emitting = any;
    }
}

void ParticleEffect::draw(DrawList& list, const View& view) {
    if (!m_data || !visible) return;
    const glm::mat3& world = object().world_matrix();
    for (size_t i = 0; i < m_emitters.size(); ++i) {
        const EmitterData& data = m_data->emitters[i];
        Emitter& e = m_emitters[i];
        if (e.particles.empty()) continue;
        if (e.pictures.empty())
            for (auto& name : data.pictures) e.pictures.push_back(Sprites::get(name));
        const Blend blend = data.additive ? Blend::Additive : Blend::Alpha;
        for (const Particle& p : e.particles) {
            const Sprite& sprite = *e.pictures[p.picture];
            const float t = p.age / p.life;
            const float s = p.size * over_life(data.size_over_life, t) * (data.attached ? scale : p.born_scale);
            glm::vec2 half = sprite.size * data.stretch * (0.5f * kUnitsPerPixel * s);
            glm::vec2 center = p.position * (data.attached ? scale : 1.0f);
            glm::vec2 velocity = p.velocity;
            if (data.attached) {
                center = glm::vec2(world * glm::vec3(center, 1));
                velocity = linear(world, velocity);
            }
            float angle = p.rotation * kDegrees;
            if (data.align_to_motion && glm::length(velocity) > 0) angle = std::atan2(velocity.y, velocity.x);
            const glm::vec2 ax{std::cos(angle), std::sin(angle)}, ay{-ax.y, ax.x};
            const float reach = std::max(half.x, half.y) * 1.5f;
            if (!view.visible(center - reach, center + reach)) continue;
            Color c = p.color * (data.tinted ? m_tint : Color::white());
            c.a *= over_life(data.alpha_over_life, t);
            const glm::vec2 offsets[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
            const glm::vec2 uv[4] = {
                sprite.uv_min, {sprite.uv_max.x, sprite.uv_min.y}, sprite.uv_max, {sprite.uv_min.x, sprite.uv_max.y}};
            Vertex corners[4];
            for (int k = 0; k < 4; ++k)
                corners[k] = {view.to_screen(center + ax * offsets[k].x + ay * offsets[k].y), uv[k], c};
            list.add_quad({sort_key(), sprite.texture, blend, std::nullopt}, corners);
        }
    }
}

}  // namespace gb
