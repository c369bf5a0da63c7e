/*
 * Builds the two offers of extra moves, one for running out of moves and one for the level start,
 * with the texts and sprites that accompany them. build_moves_offers registers the templates
 * first, then puts both offers on one canvas above the level and hands them to GamePlay. The
 * buttons hold no buying rules: each checks its reference to the form and calls one of its
 * methods. In return the forms receive references to the panels, buttons and motions they control,
 * and OfferLines refits the out-of-moves panel to the lines left showing.
 */
#include "level/views/extra_moves_view.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "level/game_play.h"
#include "level/offers/effect_more_ball.h"
#include "level/offers/popup_more_ball.h"
#include "level/offers/smoot_plus_limit.h"
#include "level/pre_game_over.h"
#include "platform/anim/tween_set.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/forms/views/form_view.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
namespace style = kit::style;

constexpr const char* kOffer = "PreGameOver";
constexpr const char* kStart = "PopupMoreBall";
constexpr int kCanvasOrder = 100;  // over everything of the level but the loading cover
// Narrow enough that on long phones, where the screens canvas scales up, the close button stays on the screen.
constexpr glm::vec2 kOfferSize{540, 930};
constexpr float kInnerWidth = 466;  // the paper inside the frame
constexpr float kRowHeight = 112, kRowGap = 10;
// The lines under the coins, top to bottom: the coin rows, the loss notice and the video button. Each shows or hides
// by the offer's rules, and those that show close up under the coins, with the panel ending under the last.
constexpr float kLinesTop = 140;
constexpr float kLossNoticeHeight = 60, kLossNoticeGap = 16;
constexpr float kVideoHeight = 88, kVideoGap = 14;
constexpr float kGiveUpHeight = 100, kGiveUpMargin = 24;
// Seconds of a pop to full size; the island panel closes in 0.7 of it, about 0.245.
constexpr float kPop = 0.35f;
constexpr glm::vec2 kStartShownAt{0, 60}, kStartHiddenAt{1.5f, 1419};
constexpr glm::vec2 kMovesCounterAt{0, -540};  // where the level-start moves fly without a counter, near the cannon
constexpr const char* kMovesCounter = "Moves";

// Places an element by its centre, measured from the middle of the parent's top edge, so negative
// y goes down: at -44 with a height of 60 it covers 14 to 74 below the edge.
RectSpec top(glm::vec2 at, glm::vec2 size) {
    return {.anchor_min = {0.5f, 1}, .anchor_max = {0.5f, 1}, .position = at, .size = size};
}

// Yields names such as PreGameOver/buy3. The form's name in front keeps the two offers' video
// buttons apart.
std::string role(const char* form, const std::string& what) {
    return std::string(form) + "/" + what;
}

// What one coin row sells. The name goes into both the row's object and its button's role.
struct BuyRow {
    int moves;
    int price;
    const char* name;
};
// The order matters: normal_panel puts entries 0 and 1 into the small pair and entry 2 on its own.
// The prices shown are the form's own constants, since a click passes no price on.
constexpr std::array<BuyRow, 3> kRows{
    {{3, PreGameOver::kPrice3, "buy3"}, {5, PreGameOver::kPrice5, "buy5"}, {10, PreGameOver::kPrice10, "buy10"}}};

// A plate with the moves it sells at the left and its price on a green button at the right.
Object& buy_row(Object& content, float y, const BuyRow& row, PreGameOver& form) {
    Image& plate = kit::picture(
        content, std::string("Row_") + row.name,
        {.picture = "level_hud/offer_row", .rect = top({0, y}, {kInnerWidth, kRowHeight}), .sliced = true});
    kit::picture(plate.object(), "Icon",
                 {.picture = "level_hud/plus_moves",
                  .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {66, 0}, .size = {86, 86}}});
    kit::LabelSpec amount = kit::on_colour("+" + std::to_string(row.moves), style::kBlueOutline, style::kTitleSize);
    amount.rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {170, 12}, .size = {120, 60}};
    kit::label(plate.object(), "Amount", amount);
    Text& word = kit::label(
        plate.object(), "Word",
        {.text = "Moves",
         .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {170, -30}, .size = {130, 34}},
         .size = style::kSmallSize});
    localize(word, Key::Moves);
    // The click comes long after this call has returned, so the callback keeps a checkable
    // reference to the form and a copy of the count instead of the two parameters.
    Ref<PreGameOver> owner(form);
    const int moves = row.moves;
    kit::button(plate.object(),
                {.role = role(kOffer, row.name),
                 .text = std::to_string(row.price),
                 .rect = {.anchor_min = {1, 0.5f}, .anchor_max = {1, 0.5f}, .position = {-118, 0}, .size = {210, 96}},
                 .icon = style::kCoin,
                 .on_click = [owner, moves] {
                     if (!owner) return;
                     // Ten moves have a method of their own; the other rows pass 3 or 5 to the
                     // shared one.
                     if (moves == 10)
                         owner->Add10ball();
                     else
                         owner->AddMoreBall(moves);
                 }});
    return plate.object();
}

