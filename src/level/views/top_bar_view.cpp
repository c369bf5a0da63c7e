#include "level/views/top_bar_view.h"

#include <array>
#include <string>

#include "bubble/ball_color.h"
#include "level/mainscript.h"
#include "level/progress_bar_script.h"
#include "level/scenery/camera_x.h"
#include "level/scenery/world_anchor.h"
#include "level/ui_top_bar.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/screen.h"
#include "platform/render/sprites.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui/kit/elements.h"
#include "ui/kit/style.h"

namespace gb {

namespace {
namespace style = kit::style;

// Over the board's bubbles (0 and 1), their crates and the side bars (5), so a board pushed up by a long column
// passes under it; under the level's own canvas (pause button, banners) and the kittens flying to its icon (12).
constexpr int kCanvasOrder = 8;
constexpr float kBarHeight = 104, kTallBarHeight = kTopBarReach;
constexpr float kStarBarWidth = 280;
constexpr float kStarSize = 40;
constexpr int kScoreSize = 34, kTargetSize = 42, kMovesSize = 50;
constexpr glm::vec2 kMovesOffset{0, 0.62f};  // world units above the cannon's foot: its wheel
constexpr float kMovesDisc = 112;
// The target icons: an ordinary kitten, then the partners of levels 4, 7, 14 and 17.
constexpr std::array<BallColor, 5> kTargetIcons{BallColor::yellow_target, BallColor::alfred_target,
                                                BallColor::curly_target, BallColor::mermaid_target,
                                                BallColor::arthur_target};

SpriteRef bubble_picture(BallColor kind) {
    return Sprites::get("bubbles/" + std::string(BallColorName(kind)));
}

// Stars whose scores lie close together would be placed on top of each other: once the bar has placed its marks,
// an earlier mark makes way to the left, so that each star shows whole.
class StarMarkSpacing : public Component {
public:
    static constexpr float kLeastGap = kStarSize * 0.8f;
    std::array<Ref<RectTransform>, 3> marks;

protected:
    void late_update() override {
        // The last star stands at the bar's end once the marks are placed; until then there is nothing to space.
        if (!marks.back() || marks.back()->anchored_position().x <= 0) return;
        for (size_t i = marks.size() - 1; i > 0; --i) {
            if (!marks[i] || !marks[i - 1]) return;
            glm::vec2 earlier = marks[i - 1]->anchored_position();
            const float room = marks[i]->anchored_position().x - kLeastGap;
            if (earlier.x > room) {
                earlier.x = room;
                marks[i - 1]->set_anchored_position(earlier);
            }
        }
        Scenes::remove(*this);
    }
};

struct BarParts {
    Object& root;
    Text& score;
    Text& target;
    Image& icon;
    UITopBar& bar;
};

void targets(Object& band, Text*& text, Image*& icon) {
    Image& ring = kit::picture(
        band, "TargetRing",
        {.picture = "level_hud/target_ring",
         .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {58, 6}, .size = {86, 86}}});
    icon = &kit::picture(ring.object(), "Target_Icon", {.rect = RectSpec::stretch(8, 8, 8, 8)});
    icon->preserve_aspect = true;
    icon->sprite = bubble_picture(kTargetIcons[0]);
    kit::LabelSpec count = kit::on_colour("0/0", style::kInk, kTargetSize);
    count.rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {168, 6}, .size = {130, 60}};
    count.alignment = Align::MiddleLeft;
    text = &kit::label(band, "txtTarget", count);
}

