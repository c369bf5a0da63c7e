#include "sheet/effect_sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "platform/anim/effect_data.h"
#include "platform/anim/particle_effect.h"
#include "platform/app/headless_app.h"
#include "platform/core/time.h"
#include "platform/scene.h"
#include "platform/system/random.h"
#include "sheet/sheet_page.h"

namespace gb::sheet {
namespace {

constexpr float kMargin = 12, kGap = 6, kNames = 200, kTimes = 18, kTitle = 34;
constexpr float kLongest = 3;                             // seconds drawn of an effect that never ends
constexpr float kHeight = 160;                            // page pixels a frame
constexpr float kNarrowest = 0.6f, kWidest = 2;           // a frame's width, of its height
constexpr uint64_t kSeed = 0x5eed;                        // every frame of an effect draws the same particles
constexpr Color kWater = Color::bytes(0x1e, 0x5a, 0x7e);  // under the effects: light shows, and so does shade

// Lets the sheet read the particles as they stand, to fit a row to them.
class ProbeEffect : public ParticleEffect {
public:
    using ParticleEffect::ParticleEffect;
    using ParticlePlayer::build;
};

// Runs a fresh effect to `seconds` in the frames the game would take.
void run_to(ParticlePlayer& effect, float seconds) {
    Random::cosmetic().reseed(kSeed);
    effect.play();
    const int frames = static_cast<int>(std::ceil(seconds / HeadlessApp::kStep - 1e-3f));
    for (int i = 0; i < frames; ++i) effect.simulate(HeadlessApp::kStep);
}

struct Row {
    std::shared_ptr<const EffectData> data;
    float seconds = 0;
    float scale = 1;      // design pixels of the effect to page pixels
    glm::vec2 cell{0};    // page pixels
    glm::vec2 origin{0};  // where the effect's origin stands in a cell, from its top left
};

float frame_time(const Row& row, int frame, int frames) {
    return row.seconds * (frame + 0.5f) / frames;
}

// The life and the spread of the effect at the frames drawn, from a probe at the world's origin.
Row layout_row(const std::shared_ptr<const EffectData>& data, int frames, float height) {
    Row row{.data = data};
    Object& o = Object::create("probe");
    ProbeEffect& probe = o.add<ProbeEffect>(data, ParticleOptions{.play_on_enable = false});
    // An emitter's window often outlasts its one burst: the life is until the last particle is gone.
    run_to(probe, 0);
    for (float t = HeadlessApp::kStep; probe.is_alive() && t < kLongest; t += HeadlessApp::kStep) {
        probe.simulate(HeadlessApp::kStep);
        if (probe.particle_count() > 0) row.seconds = t;
    }
    if (probe.is_alive()) row.seconds = kLongest;
    glm::vec2 lo{-0.1f}, hi{0.1f};  // world units, y up
    std::vector<ParticleQuad> quads;
    for (int f = 0; f < frames; ++f) {
        probe.clear();
        run_to(probe, frame_time(row, f, frames));
        quads.clear();
        probe.build(quads, Color::white());
        for (const ParticleQuad& q : quads)
            for (glm::vec2 c : q.corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    }
    probe.clear();  // it is gone only at the end of the frame
    Object::destroy(o);
    constexpr float pad = 6;
    const glm::vec2 spread = (hi - lo) * 100.0f;
    row.scale = std::min((height - 2 * pad) / spread.y, (kWidest * height - 2 * pad) / spread.x);
    row.cell = {std::max(spread.x * row.scale + 2 * pad, kNarrowest * height), height};
    row.origin = row.cell / 2.0f + glm::vec2(-(lo.x + hi.x), (lo.y + hi.y)) / 2.0f * 100.0f * row.scale;
    return row;
}

}  // namespace

bool write_effect_sheet(HeadlessApp& app, const std::vector<std::string>& names, const std::filesystem::path& png,
                        StripOptions options) {
    const int frames = std::max(1, options.frames);
    bool ok = true;
    std::vector<Row> rows;
    for (const std::string& name : names) {
        auto data = EffectData::load(name);
        if (data)
            rows.push_back(layout_row(data, frames, kHeight));
        else
            ok = false;
    }
    if (rows.empty()) return false;
    float widest = 0;
    for (const Row& row : rows) widest = std::max(widest, frames * (row.cell.x + kGap));
    const float pitch = kHeight + kTimes + kGap;
    SheetPage page(app, {static_cast<int>(2 * kMargin + kNames + widest),
                         static_cast<int>(2 * kMargin + kTitle + rows.size() * pitch)});
    page.label("effects", {kMargin, 4}, {kNames + widest, kTitle - 6}, 24);

    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const glm::vec2 left{kMargin, kMargin + kTitle + r * pitch + kTimes};
        page.label(row.data->name, left, {kNames - 8, 26}, 20);
        page.label(fmt::format("{:.2f} s{}", row.seconds, row.seconds >= kLongest ? ", runs on" : ""),
                   left + glm::vec2(0, 28), {kNames - 8, 20}, 15);
        for (int f = 0; f < frames; ++f) {
            const glm::vec2 cell = left + glm::vec2(kNames + f * (row.cell.x + kGap), 0);
            const float t = frame_time(row, f, frames);
            page.panel(cell, row.cell, kWater);
            auto& effect = page.place(row.data->name, cell + row.origin)
                               .add<ParticleEffect>(row.data, ParticleOptions{.play_on_enable = false});
            effect.scale = row.scale;
            run_to(effect, t);
            page.label(fmt::format("{:.2f}", t), cell - glm::vec2(0, kTimes), {row.cell.x, kTimes}, 13);
        }
    }
    // The page's own frame must not move the particles on.
    const float speed = Time::scale;
    Time::scale = 0;
    ok = page.write(png) && ok;
    Time::scale = speed;
    return ok;
}

}  // namespace gb::sheet
