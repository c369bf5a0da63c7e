/*
 * Reads VIP levels from a JSON resource and runs the pages on which their rewards are claimed.
 * TypeBenefit and TypeReward look up one entry by level and index in text passed to them, while
 * VipManager loads and keeps that text. ItemVip fills its page from its vip record, and a claim
 * builds the list of reward lines, adds the gems and boosts, pages on, shows the result and saves
 * the claim.
 */
#include "shop/legacy/vip_levels.h"

#include <nlohmann/json.hpp>

#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"
#include "ui/legacy_state/game_controller.h"
#include "ui/rewards/result_pop.h"
#include "ui/tools/core_utils.h"

namespace gb {

namespace {
using json = nlohmann::json;
constexpr int kLastPagedLevel = 8;

// The value's own text, as the resource's readers took it: a string without its quotes, anything else as written.
int number(const json& value) {
    if (value.is_string()) return CoreUtils::GetInt(value.get<std::string>());
    if (value.is_number_integer()) return value.get<int>();
    return CoreUtils::GetInt(value.dump());
}

// Finds doc["vip"][level][list][index], checking each step, and returns an empty value when any is
// missing or of the wrong kind. The text is parsed on each call into one static document, so the
// returned reference holds only until the next call; callers must finish with one item before they
// ask for another.
const json& element(std::string_view resource, int level, const char* list, int index) {
    static const json kNone;
    static json doc;
    // With exceptions switched off, broken JSON gives a discarded value, which the next line
    // tests.
    doc = json::parse(resource, nullptr, false);
    if (doc.is_discarded() || !doc.contains("vip")) return kNone;
    const json& levels = doc["vip"];
    if (!levels.is_array() || level < 0 || level >= static_cast<int>(levels.size())) return kNone;
    const json& entry = levels[static_cast<size_t>(level)];
    if (!entry.is_object() || !entry.contains(list) || !entry[list].is_array()) return kNone;
    const json& items = entry[list];
    if (index < 0 || index >= static_cast<int>(items.size())) return kNone;
    return items[static_cast<size_t>(index)];
}

// An absent field, or an item that isn't an object, reads as 0.
int field(const json& item, const char* name) {
    return item.is_object() && item.contains(name) ? number(item[name]) : 0;
}

void add_line(ItemVip& page, BoostType type, int amount) {
    page.lstItemRewardResult->push_back({type, std::to_string(amount)});
}
}  // namespace

// The value is worked into the text for types 1 to 4 only: type 3 with value 2 gives "Receive more
// 2 times spin lucky wheel for free everyday". An unknown type has no title.
std::string TypeBenefit::Title(int type, int value) {
    const std::string v = std::to_string(value);
    switch (type) {
        case 0: return "Remove ads forever";
        case 1: return "Get extra " + v + "% coin reward when purchase any coin pack";
        case 2: return "Reduce coint to spin lucky wheel " + v + "%";
        case 3: return "Receive more " + v + " times spin lucky wheel for free everyday";
        case 4: return "Increase full live limit(now full lives are " + v + ")";
        default: return "";
    }
}

// The keys must be spelled as here, "typebenifit" included, because they are matched exactly. The
// title is made last, since it needs the type and value already read.
VipBenefit TypeBenefit::CreateBenefit(int level, int index, std::string_view resource) {
    const json& item = element(resource, level, "benefit", index);
    VipBenefit b{
        .IdBenefit = number(item), .typeBenefit = field(item, "typebenifit"), .valueGift = field(item, "valuegift")};
    b.titleBenifit = Title(b.typeBenefit, b.valueGift);
    return b;
}

VipReward TypeReward::CreateReward(int level, int index, std::string_view resource) {
    const json& item = element(resource, level, "reward", index);
    return {.idReward = number(item), .typeReward = field(item, "typereward"), .valueGift = field(item, "valuegift")};
}

void VipManager::awake() {
    instance = Ref<VipManager>(*this);
}

// Clears instance only while it still points here, so a manager that has since replaced this one
// stays reachable.
void VipManager::on_destroy() {
    if (instance.get() == this) instance.reset();
}

void VipManager::on_enable() {
    if (jsonString.empty()) LoadData();
}

// A resource that can't be read leaves the earlier text in place, and while that is empty
// on_enable tries again.
void VipManager::LoadData() {
    if (auto body = Resources::text(file)) jsonString = *body;
}

// Stops at the last page: with ten items, page goes no further than 9.
void VipManager::AutoNextPage() {
    if (page + 1 < static_cast<int>(lstItemVip.size())) ++page;
}

// Copies the vip record's state into the page; OnClaimVip goes by the copied ID, so this has to
// run before a claim.
void ItemVip::RenderData() {
    ID = vip.ID;
    isRevealed = vip.isRevealed;
    isClaim = vip.isClaim;
    isShow = false;
    if (txtProgress && txtProgress->object().parent() && txtProgress->object().parent()->child_count() > 2)
        txtProgress->object().parent()->child(2).set_active(false);
    // Slot i shows reward i, and slots beyond the rewards are hidden. The amount goes into the
    // slot's second child, so a slot with fewer than two children is shown without one.
    for (size_t i = 0; i < itemReward.size(); ++i) {
        if (!itemReward[i]) continue;
        const bool shown = i < vip.lstRewards.size();
        itemReward[i]->set_active(shown);
        if (!shown || itemReward[i]->child_count() < 2) continue;
        if (Text* amount = itemReward[i]->child(1).get<Text>())
            amount->set_text(std::to_string(vip.lstRewards[i].valueGift));
    }
}

// The result list is emptied first and filled before popupSuccess receives it, so the popup shows
// this claim's lines alone.
void ItemVip::OnClaimVip() {
    log::debug("Onclaim");
    lstItemRewardResult->clear();
    // A level with fewer rewards than asked for yields 0 instead of reading past the list.
    auto reward = [this](size_t n) { return n < vip.lstRewards.size() ? vip.lstRewards[n].valueGift : 0; };
    if (ID >= 0 && ID <= 9) add_line(*this, BoostType::Gold, reward(0));
    switch (ID) {
        case 5:
            add_line(*this, BoostType::ShowMoreWay, reward(1));
            VariableSystem::AddBoost(BoostType::ShowMoreWay, 3);
            break;
        case 6:
            add_line(*this, BoostType::Dragon, reward(1));
            VariableSystem::AddBoost(BoostType::Dragon, 1);
            break;
        case 7:
            add_line(*this, BoostType::Dragon, reward(1));
            add_line(*this, BoostType::RainBow, reward(2));
            VariableSystem::AddBoost(BoostType::Dragon, 1);
            VariableSystem::AddBoost(BoostType::RainBow, 3);
            break;
        case 8:
        case 9:
            for (BoostType type :
                 {BoostType::ShowMoreWay, BoostType::RainBow, BoostType::Dragon, BoostType::ThreeBallShow})
                lstItemRewardResult->push_back({type, ID == 8 ? "1" : "2"});
            break;
        default: break;
    }
    if (game_controller::current) game_controller::current->AddGems(reward(0));
    // Claims up to level 8 move on to the next page; after level 9 the page stays.
    if (ID <= kLastPagedLevel && vipManager) vipManager->AutoNextPage();
    if (vipManager && vipManager->popupSuccess)
        vipManager->popupSuccess->Init(&object(), true, lstItemRewardResult, false);
    // The claim is saved under the level's number, so level 5 sets "vip_claim5".
    Prefs::set_int("vip_claim" + std::to_string(ID), 1);
    if (vipManager) vipManager->LoadData();
}

void ItemVip::OpenClaim() {
    if (btnClaim) btnClaim->set_active(true);
}

void ItemVip::CheckClaimed() {
    log::debug("Claimed");
    if (btnClaim) btnClaim->set_active(false);
}

void ItemVip::NotOpen() {
    if (btnClaim) btnClaim->set_active(false);
}

}  // namespace gb
