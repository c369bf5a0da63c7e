/*
 * Shows one offer over the level and hands it over for coins, for a rewarded video or for free.
 * The whole popup is driven by m_index, which picks the icon, texts, price and the item granted,
 * so an opener sets it before Open. Open pauses the game and Close releases that pause; each
 * successful way of getting the offer ends in Close. A purchase the player cannot afford leaves
 * the shop open.
 */
#include "boosters/boost_shop.h"

#include "boosters/tutorial_manager.h"
#include "data/init_script.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "shop/form_popup_no_coin.h"
#include "shop/hx_ads.h"
#include "shop/hx_interface.h"
#include "ui/audio/sound_base.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr float kMRecShowDelay = 0.5f;
constexpr float kMRecHideDelay = 0.25f;
constexpr float kNoCoinNoteSeconds = 1.6f;
// Indexes up to this one are given by fullholo on the free path; higher ones are BoostType
// numbers.
constexpr int kLastPartnerItem = 3;
// Used for the "+10" label alone; BuyBoost still passes a quantity of 1.
constexpr int kTenMovesReward = 10;

// By shop index: partner items 0 to 3, then the BoostType of the same number.
constexpr std::array<Key, BoostShop::kOffers> kTitleKeys = {
    Key::SummonAlfred, Key::SummonCurly,   Key::SummonMermew,   Key::SummonArthur,
    Key::ExtraBubbles, Key::SuperSwap,     Key::Telescope,      Key::AntiGiantOctopus,
    Key::AntiDeath,    Key::RainbowBubble, Key::PoseidonBubble, Key::BlackLantern};
// Must keep the order of kTitleKeys, icons and prices, which share the index. A missing entry
// would still compile, because the rest of the array is filled with zero-valued keys.
constexpr std::array<Key, BoostShop::kOffers> kDescriptionKeys = {
    Key::ClearTheGroupOfNearBalls,
    Key::RemovesAllBallInOneColumn,
    Key::RemovesAllBallInOneRow,
    Key::RemovesEverythingOnItsWay,
    Key::GiveYouThe10ExtraMoves,
    Key::AllowYouToSeeAnExtraBubbleInYourBag,
    Key::TelescopeExtendsYourAnimWichGivesYouMasterAccuracy,
    Key::FreezingGiantOctopusBubbles,
    Key::FreezingPoisonBubbles,
    Key::PopAnyColoredBubble,
    Key::PoseidonBubbleBringsThePowerOfPoseidenAnytime,
    Key::FreezingAntiBooster};

// Tested before an index is cast to size_t, where a negative one would turn into a huge number.
bool valid(int index) {
    return index >= 0 && index < BoostShop::kOffers;
}
bool tutorial_running() {
    const auto* play = GamePlay::Instance.get();
    return play && play->tutorialManager && play->tutorialManager->isHaveTutorial;
}
void click_sound() {
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySound(SoundBase::Instance->click_ok);
}
}  // namespace

// Without a localization manager the key's own name is shown, also in capitals.
std::string BoostShop::GetString(Key key) const {
    const auto* words = LocalizationManager::instance.get();
    return unicode::upper(words ? words->GetLocalizedValue(key) : std::string(key_name(key)));
}

void BoostShop::GetTitles() {
    // The lists are rebuilt on every opening; without the clear, a second one would leave 24
    // titles instead of 12.
    lstTitles.clear();
    for (Key key : kTitleKeys) lstTitles.push_back(GetString(key));
}

void BoostShop::GetDescriptions() {
    lstDescriptions.clear();
    for (Key key : kDescriptionKeys) lstDescriptions.push_back(GetString(key));
}

void BoostShop::SetBoost(int index) {
    // Set even for an invalid index; Close resets it. An invalid index is stored too, but the
    // widgets keep their former content and BuyBoost then does nothing.
    if (mainscript::Instance) mainscript::Instance->touch = true;
    m_index = index;
    if (!valid(index)) return;
    const auto at = static_cast<size_t>(index);
    if (icon) icon->sprite = icons[at];
    // The size test covers a call made before Open has filled the lists.
    if (title && at < lstTitles.size()) title->set_text(lstTitles[at]);
    if (description && at < lstDescriptions.size()) description->set_text(lstDescriptions[at]);
    if (price) price->set_text(std::to_string(prices[at]));
}

