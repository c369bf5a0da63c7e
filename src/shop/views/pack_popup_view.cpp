/*
 * Builds the timed pack popup: five faces share one sheet, four for packs of the table and one for
 * the special gift, above one old price and one buy button. add_face and add_special_face put a
 * header and a countdown pill on a face and leave it hidden. pack_popup_view then stores the faces
 * on the form and joins their countdowns to its _DoneCountDownTime. The four pack faces and the
 * popup's own countdown run on one key, the special face on another.
 */
#include "shop/views/pack_popup_view.h"

#include <array>

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/price_labels.h"
#include "shop/ui_pack.h"
#include "shop/ui_pack_face.h"
#include "shop/views/pack_view_parts.h"
#include "ui/forms/views/form_view.h"
#include "ui/localization/localized_text.h"
#include "ui/timers/count_down_times.h"

namespace gb {

namespace {
constexpr const char* kName = "UIPack";
constexpr glm::vec2 kSize{640, 980};

// What differs between the four pack faces. The type also picks the pack in the table, so it
// decides which contents appear under this picture and title.
struct FaceLook {
    PACK type;
    const char* picture;
    Key title;
};
// pack_popup_view takes these by index and pairs them with face classes, index 2 with UIOceanPack
// for one, so a new order here has to be followed there.
constexpr std::array<FaceLook, 4> kFaces{{
    {PACK::Island, "packs/island", Key::GiftFromTheIsland},
    {PACK::Sea, "packs/sea", Key::GiftFromTheSea},
    {PACK::Ocean, "packs/ocean", Key::GiftFromTheOcean},
    {PACK::Super, "packs/super", Key::SuperGift},
}};
// Read in step with kSpecialBoosters: index 1 is the gift_3 picture with the Dragon in it. The
// special offer's kOffers holds the same pairs in another order, so an index of one list does not
// fit the other.
constexpr std::array<const char*, 4> kSpecialGifts{"packs/gift_0", "packs/gift_3", "packs/gift_1", "packs/gift_2"};
constexpr std::array<BoostType, 4> kSpecialBoosters{BoostType::RainBow, BoostType::Dragon, BoostType::ShowMoreWay,
                                                    BoostType::ThreeBallShow};

// Gives the first pack of the type, or null when there is none. The pointer reaches into the
// vector, so it holds no longer than the vector and its elements stay in place.
const GiftPack* table_entry(const std::vector<GiftPack>& packs, PACK type) {
    for (const GiftPack& pack : packs)
        if (pack.Type == type) return &pack;
    return nullptr;
}

// The chest over its turning rays, the pack's name and the sale burst.
void add_header(Object& face, const char* picture, Key title) {
    Image& rays = kit::picture(face, "Rays", {.picture = "rewards/rays", .rect = from_top({0, -170}, {460, 460})});
    rays.set_color({1, 1, 1, 0.6f});
    // A whole turn added to the present angle ends where it began, so the endless linear loop
    // repeats without a jump.
    tween::rotate_local(rays.object(), -360, 14, {.ease = Ease::Linear, .loops = -1, .relative = true});
    Image& chest = kit::picture(face, "Picture", {.picture = picture, .rect = from_top({0, -170}, {330, 286})});
    tween::scale(chest.object(), glm::vec2(1.04f), 0.9f,
                 {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    localized(
        face, "Title", title,
        {.rect = from_top({0, -346}, {560, 60}), .size = kit::style::kTitleSize - 8, .color = kit::style::kBrown});
    Image& burst = kit::picture(face, "Sale", {.picture = "packs/burst", .rect = from_top({220, -70}, {150, 150})});
    tween::rotate_local(burst.object(), 8, 0.6f, {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
    // A child of the burst, so that the words rock along with it.
    Text& deal = localized(burst.object(), "Deal", Key::BestDeal, kit::on_colour("", kit::style::kRedOutline, 30));
    deal.object().get<RectTransform>()->set(RectSpec::stretch(22, 30, 22, 30));
}

template <class Face>
Face& add_face(Object& content, const FaceLook& look, const std::vector<GiftPack>& packs) {
    Object& root = kit::element(content, std::string("Face") + std::to_string(static_cast<int>(look.type)));
    auto& face = root.add<Face>();
    face.type = look.type;
    add_header(root, look.picture, look.title);
    // Without a table entry the face still gets its header and countdown, just no row of contents.
    if (const GiftPack* pack = table_entry(packs, look.type)) pack_contents(root, *pack, {0, -450}, 580, 94);
    face.countDown = pack_countdown(root, from_top({0, -580}, {260, 64}));
    // The faces lie over one another in the same content, so they start hidden.
    root.set_active(false);
    return face;
}

UISpecialGift& add_special_face(Object& content) {
    Object& root = kit::element(content, "FaceSpecial");
    auto& face = root.add<UISpecialGift>();
    add_header(root, nullptr, Key::SpecialItem);
    // The four gifts below stand where the chest would. The lookup depends on add_header naming
    // the chest "Picture".
    root.find_child("Picture")->set_active(false);
    for (size_t i = 0; i < kSpecialGifts.size(); ++i) {
        Image& gift = kit::picture(root, "Gift" + std::to_string(i),
                                   {.picture = kSpecialGifts[i], .rect = from_top({0, -170}, {280, 280})});
        kit::picture(
            gift.object(), "Booster",
            {.picture = reward_picture(kSpecialBoosters[i]), .rect = {.position = {0, -20}, .size = {120, 120}}});
        // Added in the order of kSpecialGifts, so Gifts[2] is gift_1 with ShowMoreWay in it.
        face.Gifts.push_back(Ref<Object>(gift.object()));
    }
    face.countDown = pack_countdown(root, from_top({0, -580}, {260, 64}));
    root.set_active(false);
    return face;
}
}  // namespace

UIPack& pack_popup_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = " ", .size = kSize});
    localize(*parts.title, Key::LimitedOffer);
    auto& form = add_form<UIPack>(parts);
    const PackTable& table = PackTable::Shipped();
    form.GiftPacks = table.GiftPacks;
    form.keyPackPrices = table.keyPackPrices;
    form.keyPackOldPrices = table.keyPackOldPrices;
    form.UIIslandPack = add_face<UIIslandPack>(parts.content, kFaces[0], table.GiftPacks);
    form.UISeaPack = add_face<UISeaPack>(parts.content, kFaces[1], table.GiftPacks);
    form.UIOceanPack = add_face<UIOceanPack>(parts.content, kFaces[2], table.GiftPacks);
    form.UISuperPack = add_face<UISuperPack>(parts.content, kFaces[3], table.GiftPacks);
    form.UISpecialPack = add_special_face(parts.content);
    // Entry 0 exists because pack_countdown adds it while the face is built, so this has to come
    // after the faces.
    for (const Ref<UIPackFace>& face : {form.UIIslandPack, form.UISeaPack, form.UIOceanPack, form.UISuperPack})
        face->countDown->countDowns[0].DoneCountDown.add(form, &UIPack::_DoneCountDownTime);
    // Replaces the key pack_countdown gave, or the special face would run on the same countdown as
    // the four packs.
    form.UISpecialPack->countDown->countDowns[0].keyName = "keyCountDownTimePackSpecial";
    form.UISpecialPack->countDown->countDowns[0].DoneCountDown.add(form, &UIPack::_DoneCountDownTime);
    // The popup's own countdown restarts the shared offer when the level's first offer opens it.
    auto& own = parts.root.add<CountDownTimes>();
    // Same key as the four pack faces, but with a start of 60 minutes and no text to fill: the
    // faces' pills show the time.
    own.countDowns.push_back(
        {.keyName = "CountDownTimePack", .type = Times::Minutes, .runOffGame = true, .initTime = 60});
    form.countDown = own;
    form.localizeOldPrice = old_price(parts.content, kit::at_bottom(50, 300, 150));
    auto buy = price_button(parts.content, std::string(kName) + "/buy", kit::at_bottom(110, 320),
                            on(form, [](UIPack& f) { f._BuyClick(); }));
    form.localizePrice = buy.price;
    parts.root.set_active(false);
    return form;
}

}  // namespace gb
