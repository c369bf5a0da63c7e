/*
 * Builds the bar on a canvas of its own: a root with the bottombar and its AnimationManager, a
 * pill at the screen's foot that lays out its children in a row, and one button for each entry of
 * kBarBoosters. Each button's parts are handed to its BoosterBarBottom, which takes the taps, and
 * the buttons join the bar's list switched off. The finished bar is then given to the level
 * controller and the ball creator, and the shop popup is built on the other canvas passed in.
 */
#include "boosters/views/booster_bar_view.h"

#include <array>
#include <string>

#include "boosters/animation_manager.h"
#include "boosters/booster_bar_bottom.h"
#include "boosters/bottombar.h"
#include "boosters/views/bar_clearance.h"
#include "level/creator_ball/creator_ball.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/booster_icons.h"

namespace gb {

namespace {
namespace style = kit::style;

constexpr int kCanvasOrder = 5;  // over the board, under the level's popups
constexpr float kButtonSize = 92;
constexpr float kIconSize = 70;
constexpr float kBarHeight = 104;
constexpr float kBarBottom = 8;
constexpr float kPadding = 10;
constexpr float kSpacing = 8;
constexpr float kMarkSize = 40;
constexpr float kLockSize = 52;
// The tag is centred half this height, 17, above the button's foot, so it fills 0 to 34. At 92 - 4
// = 88 wide it leaves 2 units free on each side.
constexpr float kTagHeight = 34;
constexpr int kTagTextSize = 22;
constexpr float kGlowSize = 112;

// The layout order of the bar, one button per bar booster kind.
constexpr std::array kBarBoosters{BoostType::RainBow,       BoostType::Dragon,       BoostType::ShowMoreWay,
                                  BoostType::ThreeBallShow, BoostType::LockDevil,    BoostType::LockDead,
                                  BoostType::LocksubHolo,   BoostType::TenBallsBoost};

RectSpec corner(float x, float y, float size) {
    return {.anchor_min = {x, y}, .anchor_max = {x, y}, .size = {size, size}};
}

// Builds one booster's button with the parts for all its states at once; changing state is then a
// matter of switching objects on and off.
void bar_button(Object& grid, bottombar& bar, BoostType type) {
    const char* picture = booster_icon(type);
    Button& tap = kit::icon_button(grid, {.role = std::string("GamePlay/booster/") + std::string(BoostTypeName(type)),
                                          .picture = "level_screens/selected",
                                          .rect = {.size = {kButtonSize, kButtonSize}}});
    Object& root = tap.object();
    auto& button = root.add<BoosterBarBottom>();
    button.myParent = bar;
    button.type = type;
    tap.on_click.add(button, &BoosterBarBottom::_Click);

    // At 112 units against the button's 92, the rays reach 10 units past each edge and show around
    // it.
    Image& glow =
        kit::picture(root, "EffectUse", {.picture = "level_screens/rays", .rect = corner(0.5f, 0.5f, kGlowSize)});
    tween::rotate_local(glow.object(), -360, 6, {.ease = Ease::Linear, .loops = -1, .relative = true});
    glow.object().set_active(false);
    button.objEffectUse = glow.object();

    // The picture is made twice: this one in full colour for the open state, and a grey one under
    // a padlock for the locked state. Each goes into its own list, and only the locked pair is
    // switched off below.
    Image& icon = kit::picture(root, "Icon", {.picture = picture, .rect = corner(0.5f, 0.5f, kIconSize)});
    button.lstObjectOn.push_back(icon.object());
    Image& dim = kit::picture(
        root, "IconLocked",
        {.picture = picture, .rect = corner(0.5f, 0.5f, kIconSize), .color = Color::bytes(0x70, 0x70, 0x80)});
    Image& lock = kit::picture(root, "Lock", {.picture = "level_screens/lock", .rect = corner(0.5f, 0.5f, kLockSize)});
    button.lstObjectLock = {dim.object(), lock.object()};

    Text& count = kit::badge(root, "0");
    button.txtNumber = count;
    // The label's parent, so that switching it off hides the whole badge and not just the digits.
    button.objNumber = count.object().parent();

    Image& add = kit::picture(root, "Add", {.picture = style::kPlus, .rect = corner(1, 1, kMarkSize)});
    // corner() carries no offset, so the rect is set again to pull the mark 8 units in from the
    // corner.
    add.object().get<RectTransform>()->set(
        {.anchor_min = {1, 1}, .anchor_max = {1, 1}, .position = {-8, -8}, .size = {kMarkSize, kMarkSize}});
    button.objAdd = add.object();

    // Unlimited: a green "free" tag across the foot of the button, within it, so that the bar's place at the
    // screen's bottom edge shows it whole.
    Image& infinity = kit::picture(root, "Infinity",
                                   {.picture = "kit/button_green",
                                    .rect = {.anchor_min = {0.5f, 0},
                                             .anchor_max = {0.5f, 0},
                                             .position = {0, kTagHeight / 2},
                                             .size = {kButtonSize - 4, kTagHeight}},
                                    .sliced = true});
    kit::LabelSpec tag = kit::on_colour("Free", style::kGreenOutline, kTagTextSize);
    tag.outline_width = style::kThinOutline;
    tag.rect = RectSpec::stretch(6, 2, 6, 2);
    localize(kit::label(infinity.object(), "Mark", tag), Key::Free);
    button.objInfinity = infinity.object();

    // The badge's parent comes through a Ref and may be empty, hence the null test.
    for (Object* o : {&add.object(), &infinity.object(), button.objNumber.get(), &dim.object(), &lock.object()})
        if (o) o->set_active(false);
    bar.lstBooster.emplace_back(button);
    root.set_active(false);  // the bar opens the level's own boosters
}
}  // namespace

void build_booster_bar(GamePlay& play, mainscript& main, Object& screens) {
    Object& canvas = Object::create("BoosterBarCanvas");
    canvas.add<Canvas>().order = kCanvasOrder;
    canvas.add<Raycaster>();
    Object& root = Object::create("bottombar", &canvas);
    root.add<RectTransform>(RectSpec::stretch());
    auto& bar = root.add<bottombar>();
    auto& rules = root.add<AnimationManager>();
    bar.animationManager = rules;

    // The pivot at the bottom centre keeps the pill's foot 8 units above the screen's edge and
    // lets it widen evenly to both sides. It takes the pointer itself, so a touch between two
    // buttons also lands on the bar.
    Image& pill = kit::picture(root, "bottomBarImg",
                               {.picture = style::kCounter,
                                .rect = {.anchor_min = {0.5f, 0},
                                         .anchor_max = {0.5f, 0},
                                         .pivot = {0.5f, 0},
                                         .position = {0, kBarBottom},
                                         .size = {kBarHeight, kBarHeight}},
                                .sliced = true,
                                .takes_pointer = true});
    auto& layout = pill.object().add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Horizontal;
    // (104 - 92) / 2 leaves 6 units above and below the buttons.
    layout.padding = {kPadding, kPadding, (kBarHeight - kButtonSize) / 2, (kBarHeight - kButtonSize) / 2};
    layout.spacing = kSpacing;
    layout.child_alignment = Align::MiddleCenter;
    // The width comes from the row, not from the rect above: three buttons laid out need 3 * 92 +
    // 2 * 8 + 2 * 10 = 312.
    layout.fit_width = true;
    auto& clearance = pill.object().add<BarClearance>();
    // main must already have its moves text here. Without it the counter stays empty, and
    // BarClearance then leaves the bar where it is. home_x keeps its default 0, which must match
    // the pill's own x.
    if (main.txtMoves && main.txtMoves->object().parent())
        clearance.counter = *main.txtMoves->object().parent()->get<RectTransform>();
    // The pill is both the bar's image and the grid that holds the buttons.
    bar.bottomBarImg = pill.object();
    bar.bottomBarGrid = pill.object();
    for (BoostType type : kBarBoosters) bar_button(pill.object(), bar, type);

    play.bottombarScr = bar;
    if (main.creatBall) main.creatBall->BottomBar = bar;
    build_booster_shop(play, screens);
}

}  // namespace gb
