/*
 * Builds the special-offer popup with two faces on one sheet, each with its own product and buy
 * button. The spend face holds one hidden offer per entry of kOffers, and the form gets them by
 * index in lstImgGift. The free-user face has one fixed pack and starts hidden. Both describe
 * their goods in a GiftPack made on the spot, just to have pack_contents draw it, and both buy
 * through FormPackSpecial::IapItems with a different item.
 */
#include "shop/views/pack_special_view.h"

#include <array>

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/form_pack_special.h"
#include "shop/price_labels.h"
#include "shop/views/pack_view_parts.h"
#include "ui/forms/views/form_view.h"
#include "ui/localization/localized_text.h"

namespace gb {

namespace {
constexpr const char* kName = "FormPackSpecial";
constexpr glm::vec2 kSize{620, 900};

// One offer of the spend face: the gift's picture, the booster drawn inside it and the number of
// that booster shown in the contents row.
struct OfferLook {
    const char* gift;
    BoostType booster;
    int count;
};
// By offer index, as the grant gives them.
constexpr std::array<OfferLook, FormPackSpecial::kOffers> kOffers{{
    {"packs/gift_0", BoostType::RainBow, 10},
    {"packs/gift_1", BoostType::ShowMoreWay, 15},
    {"packs/gift_2", BoostType::ThreeBallShow, 15},
    {"packs/gift_3", BoostType::Dragon, 5},
}};

// Joins the popup's name and a part, so role("buy") gives "FormPackSpecial/buy".
std::string role(const char* what) {
    return std::string(kName) + "/" + what;
}

void add_rays(Object& face) {
    Image& rays = kit::picture(face, "Rays", {.picture = "rewards/rays", .rect = from_top({0, -190}, {440, 440})});
    rays.set_color({1, 1, 1, 0.6f});
    tween::rotate_local(rays.object(), -360, 14, {.ease = Ease::Linear, .loops = -1, .relative = true});
}

// Stacks the offers in one place under a shared line of text and one buy button, so changing the
// offer needs no more than showing another child.
Object& add_spend_face(Object& content, FormPackSpecial& form) {
    Object& face = kit::element(content, "SpendPack");
    add_rays(face);
    for (size_t i = 0; i < kOffers.size(); ++i) {
        Object& offer = kit::element(face, "Offer" + std::to_string(i));
        Image& gift =
            kit::picture(offer, "Gift", {.picture = kOffers[i].gift, .rect = from_top({0, -190}, {300, 300})});
        // The booster is a child of the gift, so it swells and shrinks with it.
        tween::scale(gift.object(), glm::vec2(1.05f), 0.8f,
                     {.ease = Ease::InOutSine, .loops = -1, .loop_type = LoopType::Yoyo});
        kit::picture(
            gift.object(), "Booster",
            {.picture = reward_picture(kOffers[i].booster), .rect = {.position = {0, -24}, .size = {130, 130}}});
        // Drawn, not granted: the amounts repeat kOffers, while the coins come from the form's own
        // GetCoinAdd for the same index. A count changed here changes the label alone.
        const GiftPack pack{.Type = PACK::None,
                            .Gifts = {{kOffers[i].booster, kOffers[i].count}},
                            .Coin = FormPackSpecial::GetCoinAdd(static_cast<int>(i))};
        // Two cells fit a row, as 300 / 130 is 2.3. Coins weigh 1.5 and the booster 1, so the 292
        // left beside the gap of 8 gives them 175.2 and 116.8.
        pack_contents(offer, pack, {0, -470}, 300, 130);
        // Hidden like its siblings, since they overlap; the face itself stays active, so showing
        // one offer is enough.
        offer.set_active(false);
        form.lstImgGift[i] = Ref<Object>(offer);
    }
    localized(face, "Line", Key::SpecialGiftFromUs,
              {.rect = from_top({0, -380}, {540, 60}), .size = kit::style::kBodySize, .color = kit::style::kBrown});
    localized(
        face, "Hurry", Key::LimitedTimeOnly,
        {.rect = from_top({0, -575}, {540, 56}), .size = kit::style::kBodySize, .color = kit::style::kRedOutline});
    auto buy = price_button(face, role("buy"), kit::at_bottom(110, 320),
                            on(form, [](FormPackSpecial& f) { f.IapItems(FormPackSpecial::kSpendPackItem); }));
    // price_button leaves the product unset. The two faces sell different products, so each names
    // its own.
    buy.price.idProduct = "special_giftpack";
    return face;
}

Object& add_free_user_face(Object& content, FormPackSpecial& form) {
    Object& face = kit::element(content, "FreeUserPack");
    add_rays(face);
    kit::picture(face, "Gift", {.picture = "packs/super", .rect = from_top({0, -190}, {330, 286})});
    localized(face, "Line", Key::AGiftToHelpYouOnYourWay,
              {.rect = from_top({0, -360}, {540, 60}), .size = kit::style::kBodySize, .color = kit::style::kBrown});
    // Also just for drawing. It makes six cells: coins, hours and four boosters marked x2.
    const GiftPack pack{.Type = PACK::None,
                        .Gifts = {{BoostType::Dragon, 2},
                                  {BoostType::ShowMoreWay, 2},
                                  {BoostType::RainBow, 2},
                                  {BoostType::ThreeBallShow, 2}},
                        .Coin = 1500,
                        .HeartTime = 1};
    // 560 / 96 gives five cells a row, so the sixth, ThreeBallShow, stands alone and centred in a
    // second row 111.36 lower.
    pack_contents(face, pack, {0, -430}, 560, 96);
    auto buy = price_button(face, role("buyfree"), kit::at_bottom(110, 320),
                            on(form, [](FormPackSpecial& f) { f.IapItems(FormPackSpecial::kFreeUserItem); }));
    buy.price.idProduct = "freeuser_giftpack";
    // The other face is left active, so the two do not show over each other at the start.
    face.set_active(false);
    return face;
}
}  // namespace

FormPackSpecial& pack_special_view(Object& canvas) {
    auto parts = kit::popup(canvas, {.name = kName, .title = " ", .size = kSize});
    localize(*parts.title, Key::SpecialDeal);
    auto& form = add_form<FormPackSpecial>(parts);
    form.clipAudioBuyDone = "sounds/purchase_complete";
    // The form has to exist before its faces: their buttons hold a Ref to it, and the spend face
    // writes into its lstImgGift.
    form.objPackSpeical = Ref<Object>(add_spend_face(parts.content, form));
    form.objPackSuper = Ref<Object>(add_free_user_face(parts.content, form));
    return form;
}

}  // namespace gb