// The lines of the offer that show, stacked from `top` down, and the panel's height fitted to them and the give-up
// button along its bottom.
class OfferLines : public Component {
public:
    // One line of the stack. Its parts share a centre height and keep their own x, as the loss
    // text and the heart beside it do. The gap lies above the line and is dropped when the line is
    // the first to show.
    struct Line {
        Ref<Object> shown;  // the line shows while this object does
        std::vector<Ref<RectTransform>> parts;
        float height = 0, gap = 0;
    };
    std::vector<Line> lines;
    // Space kept above the first line and below the last, in the content's units.
    float top = 0, bottom = 0;
    Ref<RectTransform> panel, content;

protected:
    // Works the stack out afresh each frame, so whoever switches a line on or off need not report
    // it. Positions and the height are written only when they differ, which leaves a settled panel
    // untouched.
    void late_update() override {
        float y = top;
        bool first = true;
        for (const Line& line : lines) {
            // A line whose object is gone or switched off takes up neither its height nor its gap.
            if (!line.shown || !line.shown->active_self()) continue;
            if (!first) y += line.gap;
            first = false;
            // The sum runs downwards while the anchored y runs upwards, hence the minus: the coin
            // pair, 234 high and starting at 140, is centred at -257.
            const float centre = -(y + line.height / 2);
            for (const Ref<RectTransform>& part : line.parts)
                if (part && part->anchored_position().y != centre)
                    part->set_anchored_position({part->anchored_position().x, centre});
            y += line.height;
        }
        if (!panel || !content) return;
        // What the frame adds around the content. The content must stretch with the panel, so that
        // this difference survives a resize; with a content of fixed height, the panel would
        // change again each frame.
        const float chrome = panel->size().y - content->size().y;
        // With all four lines y ends at 140 + 234 + 122 + 76 + 102 = 674, and 138 below makes 812
        // plus the frame. Without the video button it is 710 plus the frame.
        const float height = chrome + y + bottom;
        if (panel->size().y != height) panel->set_size({panel->size().x, height});
    }
};

// The object must already have a rect transform, as the result is dereferenced without a check.
Ref<RectTransform> rect_of(Object& object) {
    return Ref<RectTransform>(*object.get<RectTransform>());
}

// The counter's lower edge is 104 + 30 = 134 below the top, just above kLinesTop, so a taller
// counter would need the lines moved down. The form keeps the value text.
void coins(Object& content, PreGameOver& form) {
    auto parts =
        kit::counter(content, {.name = "Coins", .icon = style::kCoin, .text = "0", .rect = top({0, -104}, {240, 60})});
    form.txtCoins = parts.value;
}

// What the loss costs: the progress of the level and, without unlimited lives, a life.
OfferLines::Line loss_notice(Object& content, PreGameOver& form) {
    Text& missing =
        kit::label(content, "MissOut", {.text = "", .rect = top({-70, 0}, {320, 44}), .size = style::kSmallSize});
    localize(missing, Key::YoullMissOutOn);
    // The text is entry 0 of the list and the life entry 1; swapping the two calls would change
    // what each index means to the form.
    form.gridItemLose.emplace_back(missing.object());
    Object& life = kit::element(content, "LoseLife", top({150, 0}, {170, kLossNoticeHeight}));
    kit::picture(life, "Heart",
                 {.picture = "level_hud/heart_broken",
                  .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {28, 0}, .size = {56, 56}}});
    Text& one =
        kit::label(life, "Text",
                   {.text = "",
                    .rect = {.anchor_min = {0, 0.5f}, .anchor_max = {0, 0.5f}, .position = {110, 0}, .size = {110, 44}},
                    .size = style::kSmallSize,
                    .color = style::kRedOutline});
    localize(one, Key::OneLife);
    form.gridItemLose.emplace_back(life);
    // The text alone decides whether the line shows. Hiding only the life leaves the line's height
    // as it is, while hiding the text closes the line up.
    return {.shown = missing.object(),
            .parts = {rect_of(missing.object()), rect_of(life)},
            .height = kLossNoticeHeight,
            .gap = kLossNoticeGap};
}

