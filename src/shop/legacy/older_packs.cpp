/*
 * Runs an older shop generation: the gift box animation, the seasonal pack grants and the donation
 * popup's grant. Both grants take an item number, log the purchase, write bought flags to the
 * preferences and fill arritem, whose slots hold reward texts and read "0" unless the item sets
 * them. The seasonal flags are read back later, by CheckPack here and by the carousel's own check,
 * to remove what is bought. The donation grant pays out coinAdd, which on_enable sets from idPack,
 * so the popup has to be enabled for the right pack before its grant runs.
 */
#include "shop/legacy/older_packs.h"

#include <cmath>

#include "level/mainscript.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/system/culture.h"
#include "platform/system/device.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "shop/legacy/seasonal_screens.h"
#include "ui/legacy_state/game_controller.h"
#include "ui/pages/legacy/popupcontroller.h"

namespace gb {

namespace {
constexpr int kSeasonalGems = 300;
constexpr std::string_view kPurchaseEventSetting = "older_shop.purchase_event";

// The purchase event both older shops log before their grant; its name is a setting.
void log_purchase(game_controller& legacy) {
    legacy.LogEventString(Settings::text(kPurchaseEventSetting, "iap_purchase"));
}

// The index is the seasonal item number less 30, so item 33 is kept under "key_BuyNoelPack3". The
// carousel builds the same key by itself, so a change here has to be made there too.
std::string noel_key(int index) {
    return std::string(GlobalData::keyBuyNoelPack) + std::to_string(index);
}

// The date as a whole number of days: floor drops the time of day, so 45000.75 becomes 45000 at
// any hour of that day. A time that can't be converted counts as day 0.
int today_number() {
    return static_cast<int>(std::floor(culture::to_oa_date(Clock::trusted_local_now()).value_or(0)));
}

bool scene_is(std::string_view name) {
    return Scenes::active().name() == name;
}

}  // namespace

void Gift::start() {
    // A skeleton already assigned is kept; only an empty reference is filled from this object.
    if (!skeletonAnimation) skeletonAnimation = Ref<SkeletonAnimation>(object().get<SkeletonAnimation>());
}

// The names come from the public strings, so a renamed animation takes effect at the next call.
// Before the first known id, another id plays "Idle", the initial m_start.
void Gift::SetAni(int id) {
    set_shown(btn_get, false);
    if (id == 0) m_start = Rainbow;
    if (id == 1) m_start = Dragon;
    if (id == 2) m_start = ThreeBall;
    set_shown(btn_ok, true);
    // The buttons are switched before this test, so a box without a usable skeleton still swaps
    // btn_get for btn_ok.
    if (!skeletonAnimation || !skeletonAnimation->valid()) return;
    Skeleton& box = skeletonAnimation->skeleton();
    // An animation moves only the parts it has keys for, so without the clearing and the setup
    // pose the rest would keep the pose of the one before. The new one plays once, without
    // looping.
    box.clear_tracks();
    box.set_to_setup_pose();
    box.set_animation(0, m_start, false);
}

void NoelPackManager::awake() {
    instance = Ref<NoelPackManager>(*this);
    arritem.fill("0");
}

void NoelPackManager::start() {
    if (!scene_is("game")) CheckPack();
}

// Another manager may have taken over instance in its awake; the comparison keeps this one from
// clearing the other's reference.
void NoelPackManager::on_destroy() {
    if (instance.get() == this) instance.reset();
}

// Only asks for the purchase. Flags and rewards are written by CallbackNoelPack, not here.
void NoelPackManager::BuyPackNoel(int id) {
    if (HX_Interface::Current) HX_Interface::Current->PurchaseItem(id);
}

// The position in lstNoelPack is also the index in the saved key, so the list's order must not
// change. A pack is only ever hidden here; nothing in this method shows one again.
void NoelPackManager::CheckPack() {
    for (size_t i = 0; i < lstNoelPack.size(); ++i)
        if (Prefs::get_int(noel_key(static_cast<int>(i))) == 1 && (i < 4 || i > 6)) set_shown(lstNoelPack[i], false);
}

// The mere presence of key 7 means bought, whatever its value, because the grant of item 37 stores
// a day number there.
void NoelPackManager::CheckShowPack8() {
    if (Prefs::has(noel_key(7))) return;
    if (controlScrollrect) controlScrollrect->object().set_active(true);
    if (scrollSnapControl) {
        scrollSnapControl->StartingScreen = 0;
        scrollSnapControl->GoToScreen(0);
    }
}

// With the pack unbought the carousel goes to screen 1 and on to screen 2. If it has only two
// screens, the second step is out of range and it rests on screen 1.
void NoelPackManager::ShowPackEgg() {
    if (!scrollSnapControl) return;
    scrollSnapControl->StartingScreen = 1;
    scrollSnapControl->GoToScreen(1);
    if (!Prefs::has(noel_key(7))) scrollSnapControl->NextScreen();
}

// Character ids double as positions in lstCharInSuccess, so exactly the matching figure is shown,
// or none when the id lies outside the list.
void NoelPackManager::CheckActiveChar(int id) {
    game_controller::GetOrCreate().CharId(id);
    set_shown(successBuyPack, true);
    for (size_t i = 0; i < lstCharInSuccess.size(); ++i) set_shown(lstCharInSuccess[i], static_cast<int>(i) == id);
}

void NoelPackManager::TurnObjHide(bool isHide) {
    set_shown(objChe1, isHide);
    set_shown(objChe2, isHide);
}

// On day 100 with 7 days to add, a saved end of 103 becomes 110, while a saved end of 90 becomes
// 107. A key not yet saved reads as 0 and so counts from today.
void NoelPackManager::ExtendDays(std::string_view key, int days) {
    const int today = today_number();
    const int end = Prefs::get_int(key, 0);
    Prefs::set_int(key, (end < today ? today : end) + days);
}

// arritem is emptied before any branch, so texts of an earlier grant can't show up in this one. An
// id outside 30 to 37 passes all branches: it is logged, the texts are reset and CheckPack may
// still run, but nothing is granted.
void NoelPackManager::CallbackNoelPack(int id) {
    // The row is found by id - 30: item 32 takes row 2, character 2 with skin 6, and saves
    // "Skin_2:6" as 1. The branch below checks the range first, so the lookup stays inside the
    // four rows.
    struct Outfit {
        int character, skin;
    };
    // Items 30 to 33 dress a character in a skin.
    constexpr std::array<Outfit, 4> kOutfits{{{1, 11}, {0, 11}, {2, 6}, {3, 5}}};
    game_controller& legacy = game_controller::GetOrCreate();
    log_purchase(legacy);
    arritem.fill("0");
    if (id >= 30 && id <= 37) {
        // The four outfit items 30 to 33 fall through to "1"; item 34, for example, logs
        // "ad_IAPCost_20".
        const char* cost = id == 34 ? "20" : id == 35 ? "10" : id == 36 ? "15" : id == 37 ? "5" : "1";
        legacy.LogEventString(std::string("ad_IAPCost_") + cost);
    }
    if (id >= 30 && id <= 33) {
        Prefs::set_int(noel_key(id - 30), 1);
        const Outfit& outfit = kOutfits[static_cast<size_t>(id - 30)];
        Prefs::set_int("Skin_" + std::to_string(outfit.character) + ":" + std::to_string(outfit.skin), 1);
        // The skin is saved as owned in either case, but it is put on, and the success panel
        // shown, only while the fashion shop is absent or closed.
        if (!fashionShop || !fashionShop->active_self()) {
            CheckActiveChar(outfit.character);
            legacy.SkinId(outfit.skin);
            legacy.CharId(outfit.character);
            if (controlScrollrect) controlScrollrect->CheckPack();
        }
    } else if (id == 34 || id == 35) {
        Prefs::set_int(noel_key(id - 30), 1);
        arritem[5] = id == 34 ? "7 Day" : "3 Day";
    } else if (id == 36) {
        // The end day and the purchase day have separate keys. Bought on day 45000 with no end
        // saved, this stores 45007 as the end and 45000 under key 6.
        ExtendDays("DayEnd_RewardNoelPack7", 7);
        Prefs::set_int(noel_key(6), today_number());
        arritem[3] = "3";
        if (scene_is("game") && mainscript::Instance) mainscript::Instance->touch = false;
    } else if (id == 37) {
        Prefs::set_int(noel_key(7), 2);
        Prefs::set_int(noel_key(7), today_number());
        ExtendDays("DayEnd_RewardNoelPack8", 2);
        legacy.AddGems(kSeasonalGems);
        arritem[0] = arritem[1] = arritem[3] = arritem[4] = "1";
        // The same constant feeds the gems and the text, so the shown amount can't drift from the
        // granted one.
        arritem[2] = std::to_string(kSeasonalGems);
        if (!scene_is("menu") && controlScrollrect) controlScrollrect->CheckPack();
    }
    if (!scene_is("game")) CheckPack();
}

void DonateManager::awake() {
    arritem.fill("0");
}

// instance is set only here, whereas NoelPackManager sets its own in awake, so code that looks for
// this manager before its start finds none.
void DonateManager::start() {
    instance = Ref<DonateManager>(*this);
}

// coinAdd is both the amount shown and the amount CallBackBuy later adds. An idPack outside 0 to 2
// keeps the previous amount, 500 at first.
void DonateManager::on_enable() {
    if (!gameController) gameController = Ref<game_controller>(game_controller::GetOrCreate());
    set_shown(objEffectEndgame, false);
    if (idPack == 0) coinAdd = 500;
    if (idPack == 1) coinAdd = 2500;
    if (idPack == 2) coinAdd = 5000;
    LocalizeTitle();
    if (txtCoin) txtCoin->set_text(std::to_string(coinAdd));
}

// The first language whose code begins the device's locale wins, so "fr-FR" takes the "fr" row.
// With no match both titles keep the text they have.
void DonateManager::LocalizeTitle() {
    struct Titles {
        std::string_view language, thanks;
        std::array<std::string_view, 3> invitations;
    };
    // Each row's invitations are ordered by idPack, so all three must be present and in the same
    // order in every language.
    static constexpr std::array<Titles, 8> kTitles{{
        {"en",
         "Thank you, kind captain!",
         {"Enjoying the voyage? Help the crew sail on!", "A gift from a kind heart keeps the ship afloat!",
          "A gift for a kind player!"}},
        {"fr",
         "Merci, gentil capitaine !",
         {"Le voyage vous plaît ? Aidez l'équipage !", "Un cadeau du cœur garde le navire à flot !",
          "Un cadeau pour un joueur généreux !"}},
        {"de",
         "Danke, lieber Kapitän!",
         {"Gefällt dir die Reise? Hilf der Mannschaft!", "Ein Geschenk von Herzen hält das Schiff flott!",
          "Ein Geschenk für einen netten Spieler!"}},
        {"it",
         "Grazie, gentile capitano!",
         {"Ti piace il viaggio? Aiuta l'equipaggio!", "Un dono dal cuore tiene a galla la nave!",
          "Un regalo per un giocatore gentile!"}},
        {"es",
         "¡Gracias, amable capitán!",
         {"¿Te gusta el viaje? ¡Ayuda a la tripulación!", "¡Un regalo del corazón mantiene el barco a flote!",
          "¡Un regalo para un jugador amable!"}},
        {"pt",
         "Obrigado, gentil capitão!",
         {"Gostando da viagem? Ajude a tripulação!", "Um presente do coração mantém o navio à tona!",
          "Um presente para um jogador gentil!"}},
        {"ja",
         "やさしい船長さん、ありがとう！",
         {"航海は楽しい？船員を応援してね！", "やさしい心の贈り物で船は進むよ！", "やさしいプレイヤーへの贈り物！"}},
        {"ko",
         "친절한 선장님, 고마워요!",
         {"항해가 즐거운가요? 선원들을 도와주세요!", "따뜻한 선물이 배를 띄워요!", "친절한 플레이어를 위한 선물!"}},
    }};
    const std::string& locale = Device::facts().locale;
    for (const Titles& titles : kTitles) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (locale.rfind(titles.language, 0) != 0) continue;
        if (txtTitleInBought) txtTitleInBought->set_text(std::string(titles.thanks));
        if (idPack >= 0 && idPack <= 2 && txtTitleInNotBuy)
            txtTitleInNotBuy->set_text(std::string(titles.invitations[static_cast<size_t>(idPack)]));
        return;
    }
}

