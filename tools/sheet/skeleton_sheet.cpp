/*
 * Loads a skeleton, measures its poses row by row with a probe outside the scene, then sizes a
 * page to the widest row and poses a separate skeleton object in each cell. The measuring and the
 * drawing both go through pose_probe() and sample_time(), so the bounds that set a row's scale
 * belong to the very poses drawn in it. The rows point into the loaded data, which has to stay
 * alive until the page is done.
 */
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
    // Starts inside out, so that the first corner added replaces both ends.
    glm::vec2 lo{1e9f}, hi{-1e9f};  // world units, y up
    void add(const Skeleton& skeleton) {
        std::vector<SkeletonQuad> quads;
        skeleton.build_mesh(quads);
        for (const SkeletonQuad& q : quads)
            for (glm::vec2 c : q.corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    }
    // The floor of 0.1 keeps a flat pose from giving layout_row() a zero height to divide by.
    glm::vec2 size() const { return glm::max(hi - lo, glm::vec2(0.1f)); }
};

// Both ends are included, hence frames - 1: with 8 frames over 2.1 s, frame 3 is at 0.9 and frame
// 7 at 2.1. A single frame shows the start, which also avoids dividing by zero.
float sample_time(const SkeletonAnimationData& animation, int frame, int frames) {
    return frames > 1 ? animation.seconds * frame / (frames - 1) : 0;
}

// One row of poses: the skins in the setup pose (no animation), or one animation's frames.
struct Row {
    const SkeletonAnimationData* animation = nullptr;
    float scale = 1;      // design pixels of the skeleton to page pixels
    glm::vec2 cell{0};    // page pixels
    glm::vec2 origin{0};  // where the skeleton's origin stands in a cell, from its top left
};

// The probe is reused from frame to frame, so each call goes back to the setup pose and sets the
// animation anew; `time` is therefore counted from the start, not from the previous frame.
void pose_probe(Skeleton& probe, const std::string& skin, const SkeletonAnimationData* animation, float time) {
    probe.set_skin(skin);
    probe.set_to_setup_pose();
    if (animation) probe.set_animation(0, animation->name, false);
    probe.update(time);
}

// Each row is scaled to fit its own poses, so that a character walking in does not shrink every other strip.
Row layout_row(const std::shared_ptr<const SkeletonData>& data, const SkeletonAnimationData* animation, int frames,
               float height) {
    Bounds bounds;
    Skeleton probe(data);
    if (animation) {
        for (int f = 0; f < frames; ++f) {
            pose_probe(probe, data->skins.front().name, animation, sample_time(*animation, f, frames));
            bounds.add(probe);
        }
    } else {
        for (const SkeletonSkin& skin : data->skins) {
            pose_probe(probe, skin.name, nullptr, 0);
            bounds.add(probe);
        }
    }
    constexpr float pad = 8;
    Row row{.animation = animation};
    // World units times 100 are design pixels. At height 240 the padding leaves 224, so poses 2
    // units high get scale 1.12, and if they are 1 unit wide the cell is 112 + 16 = 128 wide.
    row.scale = (height - 2 * pad) / (bounds.size().y * 100);
    row.cell = {bounds.size().x * 100 * row.scale + 2 * pad, height};
    // Measured from the cell's top left, so x starts from the lowest x and y from the highest,
    // since world y is up. With scale 1.12, lo.x = -0.5 and hi.y = 1.9 the origin is at (64,
    // 220.8).
    row.origin = {pad - bounds.lo.x * 100 * row.scale, pad + bounds.hi.y * 100 * row.scale};
    return row;
}

// Gives text such as "step 0.20, hit 0.55", or an empty string for an animation without events.
std::string events_text(const SkeletonAnimationData& animation) {
    std::string text;
    for (const SkeletonEventKey& e : animation.events)
        text += fmt::format("{}{} {:.2f}", text.empty() ? "" : ", ", e.name, e.time);
    return text;
}

// One pose, frozen: its skeleton is moved to the time by hand and does not run on.
void pose(SheetPage& page, const std::shared_ptr<const SkeletonData>& data, const Row& row, glm::vec2 cell,
          const std::string& skin, float time) {
    page.panel(cell, row.cell);
    Object& o = page.place(data->name, cell + row.origin, row.scale);
    Skeleton& skeleton = o.add<SkeletonAnimation>(data).skeleton();
    pose_probe(skeleton, skin, row.animation, time);
    // Must follow the posing, which needs time to advance; from here on the step taken by
    // SheetPage::write() leaves the pose where it is.
    skeleton.time_scale = 0;
}

}  // namespace

bool write_skeleton_sheet(HeadlessApp& app, const std::string& name, const std::filesystem::path& png,
                          StripOptions options) {
    auto data = SkeletonData::load(name);
    if (!data) return false;
    const int frames = std::max(1, options.frames);
    std::vector<Row> rows{layout_row(data, nullptr, frames, options.frame_height)};
    // Taken by reference because the row keeps the address; a copy would be gone after the loop.
    for (const SkeletonAnimationData& animation : data->animations)
        rows.push_back(layout_row(data, &animation, frames, options.frame_height));
    float widest = 0;
    for (const Row& row : rows) {
        // The setup row has a cell for each skin, whatever the number of frames.
        const int columns = row.animation ? frames : static_cast<int>(data->skins.size());
        widest = std::max(widest, columns * (row.cell.x + kGap));
    }
    // A row is its frame, the strip of captions above it and a gap: 240 + 18 + 6 = 264 by default.
    const float pitch = options.frame_height + kTimes + kGap;
    SheetPage page(app, {static_cast<int>(2 * kMargin + kNames + widest),
                         static_cast<int>(2 * kMargin + kTitle + rows.size() * pitch)});
    page.label(fmt::format("{}  ({})", name, data->art), {kMargin, 4}, {kNames + widest, kTitle - 6}, 24);

    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        // Includes kTimes, so this is the top of the cells; captions are placed kTimes higher, in
        // the strip left free.
        const glm::vec2 left{kMargin, kMargin + kTitle + r * pitch + kTimes};
        auto cell_at = [&](int c) { return left + glm::vec2(kNames + c * (row.cell.x + kGap), 0); };
        if (!row.animation) {
            page.label("skins", left, {kNames - 8, 26}, 20);
            for (size_t s = 0; s < data->skins.size(); ++s) {
                pose(page, data, row, cell_at(static_cast<int>(s)), data->skins[s].name, 0);
                page.label(data->skins[s].name, cell_at(static_cast<int>(s)) - glm::vec2(0, kTimes),
                           {row.cell.x, kTimes}, 14);
            }
            continue;
        }
        const SkeletonAnimationData& animation = *row.animation;
        page.label(animation.name, left, {kNames - 8, 26}, 20);
        page.label(fmt::format("{:.2f} s", animation.seconds), left + glm::vec2(0, 28), {kNames - 8, 20}, 15);
        page.label(events_text(animation), left + glm::vec2(0, 50), {kNames - 8, 20}, 13);
        for (int f = 0; f < frames; ++f) {
            const float t = sample_time(animation, f, frames);
            // Animations are drawn in the first skin, the one layout_row() measured them with.
            pose(page, data, row, cell_at(f), data->skins.front().name, t);
            page.label(fmt::format("{:.2f}", t), cell_at(f) - glm::vec2(0, kTimes), {row.cell.x, kTimes}, 13);
        }
    }
    return page.write(png);
}

}  // namespace gb::sheet
