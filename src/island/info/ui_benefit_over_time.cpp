/*
 * Fills and opens the information popups of the buildings. For a producing building, Init stores
 * the normal and VIP tables, and SetAllLevel turns each gift into ready text through the virtual
 * Describe, then hands both tiers to the level's row, which spreads them over its icon and text
 * cells. Subclasses supply the star cost, and the castle also its own wording for minutes. The
 * playground popup is separate: it receives finished strings and only displays them.
 */
#include "island/info/ui_benefit_over_time.h"

#include <fmt/format.h>

#include "island/buildings/castle_island.h"
#include "island/buildings/forest_island.h"
#include "island/buildings/goldmine_island.h"
#include "island/buildings/lighthouse_island.h"
#include "island/your_island_manager.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/units.h"

namespace gb {

namespace {
std::string text(Key key) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}

// Returns an empty string for blank input; without that check substr would throw on npos. For "  a
// b " the first kept index is 2 and the last 4, giving "a b".
std::string trimmed(const std::string& value) {
    const auto first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

// Writes the fewest digits that still give the same float: 0.5 becomes "0.5", and a whole 2 has no
// decimals.
std::string shortest(float value) {
    return fmt::format("{}", value);
}

// Opens the popup from nothing, its motion growing it to full size.
void grow_open(const Ref<TweenSet>& popup) {
    if (!popup) return;
    popup->object().set_local_scale(0);
    if (popup->has("Open")) popup->restart("Open");
}

// Takes a pointer to the manager's member so that one function serves buildings of different
// types. The result is -1 when the manager or the building is absent.
template <class Building>
int cost(Ref<Building> YourIslandManager::*field, int level) {
    auto manager = YourIslandManager::Instance();
    Building* building = manager ? ((*manager).*field).get() : nullptr;
    return building ? building->GetStarUpgrade(level) : -1;
}
}  // namespace

void BenefitInformation::Init(SpriteRef icon, std::string shown) {
    SetIcon(std::move(icon));
    SetTextShow(std::move(shown));
}
// An image without a picture would draw as a blank square: it shows only once it has one.
void BenefitInformation::SetIcon(SpriteRef icon) {
    if (!Icon) return;
    // Must come before the next line, because moving icon out leaves it empty and the test would
    // then hide the image.
    Icon->object().set_active(icon != nullptr);
    Icon->sprite = std::move(icon);
}
void BenefitInformation::SetTextShow(std::string shown) {
    if (txtShow) txtShow->set_text(std::move(shown));
}

// Gift number id fills the same place in both columns: the stored amount in one, the gain per
// period in the other. An id outside either list is ignored, so surplus gifts are not displayed.
void PopupInformation::SetBenefit(int id, const SpriteRef& icon, const std::string& storage,
                                  const std::string& benefit) {
    if (lstStorage.empty() || lstBenefitOverTime.empty() || id < 0 || id >= static_cast<int>(lstStorage.size()) ||
        id >= static_cast<int>(lstBenefitOverTime.size()))
        return;
    if (auto& cell = lstStorage[static_cast<size_t>(id)]) cell->Init(icon, storage);
    if (auto& cell = lstBenefitOverTime[static_cast<size_t>(id)]) cell->Init(icon, benefit);
}

void UIBenefitOverTimeLevel::Init(const std::string& name, int starUpgrade, UserBenefitOverTime free,
                                  UserBenefitOverTime vip) {
    // The tiers are stored first because SetFreeUser and SetVipUser read them from the members.
    freeUser = std::move(free);
    vipUser = std::move(vip);
    SetFreeUser();
    SetVipUser();
    SetName(name);
    SetStarUpgrade(starUpgrade);
}

void UIBenefitOverTimeLevel::SetFreeUser() {
    if (!uiFree) return;
    for (size_t i = 0; i < freeUser.lstBenefit.size(); ++i) {
        const auto& line = freeUser.lstBenefit[i];
        uiFree->SetBenefit(static_cast<int>(i), GetIconBenefit(line.Type), line.Storage, line.BenefitOverTime);
    }
}

void UIBenefitOverTimeLevel::SetVipUser() {
    if (!uiVIP) return;
    for (size_t i = 0; i < vipUser.lstBenefit.size(); ++i) {
        const auto& line = vipUser.lstBenefit[i];
        uiVIP->SetBenefit(static_cast<int>(i), GetIconBenefit(line.Type), line.Storage, line.BenefitOverTime);
    }
}

void UIBenefitOverTimeLevel::SetName(const std::string& name) {
    // Capitals apply to the whole name here, including the word for level that GetName wrote in
    // lower case.
    if (txtName) txtName->set_text(unicode::upper(name));
}

void UIBenefitOverTimeLevel::SetStarUpgrade(int star) {
    if (txtStarUpgrade) txtStarUpgrade->set_text(std::to_string(star));
}

// The first pair with the type wins. An unlisted type gives an empty sprite, which makes SetIcon
// hide the image.
SpriteRef UIBenefitOverTimeLevel::GetIconBenefit(BoostType type) const {
    for (const auto& pair : lstBoosterShow)
        if (pair.Type == type) return pair.Icon;
    return {};
}

void UIBenefitOverTime::Open() {
    object().set_active(true);
}
void UIBenefitOverTime::Close() {
    object().set_active(false);
}

// The tables must be stored before SetAllLevel, which reads them from the members. Scrolling goes
// back to the top first, so a reopened popup does not start where it was left.
void UIBenefitOverTime::Init(std::vector<BenefitOverTimeLevel> normals, std::vector<BenefitOverTimeLevel> vips) {
    ResetContent();
    Normals = std::move(normals);
    Vips = std::move(vips);
    Open();
    isOpened = true;
    grow_open(popup);
    SetAllLevel();
}

void UIBenefitOverTime::ResetContent() {
    if (rectTransformContent) rectTransformContent->set_local_position(glm::vec2{0, 0});
}

std::string UIBenefitOverTime::GetName(int level) {
    return unicode::upper(text(BuildingName())) + " " + unicode::lower(text(Key::Level)) + " " + std::to_string(level);
}

namespace {
// The period's unit in the player's language, where the texts have it.
std::string UnitText(TimeType unit) {
    switch (unit) {
        case TimeType::Hours: return text(Key::Hours);
        case TimeType::Minutes: return text(Key::Minutes);
        // Units without a translated text fall back to the name from TimeTypeName.
        default: return std::string(TimeTypeName(unit));
    }
}

// "2 Hr", "30 Min": the period of a gift, the way the player's language writes an amount of time.
std::string Period(const BenefitOverTimeSimple& gift) {
    const std::string amount = shortest(gift.Time);
    switch (gift.timeType) {
        case TimeType::Hours: return hours_text(amount);
        case TimeType::Minutes: return minutes_text(amount);
        default: return amount + " " + UnitText(gift.timeType);
    }
}
}  // namespace

// Joins the amount and its period: Number 5 with a Time of 2 hours reads "+5/2 Hr" where hours are
// written "Hr".
std::string BenefitText(const BenefitOverTimeSimple& gift) {
    return "+" + std::to_string(gift.Number) + "/" + Period(gift);
}

BenefitOverTimePopup UIBenefitOverTime::Describe(const BenefitOverTimeSimple& gift, size_t) const {
    return {gift.Type, std::to_string(gift.Store), BenefitText(gift)};
}

// The castle's first gift is an amount of time, so its store and gain carry the minutes unit too:
// 30 every 2 hours reads like "+30 Min/2 Hr". The choice goes by position, not by type, so that
// gift must stay first in the level's list.
BenefitOverTimePopup UICastleInformation::Describe(const BenefitOverTimeSimple& gift, size_t index) const {
    if (index != 0) return UIBenefitOverTime::Describe(gift, index);
    return {gift.Type, minutes_text(gift.Store), "+" + minutes_text(gift.Number) + "/" + Period(gift)};
}

void UIBenefitOverTime::SetAllLevel() {
    for (size_t i = 0; i < lstLevel.size(); ++i) {
        auto& row = lstLevel[i];
        // A row is filled only when both tables have its level; a skipped row keeps what it
        // displayed before.
        if (!row || i >= Normals.size() || i >= Vips.size()) continue;
        // Rows count from 0 and levels from 1, so row 0 describes level 1 and asks for that
        // level's star cost.
        const int level = static_cast<int>(i) + 1;
        const auto describe = [this](const BenefitOverTimeLevel& entry) {
            std::vector<BenefitOverTimePopup> lines;
            for (size_t g = 0; g < entry.lstGift.size(); ++g) lines.push_back(Describe(entry.lstGift[g], g));
            return UserBenefitOverTime(std::move(lines));
        };
        row->Init(GetName(level), StarUpgrade(level), describe(Normals[i]), describe(Vips[i]));
    }
}

void UIBenefitOverTime::_CloseClick() {
    PlaySound(clipBtnClick);
    isOpened = false;
    // Deactivates the object here only when there is no "Close" motion to play, as doing so at
    // once would cut the motion off. isOpened is already false while the motion runs.
    if (!restart_if_present(popup.get(), "Close")) Close();
}

int UILighthouseInformation::StarUpgrade(int level) const {
    return cost(&YourIslandManager::lighthouseIsland, level);
}
int UIGoldmineInformation::StarUpgrade(int level) const {
    return cost(&YourIslandManager::goldmineIsland, level);
}
int UIForestInformation::StarUpgrade(int level) const {
    return cost(&YourIslandManager::forestIsland, level);
}
int UICastleInformation::StarUpgrade(int level) const {
    return cost(&YourIslandManager::castleIsland, level);
}

void UIPlayGroundInformation::Open() {
    object().set_active(true);
}
void UIPlayGroundInformation::Close() {
    object().set_active(false);
}

// Copies the arguments into members before displaying them, as the code below reads the members.
// Texts that are not assigned are skipped one by one.
void UIPlayGroundInformation::Init(std::string name, int lvl, BoostType type, std::string gift, std::string daily,
                                   std::string unlock, std::string vip) {
    strName = std::move(name);
    level = lvl;
    boosterType = type;
    strGift = std::move(gift);
    strDaily = std::move(daily);
    strUnlock = std::move(unlock);
    strVip = std::move(vip);
    Open();
    isOpened = true;
    grow_open(popup);
    if (txtName) txtName->set_text(trimmed(unicode::upper(strName)));
    // These numbers are positions in lstIcon, so the list must keep this order. A type not named
    // here leaves -1, which matches no position and turns the icons off.
    int icon = -1;
    switch (boosterType) {
        case BoostType::Dragon: icon = 0; break;
        case BoostType::RainBow: icon = 1; break;
        case BoostType::ShowMoreWay: icon = 2; break;
        case BoostType::ThreeBallShow: icon = 3; break;
        case BoostType::Random: icon = 4; break;
        default: break;
    }
    for (size_t i = 0; i < lstIcon.size(); ++i)
        if (lstIcon[i]) lstIcon[i]->set_active(static_cast<int>(i) == icon);
    if (txtGift) txtGift->set_text(strGift);
    if (txtDaily) txtDaily->set_text(strDaily);
    if (txtLevelUnlock) txtLevelUnlock->set_text(strUnlock);
    if (txtVip) txtVip->set_text(strVip);
    // Marks only the entry of the given level: level 2 activates index 1. Level 0, or one beyond
    // the list, leaves them inactive.
    for (size_t i = 0; i < lstLevelUnlock.size(); ++i)
        if (lstLevelUnlock[i]) lstLevelUnlock[i]->set_active(static_cast<int>(i) == level - 1);
}

// Works like the other popup's close button: the flag drops at once, and the object is switched
// off directly only without a "Close" motion.
void UIPlayGroundInformation::_CloseClick() {
    PlaySound(clipBtnClick);
    isOpened = false;
    if (!restart_if_present(popup.get(), "Close")) Close();
}

}  // namespace gb