// A red note that pops over the rows when the coins do not reach a price, and fades.
void no_coin_notice(Object& content, PreGameOver& form) {
    Image& note = kit::picture(content, "NoCoins",
                               {.picture = style::kRibbon, .rect = top({0, -330}, {460, 110}), .sliced = true});
    Text& words = kit::label(note.object(), "Text", kit::on_colour("", style::kTitleOutline, style::kButtonSize));
    localize(words, Key::NoCoins);
    auto& motion = note.object().add<TweenSet>();
    motion.add("Show", TweenStep::scale(1, kPop, {.ease = Ease::OutBack}).from(0));
    // Shares the name of the step above, so a single play of Show both brings the note in and
    // takes it away; the delay is the time to read it.
    motion.add("Show", TweenStep::scale(0, kPop, {.delay = 1.2f, .ease = Ease::InBack}).from(1));
    motion.on_complete("Show", [n = Ref<Object>(note.object())] {
        if (n) n->set_active(false);
    });
    note.object().set_active(false);
    form.objNoCoinNotice = motion;
}

// Fills the popup's out-of-moves side. The frame is the whole popup panel, passed in beside the
// content because OfferLines changes its height.
void normal_panel(Object& content, PreGameOver& form, Object& frame) {
    Object& panel = kit::element(content, "popupNormal");
    form.popupNormal = panel;
    Text& lead =
        kit::label(panel, "Lead", {.text = "", .rect = top({0, -44}, {kInnerWidth, 60}), .size = style::kBodySize});
    localize(lead, Key::GetExtraMovesAndKeepPlaying);
    coins(panel, form);
    // The loss rule switches entries 0 and 1 together, and between them they hold every coin row.
    constexpr float kPairHeight = 2 * kRowHeight + kRowGap;
    // The y of 0 here, on the big row and on the video button is only a start; OfferLines sets the
    // real one.
    Object& small_buys = kit::element(panel, "SmallBuys", top({0, 0}, {kInnerWidth, kPairHeight}));
    // Inside the pair the rows are placed by hand, centred 56 and 178 below its top, so the second
    // ends at 234, the pair's full height.
    buy_row(small_buys, -kRowHeight / 2, kRows[0], form);
    buy_row(small_buys, -kRowHeight / 2 - kRowHeight - kRowGap, kRows[1], form);
    Object& big_buy = buy_row(panel, 0, kRows[2], form);
    form.gridItemBuys = {Ref<Object>(small_buys), Ref<Object>(big_buy)};
    Ref<PreGameOver> owner(form);
    auto video = kit::button(panel, {.role = role(kOffer, "video"),
                                     .text = "Free",
                                     .tone = kit::Tone::Blue,
                                     .rect = top({0, 0}, {300, kVideoHeight}),
                                     .icon = "level_screens/video",
                                     .on_click = [owner] {
                                         if (owner) owner->WatchVideoToAddBall();
                                     }});
    localize(video.label, Key::Free);
    // The form and OfferLines refer to the same object, so switching the button off also closes
    // its space.
    form.objVideo = video.button.object();
    // Sits on the normal panel, so it fits the frame only while that panel is active.
    auto& lines = panel.add<OfferLines>();
    lines.top = kLinesTop;
    // The room under the last line, 14 + 100 + 24 = 138, holds a gap, the give-up button and its
    // margin.
    lines.bottom = kVideoGap + kGiveUpHeight + kGiveUpMargin;
    lines.panel = rect_of(frame);
    lines.content = rect_of(content);
    // The list order is the order on the screen, top to bottom.
    lines.lines = {
        {.shown = small_buys, .parts = {rect_of(small_buys)}, .height = kPairHeight},
        {.shown = big_buy, .parts = {rect_of(big_buy)}, .height = kRowHeight, .gap = kRowGap},
        loss_notice(panel, form),
        {.shown = form.objVideo, .parts = {rect_of(*form.objVideo)}, .height = kVideoHeight, .gap = kVideoGap}};
    // Comes after the rows because it has to appear over them.
    no_coin_notice(panel, form);
    // Anchored to the bottom edge, so it follows when the panel's height changes and needs no
    // entry among the lines.
    auto quit = kit::button(panel, {.role = role(kOffer, "giveup"),
                                    .text = "Give Up",
                                    .tone = kit::Tone::Red,
                                    .rect = kit::at_bottom(kGiveUpHeight, 300, kGiveUpMargin),
                                    .on_click = [owner] {
                                        if (owner) owner->OnClickQuit();
                                    }});
    localize(quit.label, Key::GiveUp);
}

