#pragma once
// What the island's tests share: a manual clock, a clean store, an island controller, and buildings made with a
// table of the test's own.

#include <chrono>

#include <gtest/gtest.h>

#include "data/variable_system.h"
#include "island/buildings/lighthouse_island.h"
#include "island/info/construction_upgrade.h"
#include "island/info/ui_benefit_show.h"
#include "island/your_island_manager.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/clock.h"
#include "platform/testing/engine_fixture.h"
#include "ui/timers/count_down_over_time.h"

namespace gb {

struct IslandFixture : EngineFixture {
    IslandFixture() {
        Prefs::erase_all();
        Clock::use_manual_time(std::chrono::sys_days{std::chrono::year{2025} / std::chrono::March / 10} +
                               std::chrono::hours(12));
        VariableSystem::LevelMax(40);
        manager = &Object::create("YourIslandManager").add<YourIslandManager>();
    }
    ~IslandFixture() override {
        Clock::use_real_time();
        Prefs::erase_all();
    }
    static void away(double seconds) {
        Clock::advance(std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(seconds)));
    }
    // Frames until the connectivity probe of a press has answered.
    void settle() { run(0.3f); }

    // A lighthouse on the given table, with its timers, badge and upgrade marker.
    LighthouseIsland& lighthouse(const BenefitOverTimeScriptableObject& table) {
        Object& o = Object::create("Lighthouse");
        auto& b = o.add<LighthouseIsland>();
        b.Data = &table;
        b.telescopeCountDown = Ref<CountDownOverTime>(o.add<CountDownOverTime>());
        b.goldCountDown = Ref<CountDownOverTime>(o.add<CountDownOverTime>());
        Object& badge = Object::create("Badge", &o);
        auto& show = badge.add<UIBenefitShow>();
        for (int i = 0; i < 2; ++i) show.lstBenefitShow.emplace_back(Object::create("Slot", &badge).add<BenefitShow>());
        b.uiBenefitShow = Ref<UIBenefitShow>(show);
        b.uiUpgrade = Ref<ConstructionUpgrade>(Object::create("Marker", &o).add<ConstructionUpgrade>());
        b.Setup();
        manager->lighthouseIsland = Ref<LighthouseIsland>(b);
        return b;
    }

    // Levels of one telescope and one coin storage each, periods in seconds.
    static BenefitOverTimeScriptableObject table(std::vector<int> stars, int store, int number, float seconds) {
        BenefitOverTimeScriptableObject t;
        t.LevelUnlock = 31;
        for (int s : stars) t.Stars.push_back({"", s});
        for (size_t i = 0; i < stars.size(); ++i) {
            BenefitOverTimeLevel level{"",
                                       {{BoostType::ShowMoreWay, store, number, seconds, TimeType::Seconds},
                                        {BoostType::Gold, store, number, seconds, TimeType::Seconds}}};
            t.Normals.push_back(level);
            for (auto& gift : level.lstGift) gift.Store *= 2;
            t.Vips.push_back(level);
        }
        return t;
    }

    YourIslandManager* manager = nullptr;
};

}  // namespace gb
