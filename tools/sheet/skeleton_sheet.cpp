#include "sheet/skeleton_sheet.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/anim/skeleton_animation.h"
#include "platform/scene.h"
#include "sheet/sheet_page.h"

namespace gb::sheet {
namespace {

constexpr float kMargin = 12, kGap = 6, kNames = 230, kTimes = 18, kTitle = 34;

struct Bounds {
    glm::vec2 lo{1e9f}, hi{-1e9f};  // world units, y up
    void add(const Skeleton& skeleton) {
        std::vector<SkeletonQuad> quads;
        skeleton.build_mesh(quads);
        for (const SkeletonQuad& q : quads)
            for (glm::vec2 c : q.corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    }
    glm::vec2 size() const { return glm::max(hi - lo, glm::vec2(0.1f)); }
};

float sample_time(const SkeletonAnimationData& animation, int frame, int frames) {
    return frames > 1 ? animation.seconds * frame / (frames - 1) : 0;
}

// Every pose that the sheet will show, so that one scale fits them all.
Bounds bounds_of(const std::shared_ptr<const SkeletonData>& data, int frames) {
    Bounds bounds;
    Skeleton probe(data);
    for (const SkeletonSkin& skin : data->skins) {
        probe.set_skin(skin.name);
        probe.set_to_setup_pose();
        probe.update(0);
        bounds.add(probe);
    }
    probe.set_skin(data->skins.front().name);
    for (const SkeletonAnimationData& animation : data->animations)
        for (int f = 0; f < frames; ++f) {
            probe.set_to_setup_pose();
            probe.set_animation(0, animation.name, false);
            probe.update(sample_time(animation, f, frames));
            bounds.add(probe);
        }
    return bounds;
}

std::string events_text(const SkeletonAnimationData& animation) {
    std::string text;
    for (const SkeletonEventKey& e : animation.events)
        text += fmt::format("{}{} {:.2f}", text.empty() ? "" : ", ", e.name, e.time);
    return text;
}

struct Layout {
    float scale;       // design pixels of the skeleton to page pixels
    glm::vec2 cell;    // page pixels
    glm::vec2 origin;  // where the skeleton's origin stands in a cell, from its top left
};

// One pose, frozen: its skeleton is moved to the time by hand and does not run on.
void pose(SheetPage& page, const std::shared_ptr<const SkeletonData>& data, const Layout& layout, glm::vec2 cell,
          const std::string& skin, const SkeletonAnimationData* animation, float time) {
    page.panel(cell, layout.cell);
    Object& o = page.place(data->name, cell + layout.origin, layout.scale);
    Skeleton& skeleton = o.add<SkeletonAnimation>(data).skeleton();
    skeleton.set_skin(skin);
    skeleton.set_to_setup_pose();
    if (animation) skeleton.set_animation(0, animation->name, false);
    skeleton.update(time);
    skeleton.time_scale = 0;
}

}  // namespace

bool write_skeleton_sheet(HeadlessApp& app, const std::string& name, const std::filesystem::path& png,
                          StripOptions options) {
    auto data = SkeletonData::load(name);
    if (!data) return false;
    const int frames = std::max(1, options.frames);
    const Bounds bounds = bounds_of(data, frames);
    const float pad = 8;
    Layout layout;
    layout.scale = (options.frame_height - 2 * pad) / (bounds.size().y * 100);
    layout.cell = {bounds.size().x * 100 * layout.scale + 2 * pad, options.frame_height};
    layout.origin = {pad - bounds.lo.x * 100 * layout.scale, pad + bounds.hi.y * 100 * layout.scale};

    const int columns = std::max<int>(frames, static_cast<int>(data->skins.size()));
    const float row = options.frame_height + kTimes + kGap;
    const int rows = 1 + static_cast<int>(data->animations.size());
    SheetPage page(app, {static_cast<int>(2 * kMargin + kNames + columns * (layout.cell.x + kGap)),
                         static_cast<int>(2 * kMargin + kTitle + rows * row)});
    page.label(fmt::format("{}  ({})", name, data->art), {kMargin, 4}, {kNames + columns * layout.cell.x, kTitle - 6},
               24);

    auto strip_at = [&](int r, int c) {
        return glm::vec2{kMargin + kNames + c * (layout.cell.x + kGap), kMargin + kTitle + r * row + kTimes};
    };
    page.label("skins", {kMargin, kMargin + kTitle + kTimes}, {kNames - 8, 26}, 20);
    for (size_t s = 0; s < data->skins.size(); ++s) {
        const glm::vec2 at = strip_at(0, static_cast<int>(s));
        pose(page, data, layout, at, data->skins[s].name, nullptr, 0);
        page.label(data->skins[s].name, at - glm::vec2(0, kTimes), {layout.cell.x, kTimes}, 14);
    }
    for (size_t a = 0; a < data->animations.size(); ++a) {
        const SkeletonAnimationData& animation = data->animations[a];
        const int r = 1 + static_cast<int>(a);
        const glm::vec2 left{kMargin, kMargin + kTitle + r * row + kTimes};
        page.label(animation.name, left, {kNames - 8, 26}, 20);
        page.label(fmt::format("{:.2f} s", animation.seconds), left + glm::vec2(0, 28), {kNames - 8, 20}, 15);
        page.label(events_text(animation), left + glm::vec2(0, 50), {kNames - 8, 20}, 13);
        for (int f = 0; f < frames; ++f) {
            const float t = sample_time(animation, f, frames);
            const glm::vec2 at = strip_at(r, f);
            pose(page, data, layout, at, data->skins.front().name, &animation, t);
            page.label(fmt::format("{:.2f}", t), at - glm::vec2(0, kTimes), {layout.cell.x, kTimes}, 13);
        }
    }
    return page.write(png);
}

}  // namespace gb::sheet