// Fills the popup's other side, for the island mini game, where the player replays or goes back to
// the island. It shares the popup's frame and content with the normal panel.
void island_panel(Object& content, PreGameOver& form) {
    Object& panel = kit::element(content, "popupMiniGameYourIsland");
    auto& motion = panel.add<TweenSet>();
    motion.add("Open", TweenStep::scale(1, kPop, {.ease = Ease::OutBack}).from(0));
    motion.add("Close", TweenStep::scale(0, kPop * 0.7f, {.ease = Ease::InBack}).from(1));
    // The form is told once the panel has shrunk away, so whatever must wait for the closing
    // belongs in the method called here.
    motion.on_complete("Close", [f = Ref<PreGameOver>(form)] {
        if (f) f->_DoneClosePopupMiniGame();
    });
    form.popupMiniGameYourIsland = motion;
    Text& title =
        kit::label(panel, "Title", {.text = "", .rect = top({0, -80}, {kInnerWidth, 70}), .size = style::kTitleSize});
    localize(title, Key::PlayAgain);
    Text& body = kit::label(panel, "Body",
                            {.text = "", .rect = top({0, -200}, {kInnerWidth - 16, 130}), .size = style::kBodySize});
    localize(body, Key::ReplayTheMiniGameOrGoBackToYourIsland);
    kit::picture(panel, "Jack", {.picture = "level_hud/plus_moves", .rect = top({0, -380}, {150, 150})});
    Ref<PreGameOver> owner(form);
    auto normal = kit::button(panel, {.role = role(kOffer, "replay"),
                                      .text = "Replay",
                                      .tone = kit::Tone::Blue,
                                      .rect = top({0, -560}, {340, 110}),
                                      .icon = "level_screens/video",
                                      .on_click = [owner] {
                                          if (owner) owner->_ReplayNormalClick();
                                      }});
    localize(normal.label, Key::Replay);
    // Takes exactly the same place as the button above, so just one of the two is meant to show at
    // a time; the form gets both to choose between.
    auto vip = kit::button(
        panel,
        {.role = role(kOffer, "replayvip"), .text = "Replay", .rect = top({0, -560}, {340, 110}), .on_click = [owner] {
             if (owner) owner->_ReplayVipClick();
         }});
    localize(vip.label, Key::Replay);
    form.objButtonReplayNormal = normal.button.object();
    form.objButtonReplayVip = vip.button.object();
    auto back = kit::button(panel, {.role = role(kOffer, "island"),
                                    .text = "Back to Island",
                                    .tone = kit::Tone::Red,
                                    .rect = kit::at_bottom(100, 380),
                                    .on_click = [owner] {
                                        if (owner) owner->_CloseReplayMiniGameClick();
                                    }});
    localize(back.label, Key::BackToIsland);
    // Off from the start, so the popup shows the normal side until the form switches over.
    panel.set_active(false);
}

