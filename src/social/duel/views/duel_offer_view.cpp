// The duel offer: the two faces with the VS mark between them, what a win pays, the fee and the accept button.

#include "social/duel/views/duel_offer_view.h"

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "social/duel/ui_player_versus_player.h"
#include "social/duel/views/duel_view_parts.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

using namespace social_views;
namespace style = kit::style;

namespace {
constexpr glm::vec2 kSize{640, 940};
constexpr glm::vec2 kSlot{112, 150};  // five prizes fit the row

// Gives the panel its opening and closing motion. The form's Close runs when "Off" ends, so
// playing "Off" is enough to close the offer after the panel has shrunk. "Off" starts from full
// size even if "On" was cut short.
void add_motion(UIPlayerVersusPlayer& offer, Object& panel) {
    auto& motion = panel.add<TweenSet>();
    motion.add("On", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}).from(0.3f));
    motion.add("Off", TweenStep::scale(0, 0.22f, {.ease = Ease::InBack}).from(1));
    motion.on_complete("Off", [form = Ref<UIPlayerVersusPlayer>(offer)] {
        if (form) form->Close();
    });
    offer.popup = motion;
}

// Lays out the two faces on one stage, 180 to each side of the centre, with each name under its
// face at the same x. The images and the rival's name are handed to the offer, which needs them to
// show the actual players.
void add_players(UIPlayerVersusPlayer& offer, Object& content) {
    Object& stage = kit::picture(content, "Stage",
                                 {.picture = "duel/card", .rect = from_top({0, -150}, {580, 250}), .sliced = true})
                        .object();
    Face me = face(stage, "Me", "duel/player", centred({-180, 20}, {170, 170}));
    offer.myAvatar = me.picture;
    offer.myAvatarDefault = me.fallback;
    Text& myName = kit::label(stage, "MyName",
                              {.text = "YOU",
                               .rect = centred({-180, -95}, {220, 50}),
                               .color = style::kWhite,
                               .outline = style::kBlueOutline});
    // The button and label helpers take plain text, so the text is tied to its key afterwards.
    localize(myName, Key::You);
    Face rival = face(stage, "Rival", "duel/rival_0", centred({180, 20}, {170, 170}));
    offer.rivalAvatar = rival.picture;
    offer.rivalAvatarDefault = rival.fallback;
    offer.rivalFaces = rival_faces();
    offer.txtRivalName = kit::label(
        stage, "RivalName",
        {.text = "", .rect = centred({180, -95}, {230, 50}), .color = style::kWhite, .outline = style::kRedOutline});
    Image& vs = kit::picture(stage, "VS", {.picture = "duel/vs", .rect = centred({0, 10}, {150, 112})});
    // Pulses without end from the moment the view is built, apart from the offer's own motions:
    // 0.6 seconds up to 1.08 and 0.6 seconds back, so one full pulse takes 1.2 seconds.
    tween::scale(vs.object(), glm::vec2(1.08f), 0.6f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
}

// Builds the rule, the heading and the row of prizes, one cell for each duel slot.
void add_rewards(UIPlayerVersusPlayer& offer, Object& content) {
    Text& rule = localized(content, "Rule", Key::FinishWithMoreMovesThanYourRival,
                           {.rect = from_top({0, -325}, {560, 90}), .size = style::kSmallSize});
    // The rule is a whole sentence in a box 560 wide, so it is allowed to break into lines.
    rule.wrap = true;
    localized(content, "Win", Key::YouWillGet, {.rect = from_top({0, -405}, {520, 46})});
    Object& row = kit::picture(content, "Rewards",
                               {.picture = style::kPanel, .rect = from_top({0, -515}, {580, 172}), .sliced = true})
                      .object();
    // The group places the cells side by side, which is why they are given a size but no position.
    auto& layout = row.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Horizontal;
    layout.spacing = 6;
    layout.child_alignment = Align::MiddleCenter;
    // Cell, icon and amount share one index, in the order of kDuelSlots. Changing the order in one
    // place alone would put an amount under the wrong prize.
    for (int slot = 0; slot < kDuelSlotCount; ++slot) {
        Object& cell = kit::reward_icon(row, {.name = "Slot" + std::to_string(slot),
                                              .icon = reward_icon(kDuelSlots[static_cast<size_t>(slot)]),
                                              .amount = "1",
                                              .rect = {.size = kSlot}});
        offer.lstReward[static_cast<size_t>(slot)] = Ref<Object>(cell);
        // Relies on reward_icon putting a Text inside the cell, as the result is dereferenced at
        // once. The "1" set above is a starting value that can be changed through this reference.
        offer.lstRewardText[static_cast<size_t>(slot)] = Ref<Text>(*cell.get_in_children<Text>(true));
    }
}

// The fee starts at "0"; the offer gets the counter's text as txtFee to write the real amount.
void add_fee(UIPlayerVersusPlayer& offer, Object& content) {
    localized(content, "FeeName", Key::Fee,
              {.rect = from_top({-170, -642}, {180, 50}), .alignment = Align::MiddleRight});
    auto fee = kit::counter(
        content, {.name = "Fee", .icon = style::kCoin, .text = "0", .rect = from_top({80, -642}, {190, 60})});
    offer.txtFee = fee.value;
}
}  // namespace

// Builds the offer as a popup. The form sits on the root while the motion sits on the panel, so
// the scaling acts on the panel and not on the object that is switched on and off.
UIPlayerVersusPlayer& duel_offer_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = "UIPlayerVersusPlayer", .title = "Duel", .size = kSize});
    localize(*parts.title, Key::Duel);
    auto& offer = parts.root.add<UIPlayerVersusPlayer>();
    offer.clipBtnClick = style::kClick;
    add_motion(offer, parts.panel);
    if (parts.close) {
        // The popup's own close handlers are removed first, so a press runs _CloseClick alone and
        // the form decides how to close. A popup without a close button skips this.
        parts.close->on_click.clear();
        parts.close->on_click.add([form = Ref<UIPlayerVersusPlayer>(offer)] {
            if (form) form->_CloseClick();
        });
    }
    add_players(offer, parts.content);
    add_rewards(offer, parts.content);
    add_fee(offer, parts.content);
    auto accept =
        kit::button(parts.content, {.role = "UIPlayerVersusPlayer/accept",
                                    .text = "Accept",
                                    .rect = kit::at_bottom(110, 320),
                                    .on_click = on(offer, [](UIPlayerVersusPlayer& o) { o._AcceptClick(); })});
    localize(accept.label, Key::Accept);
    // The offer is built hidden and has to be opened before it shows.
    parts.root.set_active(false);
    return offer;
}

}  // namespace gb