// The gems follow the pack on show and not the item number: with idPack 1 the call adds 2500
// whatever id says. The id picks only the bought flag, the reward text and the cost events; an
// unknown id skips those but is still counted and paid.
void DonateManager::CallBackBuy(int id) {
    arritem.fill("0");
    Prefs::set_int("Total_IAP", Prefs::get_int("Total_IAP") + 1);
    game_controller& legacy = game_controller::GetOrCreate();
    legacy.UserId(1);
    log_purchase(legacy);
    legacy.AddGems(coinAdd);
    log::info("call back donate");
    Prefs::set_int("countShowDonate", 0);
    SetStatusActive(true);
    struct Donation {
        int id;
        const std::string* key;
        const char *reward, *cost;
    };
    // Item 28, for instance, sets "boughtDonatePack2" to 1, puts "2" in slot 5 and logs
    // "ad_IAPCost_5" and "Donate_Cost_5". The keys are pointed to, not copied, so a key changed on
    // the component is the one used.
    const std::array<Donation, 3> kDonations{
        {{29, &keyIsBoughtPack3, "4 Hr", "10"}, {28, &keyIsBoughtPack2, "2", "5"}, {27, &keyIsBoughtPack, "1", "1"}}};
    for (const Donation& donation : kDonations) {
        if (donation.id != id) continue;
        if (id == 28) log::info("call back donate pack 2");
        Prefs::set_int(*donation.key, 1);
        arritem[5] = donation.reward;
        legacy.LogEventString(std::string("ad_IAPCost_") + donation.cost);
        legacy.LogEventString(std::string("Donate_Cost_") + donation.cost);
    }
    arritem[2] = std::to_string(coinAdd);
}

void DonateManager::SetStatusActive(bool isBuy) {
    set_shown(objBought, isBuy);
    set_shown(objNotBuy, !isBuy);
}

void DonateManager::SetDefaultPopup() {
    if (popupcontroller::instance) popupcontroller::instance->currentPage = "default";
}

}  // namespace gb