// The "+N" over the moves counter when bought moves arrive.
Object& plus_moves_text(Object& canvas) {
    Object& root = kit::element(canvas, "effShowTextPlusMoves", {.position = {0, -330}, .size = {300, 120}});
    kit::label(root, "Text",
               {.text = "+3",
                .size = 96,
                .color = Color::bytes(0xff, 0xe0, 0x4a),
                .outline = style::kRedOutline,
                .outline_width = 6});
    auto& motion = root.add<TweenSet>();
    motion.add("Show", TweenStep::scale(1, 0.4f, {.ease = Ease::OutBack}).from(0));
    // Starts from the place the root was given and rises 100 units, from -330 to -230, going on
    // after the 0.4 second pop has ended.
    motion.add("Show", TweenStep::move_local({0, -230, 0}, 1.2f, {.ease = Ease::OutQuad}).from(glm::vec3(0, -330, 0)));
    motion.on_complete("Show", [r = Ref<Object>(root)] {
        if (r) r->set_active(false);
    });
    root.add<AudioSource>().clip = Audio::clip("sounds/move_out_endgame");
    root.set_active(false);
    return root;
}
}  // namespace

// Builds the popup and its form, then both sides of it. The form has to exist before the sides do,
// because they store their references in it and their buttons call it.
PreGameOver& add_extra_moves_offer(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kOffer, .title = "Out of Moves!", .size = kOfferSize});
    localize(*parts.title, Key::OutOfMoves);
    auto& form = add_form<PreGameOver>(parts);
    if (parts.close) {
        // Removes the action the popup came with, which would otherwise run as well as the one
        // added here.
        parts.close->on_click.clear();
        // Closing gives up; over the island panel it goes back to the island.
        parts.close->on_click.add([f = Ref<PreGameOver>(form)] {
            if (!f) return;
            // The flag is read at the click and not while building, so one close button serves
            // both sides.
            if (f->isMiniGameYourIsland)
                f->_CloseReplayMiniGameClick();
            else
                f->OnClickQuit();
        });
    }
    form.clipBtnClick = style::kClick;
    normal_panel(parts.content, form, parts.panel);
    island_panel(parts.content, form);
    return form;
}

// Builds the level-start offer, switched off. It knows the flying text only by its template name,
// so add_moves_templates has to run before the offer is used.
PopupMoreBall& add_level_start_offer(Object& canvas) {
    Object& root = kit::element(canvas, kStart);
    // Takes the pointer so that taps beside the panel do not reach the level behind it.
    kit::picture(root, "Dim", {.color = style::kDim, .takes_pointer = true});
    Image& panel = kit::picture(
        root, "objPopup",
        {.picture = style::kPopup, .rect = {.position = kStartShownAt, .size = {600, 560}}, .sliced = true});
    auto& offer = root.add<PopupMoreBall>();
    offer.objPopup = panel.object();
    offer.objEffectBalls = kMoreBallTemplate;
    Image& ribbon = kit::picture(panel.object(), "Ribbon",
                                 {.picture = style::kRibbon, .rect = top({0, 10}, {560, 120}), .sliced = true});
    Text& title = kit::label(ribbon.object(), "Title", kit::on_colour("", style::kTitleOutline, style::kButtonSize));
    localize(title, Key::StartWithExtraMoves);
    kit::picture(panel.object(), "Icon", {.picture = "level_hud/plus_moves", .rect = top({0, -190}, {150, 150})});
    // The look helper is given no place, so the rect is set on the finished label.
    kit::label(panel.object(), "Amount", kit::on_colour("+1~3", style::kBlueOutline, style::kTitleSize))
        .object()
        .get<RectTransform>()
        ->set(top({0, -300}, {300, 70}));
    Ref<PopupMoreBall> owner(offer);
    kit::button(
        panel.object(),
        {.role = role(kStart, "coins"),
         .text = std::to_string(PopupMoreBall::kPrice),
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {-138, 110}, .size = {250, 100}},
         .icon = style::kCoin,
         .on_click = [owner] {
             if (owner) owner->BuyBallByCoins();
         }});
    // Mirrors the coin button about the middle: centres 276 apart and widths of 250 leave 26
    // between them, and 37 to each edge of the 600 wide panel.
    auto video = kit::button(
        panel.object(),
        {.role = role(kStart, "video"),
         .text = "Free",
         .tone = kit::Tone::Blue,
         .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {138, 110}, .size = {250, 100}},
         .icon = "level_screens/video",
         .on_click = [owner] {
             if (owner) owner->BuyBallWatchVideo();
         }});
    localize(video.label, Key::Free);
    // A child of the root and not of the panel, so it stays put while the panel slides. Its top is
    // at -285, 65 below the resting panel's lower edge at -220.
    auto no = kit::button(root, {.role = role(kStart, "nothanks"),
                                 .text = "No, thanks",
                                 .tone = kit::Tone::Red,
                                 .rect = {.position = {0, -330}, .size = {300, 90}},
                                 .on_click = [owner] {
                                     if (owner) owner->NoThanks();
                                 }});
    localize(no.label, Key::NoThanks);
    offer.objNoThank = no.button.object();
    // Slides in from above and back out.
    auto& in = panel.object().add<TweenSet>();
    in.add("Play", TweenStep::move_local(glm::vec3(kStartShownAt, 0), 0.45f, {.ease = Ease::OutBack})
                       .from(glm::vec3(kStartHiddenAt, 0)));
    // MoveIn is called when the slide has ended, not when it begins; the same holds for MoveOut
    // below.
    in.on_complete("Play", [owner] {
        if (owner) owner->MoveIn();
    });
    offer.tweenMoveIn = in;
    // The way out has a set on an object of its own, because both motions are named Play and would
    // mix in a single set. Its step is pointed back at the panel.
    Object& out = kit::element(root, "SlideOut");
    auto& slide = out.add<TweenSet>();
    slide.add("Play", TweenStep::move_local(glm::vec3(kStartHiddenAt, 0), 0.35f, {.ease = Ease::InBack})
                          .from(glm::vec3(kStartShownAt, 0))
                          .on(panel.object()));
    slide.on_complete("Play", [owner] {
        if (owner) owner->MoveOut();
    });
    offer.tweenMoveOut = slide;
    root.set_active(false);
    return offer;
}

