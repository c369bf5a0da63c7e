// The duel result: a title bar for the win or the loss, the two cards with the winner's crown, the seven reward
// slots and the get-now button; on a win the claim popup shows the rewards once more.

#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/render/sprites.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "social/duel/item_reward_pvp.h"
#include "social/duel/popup_reward_pvp_in_game.h"
#include "social/duel/ui_pvp_reward.h"
#include "social/duel/user_pvp.h"
#include "social/duel/views/duel_view_parts.h"
#include "social/duel/views/duel_views.h"
#include "ui/kit/kit.h"
#include "ui/localization/localized_text.h"

namespace gb {

using namespace social_views;
namespace style = kit::style;

namespace {
// Half the distance between the two cards' centres. Each card is 280 wide, so at -160 and 160
// their inner edges stand at -20 and 20, which leaves a gap of 40 under the VS mark.
constexpr float kCardX = 160;
// The x, on the card's own side, where a card waits before its "In" tween and where its "Out"
// tween leaves it.
constexpr float kHiddenX = 620;
constexpr float kCardY = 150;
constexpr float kClaimItemsTop = 190;      // the centre of the claim popup's row of items, below the paper's top
constexpr glm::vec2 kClaimCell{150, 200};  // a won item on its bed, its amount under it

// Calls fn on owner when the tween named id completes. The callback holds a Ref and tests it,
// because the tween may finish after the owner has gone. T is deduced from both owner and fn, so
// fn must be declared in the owner's own class; a method inherited from a base would not compile.
template <class T>
void notify_on(TweenSet& tweens, const char* id, T& owner, void (T::*fn)()) {
    tweens.on_complete(id, [target = Ref<T>(owner), fn] {
        if (target) ((*target).*fn)();
    });
}

// The win and the loss bar fill the same rectangle of their parent and differ in text, outline and
// sprite. The bar's object is returned so that the result can switch each one by itself.
Object& title_bar(Object& parent, const char* name, Key key, Color outline, const char* ribbon) {
    Image& bar = kit::picture(parent, name, {.picture = ribbon, .rect = centred({0, 0}, {560, 120}), .sliced = true});
    localized(bar.object(), "Title", key,
              {.rect = RectSpec::stretch(40, 20, 40, 10),
               .size = style::kTitleSize,
               .color = style::kWhite,
               .outline = outline});
    return bar.object();
}

// Builds one player's card, for either side: the sign of x and of the hidden place mirrors the
// layout. The card is handed back inactive and already moved to its hidden place, with its refs
// filled in for the result to drive.
UserPVP& user_card(Object& parent, UIPVPReward& result, PVPType type) {
    const bool you = type == PVPType::YOU;
    const float x = you ? -kCardX : kCardX;
    Object& root = kit::picture(parent, you ? "You" : "Rival",
                                {.picture = "duel/card", .rect = centred({x, kCardY}, {280, 380}), .sliced = true})
                       .object();
    auto& user = root.add<UserPVP>();
    user.type = type;
    Face picture = face(root, "Face", you ? "duel/player" : "duel/rival_0", centred({0, 60}, {190, 190}));
    user.avatar = picture.picture;
    user.avatarDefault = picture.fallback;
    // The rival's card alone gets the set of drawn faces; the player's own drawn face is fixed.
    if (!you) user.rivalFaces = rival_faces();
    user.arrTextName.emplace_back(kit::label(root, "Name",
                                             {.text = "",
                                              .rect = centred({0, -66}, {250, 54}),
                                              .color = style::kWhite,
                                              .outline = you ? style::kBlueOutline : style::kRedOutline}));
    kit::picture(root, "Badge", {.picture = "duel/badge", .rect = centred({-56, -136}, {80, 80})});
    // Shares the badge's centre, so the count stands on the badge. It is added after the badge in
    // order to be drawn over it.
    user.txtNumberBall = kit::label(root, "Balls",
                                    {.text = "0",
                                     .rect = centred({-56, -136}, {76, 58}),
                                     .size = style::kButtonSize,
                                     .color = style::kWhite,
                                     .outline = style::kInk});
    localized(root, "Moves", Key::Moves,
              {.rect = centred({50, -136}, {130, 50}),
               .color = style::kWhite,
               .outline = style::kInk,
               .alignment = Align::MiddleLeft});
    Image& crown = kit::picture(root, "Crown", {.picture = "duel/crown", .rect = centred({0, 200}, {140, 105})});
    auto& crownIn = crown.object().add<TweenSet>();
    // The crown drops from 2.2 times its size to 1, and OutBack carries it slightly below 1 before
    // it settles.
    crownIn.add("In", TweenStep::scale(1, 0.5f, {.ease = Ease::OutBack}).from(2.2f));
    // Both cards' crowns report to the same method, so the result goes on in the same way whoever
    // has won.
    notify_on(crownIn, "In", result, &UIPVPReward::_DoneCrown);
    user.myCrown = crownIn;
    crown.object().set_active(false);
    auto& motion = root.add<TweenSet>();
    // The player's card slides from -620 to -160 and the rival's from 620 to 160, so they meet
    // from opposite sides.
    const float hidden = you ? -kHiddenX : kHiddenX;
    // The explicit start lets "In" play from the hidden place wherever the card stands at that
    // moment.
    motion.add(
        "In", TweenStep::move_local({x, kCardY, 0}, 0.45f, {.ease = Ease::OutBack}).from(glm::vec3(hidden, kCardY, 0)));
    motion.add("Out", TweenStep::move_local({hidden, kCardY, 0}, 0.35f, {.ease = Ease::InBack}));
    // The player's card alone reports its arrival. Both cards share one duration, and a callback
    // on each would run _DoneYou twice for one entrance.
    if (you) notify_on(motion, "In", result, &UIPVPReward::_DoneYou);
    user.motion = motion;
    // Replaces the resting place that the rectangle gave above, so the card doesn't appear there
    // for a moment when it is activated before "In" starts.
    root.set_local_position({hidden, kCardY, 0});
    root.set_active(false);
    return user;
}

// Makes one cell for each entry of kDuelSlots and stores it in lstItemsReward under the same
// index. Code that fills in the amounts relies on this shared order, so a change to kDuelSlots
// moves the icons and the stored items together.
void reward_slots(Object& root, UIPVPReward& result) {
    Object& row =
        kit::picture(root, "Rewards", {.picture = "duel/card", .rect = centred({0, -160}, {640, 170}), .sliced = true})
            .object();
    auto& layout = row.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Horizontal;
    // Seven cells of 88 with six gaps of 4 take 616 + 24 = 640, exactly the row's width. A wider
    // cell or gap needs a wider row.
    layout.spacing = 4;
    layout.child_alignment = Align::MiddleCenter;
    for (int slot = 0; slot < kDuelSlotCount; ++slot) {
        const char* icon = reward_icon(kDuelSlots[static_cast<size_t>(slot)]);
        Object& cell = kit::reward_icon(
            row, {.name = "Slot" + std::to_string(slot), .icon = icon, .amount = "", .rect = {.size = {88, 132}}});
        Image& bed = kit::picture(cell, "Bed", {.picture = "rewards/slot", .rect = from_top({0, -44}, {92, 92})});
        // Siblings are drawn in order and the kit has already added the icon, so the bed must move
        // to the front of the list to lie behind it.
        bed.object().set_as_first_sibling();
        auto& item = cell.add<ItemRewardPVP>();
        // Relies on the kit naming the picture "Icon" and on the cell holding a Text. Both results
        // are dereferenced at once, so a change to the kit's cell must be matched here.
        item.iconItem = Ref<Image>(*cell.find_child("Icon")->get<Image>());
        item.sprOn = Sprites::get(icon);
        item.txtNumber = Ref<Text>(*cell.get_in_children<Text>(true));
        item.unlimitTime = slot == kTimeSlot;
        // Added last, so that the cross covers the icon and the bed.
        Image& cross = kit::picture(cell, "X", {.picture = "duel/cross", .rect = from_top({0, -38}, {64, 64})});
        item.X = Ref<Object>(cross.object());
        result.lstItemsReward[static_cast<size_t>(slot)] = item;
    }
    result.objReward = Ref<Object>(row);
    row.set_active(false);
}

// Builds the popup that shows the won items again, and returns it inactive. It has no close button
// from the kit, so the player answers with Claim. The popup points back to the result through
// myParent, and the caller stores the popup in the result, which links the two both ways.
PopupRewardPVPInGame& claim_popup(Object& canvas, UIPVPReward& result) {
    auto parts =
        kit::popup(canvas, {.name = "PopupRewardPVPInGame", .title = "Rewards", .size = {620, 600}, .close = false});
    localize(*parts.title, Key::Reward);
    Object& root = parts.root;
    auto& claim = root.add<PopupRewardPVPInGame>();
    claim.myParent = result;
    auto& bg = parts.panel.add<TweenSet>();
    bg.add("Open", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}).from(0.3f));
    bg.add("Close", TweenStep::scale(0, 0.25f, {.ease = Ease::InBack}).from(1));
    // _DoneClose waits for the paper to finish shrinking, so whatever it does comes after the
    // animation.
    notify_on(bg, "Close", claim, &PopupRewardPVPInGame::_DoneClose);
    claim.BG = bg;
    // The won items stand on their beds in a turning burst of light, the claim's whole point.
    Image& rays = kit::picture(parts.content, "Rays",
                               {.picture = "rewards/rays", .rect = from_top({0, -kClaimItemsTop}, {520, 520})});
    rays.set_color({1, 1, 1, 0.7f});
    // Linear easing with endless loops keeps the turn even; any other curve would slow or jerk at
    // the end of each 14-second round.
    tween::rotate_local(rays.object(), -360, 14, {.ease = Ease::Linear, .loops = -1, .relative = true});
    kit::picture(parts.content, "Glow",
                 {.picture = "rewards/glow", .rect = from_top({0, -kClaimItemsTop}, {560, 360})});
    Object& row = kit::element(parts.content, "Items", from_top({0, -kClaimItemsTop}, {580, kClaimCell.y}));
    auto& layout = row.add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Horizontal;
    // The row is 580 wide and three active cells take 3 * 150 + 2 * 10 = 470, while four would
    // take 630.
    layout.spacing = 10;
    layout.child_alignment = Align::MiddleCenter;
    for (int slot = 0; slot < kDuelSlotCount; ++slot) {
        // A cell is made for every slot, won or not, so the index into items and texts matches
        // kDuelSlots and the slots of the result's own row.
        Object& cell = kit::element(row, "Item" + std::to_string(slot), {.size = kClaimCell});
        // Added before the icon, so it lies behind without being reordered. It ends 130 below the
        // cell's top, which leaves the lower 70 of the 200 for the amount.
        kit::picture(cell, "Slot", {.picture = "rewards/slot", .rect = from_top({0, -62}, {136, 136})});
        kit::reward_icon(cell, {.name = "Reward",
                                .icon = reward_icon(kDuelSlots[static_cast<size_t>(slot)]),
                                .amount = "",
                                .rect = {.size = {kClaimCell.x - 30, kClaimCell.y}}});
        auto& pop = cell.add<TweenSet>();
        // The delay follows the slot's number, not its place among the items shown: slot 0 starts
        // at once, and slot 3 starts at 0.24 s and is full size at 0.64 s.
        pop.add("Open", TweenStep::scale(1, 0.4f, {.delay = 0.08f * slot, .ease = Ease::OutBack}).from(0.0f));
        // Takes 0.2 s against the paper's 0.25 s, so items closed together with the paper are gone
        // before _DoneClose runs.
        pop.add("Close", TweenStep::scale(0, 0.2f, {.ease = Ease::InBack}).from(1));
        claim.items[static_cast<size_t>(slot)] = pop;
        claim.texts[static_cast<size_t>(slot)] = Ref<Text>(*cell.get_in_children<Text>(true));
    }
    auto button = kit::button(parts.content, {.role = "PopupRewardPVPInGame/claim",
                                              .text = "Claim",
                                              .rect = kit::at_bottom(110, 300),
                                              .on_click = on(claim, [](PopupRewardPVPInGame& c) { c._ClaimClick(); })});
    localize(button.label, Key::Claim);
    claim.btnClaim = Ref<Object>(button.button.object());
    root.set_active(false);
    return claim;
}
}  // namespace