// On level 7, index 2 is free and index 9 is not, tutorial or no tutorial. On level 22 the index
// does not matter, only whether the tutorial is running.
bool BoostShop::OffersFree() const {
    const int n = VariableSystem::levelCurrent;
    // The free button fills a partner item: any other offer on that level is the ordinary shop.
    if (n == kFreeItemLevel) return m_index >= 0 && m_index <= kLastPartnerItem;
    return n == kPoseidonTutorialLevel && tutorial_running();
}

void BoostShop::Open() {
    // Both lists have to be filled before SetBoost, which reads its texts from them.
    GetTitles();
    GetDescriptions();
    SetBoost(m_index);
    const bool free = OffersFree();
    // A free offer hides the close button along with the buy button.
    set_shown(btnX, !free);
    set_shown(btnBuy, !free);
    set_shown(btnFree, free);
    set_shown(noCoinNote, false);
    if (auto* play = GamePlay::Instance.get()) play->set_GameStatus(GameState::Pause);
    FormBase::Open();
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec(kMRecShowDelay);
    SetTextNumber();
}

void BoostShop::Close() {
    auto* play = GamePlay::Instance.get();
    // Only the pause is undone: a status set by something else meanwhile is kept, and touch is
    // then left alone as well. The next status is WaitAfterClose rather than Playing, so boosters
    // that need Playing are still refused.
    if (play && play->GameStatus() == GameState::Pause) {
        play->set_GameStatus(GameState::WaitAfterClose);
        if (mainscript::Instance) mainscript::Instance->touch = false;
    }
    if (HX_Ads::Current) HX_Ads::Current->HideMRECs(kMRecHideDelay);
    FormBase::Close();
}

void BoostShop::SetTextNumber() {
    if (!txtNumberReward) return;
    numberReward = m_index == static_cast<int>(BoostType::TenBallsBoost) ? kTenMovesReward : 1;
    txtNumberReward->set_text("+" + std::to_string(numberReward));
}

void BoostShop::BuyBoost() {
    click_sound();
    if (!valid(m_index)) return;
    const int cost = prices[static_cast<size_t>(m_index)];
    // Having exactly the price is enough.
    if (VariableSystem::Coins() < cost) {
        // The shop stays open beneath; the coin shop brings it back when it closes.
        if (formNoCoin) {
            formNoCoin->strPopupOpen = "boostershop";
            formNoCoin->Open();
        } else if (noCoinNote) {
            noCoinNote->set_active(true);
            // The lambda holds its own copy of the reference and tests it again, as the note may
            // be gone when the timer fires.
            after(kNoCoinNoteSeconds, [note = noCoinNote] {
                if (note) note->set_active(false);
            });
        }
        return;
    }
    // The gb:: prefix is needed because the member function BoostType() hides the type's name
    // inside this class.
    if (InitScript::Instance) InitScript::Instance->BuyBoost(static_cast<gb::BoostType>(m_index), 1, cost, true);
    Close();
}

void BoostShop::WatchVideoToEarnBoost() {
    // Nothing is granted here and the shop stays open; OnRewardCallback does the granting.
    if (HX_Interface::Current) HX_Interface::Current->ShowVideoAd(kRewardId);
}

// Grants whatever m_index holds when the callback arrives, so the index must not change while the
// video plays. Coins are not compared with the price here.
void BoostShop::OnRewardCallback() {
    if (!valid(m_index)) return;
    if (InitScript::Instance)
        InitScript::Instance->BuyBoost(static_cast<gb::BoostType>(m_index), 1, prices[static_cast<size_t>(m_index)],
                                       false);
    Close();
}

void BoostShop::BuyFree() {
    click_sound();
    const int n = VariableSystem::levelCurrent;
    if (n == kPoseidonTutorialLevel) {
        // Calls InitScript directly, with no purchase and no stock test; the game is paused by
        // Open at this point, not Playing.
        if (InitScript::Instance) InitScript::Instance->SpendBoost(static_cast<gb::BoostType>(m_index));
    } else if (m_index >= 0 && m_index <= kLastPartnerItem && mainscript::Instance) {
        mainscript::Instance->fullholo(m_index);
    }
    // The tutorial advances after the item has been handed over and before the popup closes.
    if (n == kFreeItemLevel && tutorial_running())
        if (auto* play = GamePlay::Instance.get(); play && play->tutorialManager) play->tutorialManager->ShowTutorial();
    Close();
}

void BoostShop::update() {
    const int coins = VariableSystem::Coins();
    // The text is rewritten only on a change. m_coinsShown starts at -1, so a balance of 0 is
    // still written the first time.
    if (!txtCoins || coins == m_coinsShown) return;
    m_coinsShown = coins;
    txtCoins->set_text(std::to_string(coins));
}

}  // namespace gb