void star_bar(Object& band, UITopBar& bar) {
    Image& trough = kit::picture(
        band, "ProgressBar",
        {.picture = style::kBar, .rect = {.position = {30, -14}, .size = {kStarBarWidth, 28}}, .sliced = true});
    Image& fill = kit::picture(trough.object(), "Fill",
                               {.picture = style::kBarFill, .rect = RectSpec::stretch(4, 4, 4, 4), .sliced = true});
    auto& slider = trough.object().add<Slider>();
    slider.fill = *fill.object().get<RectTransform>();
    slider.set_interactable(false);
    slider.set_value(1);  // the full value the bar measures from
    auto& progress = trough.object().add<ProgressBarScript>();
    progress.slider = slider;
    progress.barSize = static_cast<int>(kStarBarWidth);
    progress.myParent = bar;
    std::array<Ref<RectTransform>*, 3> marks{&progress.star1, &progress.star2, &progress.star3};
    for (size_t i = 0; i < marks.size(); ++i) {
        Image& empty =
            kit::picture(trough.object(), "Star" + std::to_string(i + 1),
                         {.picture = style::kStarEmpty,
                          .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .size = {kStarSize, kStarSize}}});
        *marks[i] = *empty.object().get<RectTransform>();
        Image& lit = kit::picture(empty.object(), "On", {.picture = style::kStar});
        lit.object().set_active(false);
        bar.lstStarOn.emplace_back(lit.object());
    }
    auto& spacing = trough.object().add<StarMarkSpacing>();
    for (size_t i = 0; i < marks.size(); ++i) spacing.marks[i] = *marks[i];
}

BarParts top_bar(Object& canvas, const char* name, float height) {
    Image& band =
        kit::picture(canvas, name,
                     {.picture = "level_hud/top_bar",
                      .rect = {.anchor_min = {0, 1}, .anchor_max = {1, 1}, .pivot = {0.5f, 1}, .size = {0, height}},
                      .sliced = true,
                      .takes_pointer = true});
    auto& bar = band.object().add<UITopBar>();
    // The content keeps the normal bar's place below the top edge; a taller band only reaches further up.
    Object& content =
        kit::element(band.object(), "Content",
                     {.anchor_min = {0, 0}, .anchor_max = {1, 0}, .pivot = {0.5f, 0}, .size = {0, kBarHeight}});
    Text* target = nullptr;
    Image* icon = nullptr;
    targets(content, target, icon);
    kit::LabelSpec score = kit::on_colour("0", style::kInk, kScoreSize);
    score.rect = {.position = {30, 22}, .size = {260, 44}};
    Text& scoreText = kit::label(content, "txtScore", score);
    star_bar(content, bar);
    return {band.object(), scoreText, *target, *icon, bar};
}
}  // namespace

void build_top_bar(mainscript& main, Object& camera) {
    Object& canvas = Object::create("CanvasTopBar");
    canvas.add<Canvas>().order = kCanvasOrder;
    canvas.add<Raycaster>();  // taps on the bar do not shoot
    BarParts normal = top_bar(canvas, "Topbar", kBarHeight);
    BarParts tall = top_bar(canvas, "TopbarX", kTallBarHeight);
    tall.root.set_active(false);
    if (auto* fit = camera.get<CameraX>()) {
        fit->Topbar = normal.root;
        fit->TopbarX = tall.root;
        // Tall screens show the board's width, at the design's pixels a unit, so the bar's extra design pixels
        // are the world height the view's top rises by to keep the board's top row under the tall bar.
        fit->viewTopX = fit->viewTop + (kTallBarHeight - kBarHeight) / Screen::kDesignPixelsPerUnit;
    }
    main.UITopBar = normal.bar;
    main.UITopBarIPX = tall.bar;
    main.txtScoreTopbar = normal.score;
    main.txtScoreTopbarX = tall.score;
    main.txtTargetTopbar = normal.target;
    main.txtTargetTopbarX = tall.target;
    main.imgTarget = normal.icon;
    main.imgTargetX = tall.icon;
    main.lstSprTargets.clear();
    for (BallColor kind : kTargetIcons) main.lstSprTargets.push_back(bubble_picture(kind));
}

void build_moves_counter(Object& canvas, mainscript& main, const char* cannon) {
    Image& disc =
        kit::picture(canvas, "Moves", {.picture = "level_hud/moves", .rect = {.size = {kMovesDisc, kMovesDisc}}});
    main.txtMoves = kit::label(disc.object(), "txtMoves", kit::on_colour("", style::kInk, kMovesSize));
    auto& anchor = disc.object().add<WorldAnchor>();
    anchor.targetName = cannon;
    anchor.offset = kMovesOffset;
    anchor.canvas = canvas;
    // Where the flying moves icons of the plus and minus bubbles land.
    Object& arrow = Object::create("MovesArrow");
    arrow.set_tag("arrow");
    auto& follow = arrow.add<WorldAnchor>();
    follow.targetName = cannon;
    follow.offset = kMovesOffset;
}

}  // namespace gb
