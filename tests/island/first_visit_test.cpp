// The first visit and the screens around it: the guide's typing, the wait before it opens, the lighthouse's
// information outside the guide, the rows' bars and the download's progress.

#include <gtest/gtest.h>

#include "island/info/ui_benefit_over_time.h"
#include "island/island_fixture.h"
#include "island/minigame/ui_mini_game.h"
#include "island/tutorial/ui_tut_your_insland_talk.h"
#include "island/ui_your_island_load_data.h"
#include "island/views/information_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

struct FirstVisit : IslandFixture {
    BenefitOverTimeScriptableObject t = table({50, 150}, 100, 10, 60);
};

TEST_F(FirstVisit, ANewTextStopsTheOneStillBeingTyped) {
    Object& o = Object::create("Guide");
    auto& guide = o.add<UITutYourInslandTalk>();
    Text& field = Object::create("Text", &o).add<Text>();
    guide.runTextRate = 0.05f;
    guide.RunText("first words", Ref<Text>(field));
    run(0.2f);
    guide.RunText("second", Ref<Text>(field));
    run(1);
    EXPECT_EQ(field.text(), "second");
    EXPECT_EQ(guide.indexTalk, 1) << "only the finished text counts";
}

TEST_F(FirstVisit, BuildingsWaitWhileTheGuideIsAboutToOpen) {
    VariableSystem::TotalStar(60);
    frame();  // the island's first frame finds the guide due
    EXPECT_FALSE(manager->BuildingPressesAllowed());
    run(1.6f);
    EXPECT_TRUE(manager->BuildingPressesAllowed());
}

TEST_F(FirstVisit, WithoutTheGuideTheLighthouseInformationOpensAsTheOthersDo) {
    VariableSystem::LightHouseLevel(1);
    auto& b = lighthouse(t);
    auto& popup = Object::create("Information").add<UILighthouseInformation>();
    manager->uiLighthouseInformation = Ref<UIBenefitOverTime>(popup);
    b.Init();
    b._InforClick();
    settle();
    EXPECT_TRUE(popup.isOpened);
}

TEST_F(FirstVisit, ARowWithoutGamesShowsAnEmptyBarAndIsPlayed) {
    Object& o = Object::create("Row");
    auto& row = o.add<UIRainbowMiniGame>();
    Image& fill = Object::create("Fill", &o).add<Image>();
    Text& count = Object::create("Count", &o).add<Text>();
    Object& played = Object::create("Played", &o);
    played.set_active(false);
    row.imgFillAmount = Ref<Image>(fill);
    row.txtNumber = Ref<Text>(count);
    row.objPlayed = Ref<Object>(played);
    row.Init(1, false, 0, 0);
    run(1.5f);
    EXPECT_EQ(fill.fill_amount(), 0);
    EXPECT_EQ(count.text(), "0/0");
    EXPECT_TRUE(played.active_self());
    const std::string mode = VariableSystem::MiniGameMode();
    row._PlayClick();
    EXPECT_EQ(VariableSystem::MiniGameMode(), mode) << "no game starts";
}

// The gold mine lists one gift a level: its second cells stay empty, with no blank square where an icon would be.
// A gift whose kind has no picture keeps its cell's text but shows no icon either.
TEST_F(FirstVisit, AnInformationCellShowsAnIconOnlyForAGiftWithAPicture) {
    LocalizationManager::GetOrCreate().ChooseLanguage("English");
    Object& canvas = Object::create("Canvas");
    canvas.add<Canvas>();
    add_information_views(canvas, *manager);
    const BenefitOverTimeLevel coins{"", {{BoostType::Gold, 100, 10, 60, TimeType::Seconds}}};
    const BenefitOverTimeLevel unpictured{
        "",
        {{BoostType::Gold, 100, 10, 60, TimeType::Seconds}, {BoostType::TenBallsBoost, 5, 1, 60, TimeType::Seconds}}};
    UIBenefitOverTime& popup = *manager->uiGoldmineInformation;
    popup.Init({coins, coins, coins}, {coins, coins, unpictured});
    const auto shown = [](const Ref<BenefitInformation>& cell) { return cell->Icon->object().active_self(); };
    for (size_t row = 0; row < popup.lstLevel.size(); ++row) {
        SCOPED_TRACE(row);
        const UIBenefitOverTimeLevel& level = *popup.lstLevel[row];
        for (const PopupInformation* column : {static_cast<const PopupInformation*>(level.uiFree.get()),
                                               static_cast<const PopupInformation*>(level.uiVIP.get())}) {
            for (const auto* cells : {&column->lstStorage, &column->lstBenefitOverTime}) {
                ASSERT_EQ(cells->size(), 2u);
                EXPECT_TRUE(shown((*cells)[0]));
                EXPECT_FALSE(shown((*cells)[1]));
            }
        }
    }
    EXPECT_NE(popup.lstLevel[2]->uiVIP->lstStorage[1]->txtShow->text(), "") << "the text stays";
}

TEST_F(FirstVisit, TheDownloadShowsWholePercents) {
    Object& o = Object::create("Download");
    auto& download = o.add<UIYourIslandLoadData>();
    Text& percent = Object::create("Percent", &o).add<Text>();
    Image& bar = Object::create("Bar", &o).add<Image>();
    download.txtPercent = Ref<Text>(percent);
    download.imgFillAmount = Ref<Image>(bar);
    download.count = 9;
    download.LoadData(7);
    EXPECT_EQ(percent.text(), "77%");
    EXPECT_NEAR(bar.fill_amount(), 7.0f / 9, 1e-5);
    download.count = 0;  // nothing to fetch is a finished download, not a division by zero
    download.LoadData(0);
    EXPECT_EQ(percent.text(), "100%");
}

}  // namespace
}  // namespace gb