// Builds the whole result screen inactive and returns its component, which runs the show. The
// steps are joined by tween callbacks: the title's "In" ends in _DoneLogo, the player's card in
// _DoneYou, a crown in _DoneCrown and the popup's "Close" in _DoneClose. Renaming a tween id here
// breaks that chain without a compile error.
UIPVPReward& duel_result_view(Object& canvas) {
    Object& root = kit::element(canvas, "UIPVPReward");
    auto& result = root.add<UIPVPReward>();
    result.clipBtnClick = style::kClick;
    // Starts fully transparent, yet takes the pointer, so taps don't fall through to what lies
    // behind the screen.
    Image& dim = kit::picture(root, "BG", {.color = Color::black(0), .takes_pointer = true});
    result.BG = dim;

    Object& top = kit::element(root, "Top", centred({0, 470}, {560, 120}));
    auto& titleIn = top.add<TweenSet>();
    titleIn.add("In", TweenStep::scale(1, 0.45f, {.ease = Ease::OutBack}).from(0.0f));
    titleIn.add("Out", TweenStep::scale(0, 0.3f, {.ease = Ease::InBack}));
    notify_on(titleIn, "In", result, &UIPVPReward::_DoneLogo);
    result.objTop = titleIn;
    // The title stays active but has no size until its "In" tween grows it from 0.
    top.set_local_scale(0.0f);
    result.objBarTopWin = Ref<Object>(title_bar(top, "Win", Key::YouWin, style::kTitleOutline, style::kRibbon));
    result.objBarTopLose = Ref<Object>(title_bar(top, "Lose", Key::YouLose, style::kInk, "duel/card"));
    Image& glow = kit::picture(root, "Effect",
                               {.picture = "rewards/rays",
                                .rect = centred({0, 320}, {620, 620}),
                                .color = Color::bytes(0xff, 0xf3, 0xa6, 0x70)});
    tween::rotate_local(glow.object(), 360, 12, {.ease = Ease::Linear, .loops = -1});
    glow.object().set_as_first_sibling();
    // Each call puts its object first, so the later one wins: the order becomes BG, Effect, then
    // the rest. With the two calls swapped, the dimming would cover the glow.
    dim.object().set_as_first_sibling();
    result.effect = Ref<Object>(glow.object());
    glow.object().set_active(false);

    result.You = user_card(root, result, PVPType::YOU);
    result.Rival = user_card(root, result, PVPType::RIVAL);
    // One sparkle behind each crown's place: the height 350 is the card's 150 plus the crown's
    // offset of 200 within the card. Moving kCardY or the crown means changing it too.
    for (float x : {-kCardX, kCardX}) {
        Image& sparkle = kit::picture(root, "CrownEffect",
                                      {.picture = "rewards/glow",
                                       .rect = centred({x, 350}, {260, 200}),
                                       .color = Color::bytes(0xff, 0xf3, 0xa6, 0xb0)});
        sparkle.object().set_active(false);
        (x < 0 ? result.effectMyCrown : result.effectRivalCrown) = Ref<Object>(sparkle.object());
    }
    // Created after the cards, because at 150 wide it overlaps both of them across the gap of 40
    // and must be drawn on top.
    Image& vs = kit::picture(root, "VS", {.picture = "duel/vs", .rect = centred({0, kCardY}, {150, 112})});
    auto& punch = vs.object().add<TweenSet>();
    punch.add("In", TweenStep::scale(1, 0.35f, {.ease = Ease::OutBack}).from(1.8f));
    result.vs = punch;
    result.objVs = Ref<Object>(vs.object());
    reward_slots(root, result);

    // The label starts empty and is handed over as txtButton, so the result can word it for the
    // outcome.
    auto get = kit::button(root, {.role = "UIPVPReward/getnow",
                                  .text = "",
                                  .rect = centred({0, -340}, {340, 116}),
                                  .on_click = on(result, [](UIPVPReward& r) { r._GetNowClick(); })});
    result.btnGetNow = Ref<Object>(get.button.object());
    result.txtButton = get.label;
    result.SetItemsRemainingActive(false);
    // Made last and under the same root, so the popup is drawn over the cards and disappears with
    // the result.
    result.popupPVPReward = claim_popup(root, result);
    root.set_active(false);
    return result;
}

}  // namespace gb
