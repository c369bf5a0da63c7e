/*
 * Shows a reward for a fixed time and then moves on, with two ways in. Open grants the gift chosen
 * by IndexItems and leads to the partner's thanks or the level-complete screen, so that index and
 * both screens must be set beforehand. OpenMiniGameYourIsland only displays a reward and then
 * loads the island scene. Booster counts live in Prefs, keyed by the booster's name.
 */
#include "map/prompts/form_gift_tutorial.h"

#include <array>
#include <string>

#include "data/init_script.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "map/level_screens/form_pre_complete.h"
#include "map/level_screens/form_show_partner.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
// The Dragon at index 1 is the one gift of a single piece; _InitData repeats that in its "+1"
// text, so change both together.
constexpr std::array<FormGiftTutorial::Gift, 4> kGifts{
    {{BoostType::RainBow, 2}, {BoostType::Dragon, 1}, {BoostType::ShowMoreWay, 2}, {BoostType::ThreeBallShow, 2}}};

// The partner freed at level 14, whose thanks follow that level's gift once.
constexpr int kPartnerLevel = 14;
constexpr int kPartnerId = 2;
constexpr const char* kPartnerKey = "GiftedPartner";
}  // namespace

std::optional<FormGiftTutorial::Gift> FormGiftTutorial::GiftAt(int index) {
    if (index < 0 || index >= static_cast<int>(kGifts.size())) return std::nullopt;
    return kGifts[static_cast<size_t>(index)];
}

void FormGiftTutorial::Open() {
    _InitData(IndexItems);
    FormBase::Open();
    start_routine(IEHandOver());
}

// Every call adds the gift again, so the caller must make sure that it is due.
void FormGiftTutorial::_InitData(int index) {
    ShowPicture(index);
    if (txtCount) txtCount->set_text(index == 1 ? "+1" : "+2");
    if (const auto gift = GiftAt(index)) {
        const auto key = BoostTypeName(gift->type);
        Prefs::set_int(key, Prefs::get_int(key) + gift->amount);
    }
    // The reloads come after the write so that they can pick up the new count.
    if (InitScript::Instance) InitScript::Instance->ReloadBoosts();
    VariableSystem::ReloadBoosts();
}

void FormGiftTutorial::ShowPicture(int index) {
    for (size_t i = 0; i < lstImgBooster.size(); ++i)
        if (lstImgBooster[i]) lstImgBooster[i]->set_active(static_cast<int>(i) == index);
}

Routine FormGiftTutorial::IEHandOver() {
    co_await seconds(kHandOverDelay);
    const std::string partnerKey = kPartnerKey + std::to_string(kPartnerLevel);
    // The current level has already moved on, so finishing level 14 reads as 15 here. The
    // "GiftedPartner14" mark is written before the screen opens, and later runs take the other
    // branch.
    if (VariableSystem::levelCurrent == kPartnerLevel + 1 && Prefs::get_int(partnerKey) == 0) {
        Prefs::set_int(partnerKey, 1);
        if (formShowPartner) {
            formShowPartner->id = kPartnerId;
            formShowPartner->Open();
        }
    } else if (popupPreWinGame) {
        popupPreWinGame->Open();
    }
    Close();
}

// Grants nothing: `count` only feeds the text.
void FormGiftTutorial::OpenMiniGameYourIsland(int index, int count) {
    ShowPicture(index);
    if (txtCount) txtCount->set_text("+" + std::to_string(count));
    FormBase::Open();
    start_routine(IEBackToIsland());
}

Routine FormGiftTutorial::IEBackToIsland() {
    co_await seconds(kHandOverDelay);
    if (GamePlay::Instance) GamePlay::Instance->LoadScene("YourIsland");
}

void FormGiftTutorial::Close() {
    FormBase::Close();
}

}  // namespace gb
