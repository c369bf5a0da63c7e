/*
 * Runs the lighthouse on ProducingIsland's logic and adds the first visit's guidance through the
 * base's hooks. Hand hints are remembered in Prefs, so they survive a restart, while the three
 * isTut flags live in memory and let a tutorial step advance once per object. In the gold step a
 * short timer runs, AfterPeriod then reveals the harvest hint and restores the normal timer, and
 * Harvest moves the talk on. Telescopes at index 0 skip these gold rules.
 */
#include "island/buildings/lighthouse_island.h"

#include "data/variable_system.h"
#include "island/info/ui_benefit_over_time.h"
#include "island/tutorial/ui_tut_your_insland_talk.h"
#include "island/your_island_manager.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "ui/timers/count_down_over_time.h"

namespace gb {

namespace {
constexpr std::string_view kHintUpgrade = "TutorialUpgradeLightHouse";
constexpr std::string_view kHintHarvest = "TutorialGetBenefitLightHouse";
constexpr std::string_view kTalkDone = "TutorialInslandTalk";
constexpr size_t kGold = 1;
constexpr int kTalkStepBuild = 1, kTalkStepHarvest = 2, kTalkStepTour = 4;

UITutYourInslandTalk* tutorial() {
    return UITutYourInslandTalk::instance.get();
}
bool tutorial_open() {
    auto* talk = tutorial();
    return talk && talk->isOpened;
}
}  // namespace

LighthouseIsland::LighthouseIsland() {
    Data = &LoadIslandTables().Lighthouse;
}

std::vector<IslandStorage> LighthouseIsland::MakeStorages() const {
    return {{BoostType::ShowMoreWay, &VariableSystem::TelescopeLighthouse, &VariableSystem::TelescopeLighthouse,
             "LightHouseTelescopeCountDown", telescopeCountDown},
            {BoostType::Gold, &VariableSystem::GoldLighthouse, &VariableSystem::GoldLighthouse,
             "LightHouseGoldCountDown", goldCountDown}};
}

int LighthouseIsland::SavedLevel() const {
    return VariableSystem::LightHouseLevel();
}
void LighthouseIsland::SaveLevel(int level) {
    VariableSystem::LightHouseLevel(level);
}

UIBenefitOverTime* LighthouseIsland::InformationPopup() const {
    auto manager = YourIslandManager::Instance();
    return manager ? manager->uiLighthouseInformation.get() : nullptr;
}

// Shows the hand while nothing above 0 is saved; a missing entry reads as -1. Showing saves
// nothing, so the hint returns on later visits until SetOffTutorialUpgrade records it as done.
void LighthouseIsland::SetTutorialUpgrade() {
    const int saved = Prefs::get_int(kHintUpgrade, -1);
    if (!objTutorialHandUpgrade || saved > 0) return;
    objTutorialHandUpgrade->set_active(true);
    log::debug("==============> tut upgrade= {}", saved);
}

void LighthouseIsland::SetOffTutorialUpgrade() {
    if (!objTutorialHandUpgrade || Prefs::get_int(kHintUpgrade, 0) > 0) return;
    Prefs::set_int(kHintUpgrade, 1);
    objTutorialHandUpgrade->set_active(false);
}

// The harvest hand needs something to collect, so with both storages empty it stays hidden.
// BeforePeriod calls this again, which gives the hint another chance as production goes on.
void LighthouseIsland::SetTutorialGetBenefit() {
    const int saved = Prefs::get_int(kHintHarvest, -1);
    if (!objTutorialHandGetBenefit || saved > 0) return;
    if (VariableSystem::TelescopeLighthouse() <= 0 && VariableSystem::GoldLighthouse() <= 0) return;
    objTutorialHandGetBenefit->set_active(true);
    log::debug("==============> tut get benefit= {}", saved);
}

void LighthouseIsland::SetOffTutorialGetBenefit() {
    if (!objTutorialHandGetBenefit || Prefs::get_int(kHintHarvest, 0) > 0) return;
    Prefs::set_int(kHintHarvest, 1);
    objTutorialHandGetBenefit->set_active(false);
}

// Moves the talk past the build step once. The flag is set before _OnClickNext so that a call
// coming back here cannot advance it twice.
void LighthouseIsland::AfterUpgrade() {
    auto* talk = tutorial();
    if (!talk || talk->IndexTut() != kTalkStepBuild || isTutUpgrade) return;
    isTutUpgrade = true;
    talk->_OnClickNext();
    // Saved when the build step is passed, not when the whole talk ends; _InforClick needs this
    // entry.
    Prefs::set_int(kTalkDone, 1);
}

// While the tutorial waits for the first coins, they come after a few seconds rather than a whole period.
void LighthouseIsland::StartTimer(size_t index) {
    // The base timer is used as soon as one condition fails. In particular, isTutTimeOver ends the
    // 5-second period after its first run.
    if (index == kGold && tutorial_open() && !isTutTimeOver && storages[kGold].timer &&
        GetBenefitSimple(BoostType::Gold)) {
        storages[kGold].timer->Init(storages[kGold].timerKey, kTutorialGoldSeconds, TimeType::Seconds);
        return;
    }
    ProducingIsland::StartTimer(index);
}

void LighthouseIsland::AfterPeriod(size_t index) {
    if (index != kGold) return;
    auto* talk = tutorial();
    log::debug("=======================INDEXTUT- _DoneGold: {}", talk ? talk->IndexTut() : -1);
    // Reacts only to the first gold period that ends while the talk is visible and at the harvest
    // step; later periods leave here.
    if (!talk || !talk->object().active_self() || talk->IndexTut() != kTalkStepHarvest || isTutTimeOver) return;
    // Must be set before the player can tap: Harvest refuses gold in an open tutorial until this
    // flag is true.
    isTutTimeOver = true;
    if (talk->popupMainTut) talk->popupMainTut->set_active(true);
    if (talk->objHandBenefit) talk->objHandBenefit->set_active(true);
    ProducingIsland::StartTimer(kGold);
    log::debug("============================ VO INDEX 2 DONE TIME ");
}

// Gold is refused when the storage is empty or the tutorial's short wait is still running. The
// first accepted harvest in step 2 also advances the talk, before the base method empties the
// storage.
void LighthouseIsland::Harvest(size_t index) {
    if (index != kGold) return ProducingIsland::Harvest(index);
    if (VariableSystem::GoldLighthouse() <= 0 || (tutorial_open() && !isTutTimeOver)) return;
    auto* talk = tutorial();
    log::debug("=======================INDEXTUT- BenefitOver: {}", talk ? talk->IndexTut() : -1);
    if (talk && talk->IndexTut() == kTalkStepHarvest && !isTutGetBenefit) {
        isTutGetBenefit = true;
        talk->_OnClickNext();
    }
    ProducingIsland::Harvest(index);
}

// During the tutorial the information waits until the tour; on any other visit it opens as the others do.
void LighthouseIsland::_InforClick() {
    auto* talk = tutorial();
    if (talk && talk->object().active_self()) {
        const bool hints = Prefs::get_int(kHintUpgrade, 0) != 0 && Prefs::get_int(kHintHarvest, 0) != 0 &&
                           Prefs::get_int(kTalkDone, 0) != 0;
        // With the talk visible, the three saved marks must exist and the step must be past 4: at
        // step 4 the click is ignored, at step 5 it opens the popup.
        if (!hints || talk->IndexTut() <= kTalkStepTour) return;
    }
    ProducingIsland::_InforClick();
}

}  // namespace gb