// Registers the flying text and the two sprites for gained and lost moves. Each name is checked by
// itself, so a repeated call adds only what is absent.
void add_moves_templates() {
    if (!Templates::exists(kMoreBallTemplate))
        Templates::add(kMoreBallTemplate, [](Object& root) {
            root.add<RectTransform>(RectSpec{.size = {220, 100}});
            auto& effect = root.add<EffectMoreBall>();
            // The moves fly to the counter, which keeps to the cannon whatever the screen's shape.
            const Ref<Object> counter = Object::find(kMovesCounter);
            // The lookup happens inside the template's function, so no counter of an earlier level
            // is held on to. Without a counter, or with one that has no rect, the moves fly to the
            // fixed place 540 below.
            const auto* counterRect = counter ? counter->get<RectTransform>() : nullptr;
            effect.posMoveDir = counterRect ? counterRect->anchored_position() : kMovesCounterAt;
            effect.txtGift = kit::label(root, "Text",
                                        {.text = "+1",
                                         .size = 72,
                                         .color = Color::bytes(0xff, 0xe0, 0x4a),
                                         .outline = style::kRedOutline,
                                         .outline_width = 6});
            root.set_active(false);
        });
    // Gain and loss differ only in sign and picture. The function copies both values, since the
    // loop's variables are gone by the time a template is used later, and structured bindings
    // could not be captured by plain name before C++20.
    for (auto [name, moves, picture] : {std::tuple{kPlusMovesTemplate, 2, "bubbles/blue_plus"},
                                        std::tuple{kMinusMovesTemplate, -2, "bubbles/blue_sub"}})
        if (!Templates::exists(name))
            Templates::add(name, [moves = moves, picture = picture](Object& root) {
                root.add<SpriteRenderer>(Sprites::get(picture)).sorting_layer = "Effect";
                root.add<SmootPlusLimit>().limitmovePlus = moves;
            });
}

// Needs one call for each level scene, as the canvas and both offers are created anew while the
// templates are reused.
void build_moves_offers(GamePlay& play) {
    add_moves_templates();
    Object& canvas = Object::create("CanvasOffers");
    canvas.add<Canvas>().order = kCanvasOrder;
    canvas.add<Raycaster>();
    play.effShowTextPlusMoves = plus_moves_text(canvas);
    play.formPreGameOver = add_extra_moves_offer(canvas);
    play.popupMoreBall = add_level_start_offer(canvas).object();
}

}  // namespace gb
