// The pre-level popup as a player meets it: which start boosters a level offers, the free booster for a video, the
// coin gift's cooldown, and Play spending a life.

#include "map/level_screens/form_popup_play.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <unistd.h>

#include "data/download/game_managers.h"
#include "map/level_screens/booster.h"
#include "map/level_screens/item_friend_in_popup_play.h"
#include "map/level_screens/ui_gift_box_reward.h"
#include "map/level_screens/views/popup_play_view.h"
#include "map/map_controller.h"
#include "map/map_level_data.h"
#include "platform/content/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens_fixture.h"
#include "shop/popup_buy_lives_done.h"
#include "ui/localization/localized_text.h"
#include "ui/timers/count_down_times.h"
#include "ui/tools/bot_names.h"

namespace gb {
namespace {

// Codes for the slots of LevelData::Boost. A negated code, such as -5, puts that booster in its
// slot locked, while -1 leaves the slot empty.
constexpr int kShowMoreWay = 2, kThreeBallShow = 5, kLockDevil = 3, kEmpty = -1;

struct PopupPlay : ScreensFixture {
    FormPopupPlay& form = add_popup_play(canvas);

    // The slots are set before LoadDataLevel because the popup fills its row from them; once a map
    // controller with level data exists, the level's file decides instead. The frames let the
    // popup settle. It may still be closed afterwards, as for a level above kLevelMax.
    void open(int level, std::array<int, 4> codes) {
        LevelData::Boost = codes;
        form.LoadDataLevel(level);
        frames(30);
    }
    // Finds a booster by type, so tests don't depend on its place in the row. A missing one
    // throws, which gtest reports as a failure of the running test.
    Booster& widget(BoostType type) {
        for (const auto& w : form.Boosters)
            if (w->type == type) return *w;
        throw std::runtime_error("no widget");
    }
    // Counts an object as hidden when one of its parents is off, and also when the reference is
    // unset.
    bool shown(const Ref<Object>& object) const { return object && object->active_in_hierarchy(); }
};

TEST_F(PopupPlay, HasTheSixStartBoostersInOrderEachShowingItsSelection) {
    const BoostType order[] = {BoostType::ThreeBallShow, BoostType::ShowMoreWay, BoostType::ThreeBallsBoost,
                               BoostType::LockDevil,     BoostType::LockDead,    BoostType::LocksubHolo};
    // An ASSERT, since the loop below indexes Boosters by the length of the expected order.
    ASSERT_EQ(form.Boosters.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(form.Boosters[i]->type, order[i]);
        EXPECT_FALSE(form.Boosters[i]->lstObjectSelected.empty()) << i;
    }
}

TEST_F(PopupPlay, BelowLevel13OffersNoStartBoosterAndLocksTheRow) {
    // Two real codes are passed, so the empty row must come from the level and not from empty
    // slots.
    open(12, {kShowMoreWay, kThreeBallShow, kEmpty, kEmpty});
    EXPECT_TRUE(form.isOpened);
    for (const auto& w : form.Boosters) EXPECT_FALSE(w->object().active_self()) << BoostTypeName(w->type);
    EXPECT_TRUE(shown(form.boosterLock));
    EXPECT_TRUE(shown(form.objPlay));
    EXPECT_FALSE(shown(form.objMoreChoose));
    // The key is compared, not the text, so the check holds in any language.
    EXPECT_EQ(form.txtBoosterTitle->object().get<LocalizedText>()->key, Key::BoostersUnlockAtLevel15);
    EXPECT_EQ(form.txtLevel->text(), "Level 12");
}

TEST_F(PopupPlay, ALoneRowOfBoostersStandsInTheMiddleOfItsBand) {
    Object& row0 = *widget(BoostType::ThreeBallShow).object().parent();
    Object& row1 = *widget(BoostType::LockDevil).object().parent();
    const Object& band = *row0.parent();
    // Where a row's middle stands in the band, from -0.5 at its bottom to 0.5 at its top (the popup may be scaled).
    const auto height_in_band = [&band](const Object& row) {
        // Corner 0 is the lower left and corner 2 the upper right. The difference of the two
        // middles is divided by the band's height, which cancels the scale: in a band from 0 to
        // 200, a row from 120 to 180 gives (300 - 200) / 2 / 200 = 0.25.
        const auto outer = band.get<RectTransform>()->world_corners();
        const auto inner = row.get<RectTransform>()->world_corners();
        return ((inner[0].y + inner[2].y) - (outer[0].y + outer[2].y)) / 2 / (outer[2].y - outer[0].y);
    };

    // Both boosters belong to the first row, so the second has nothing to show and switches off.
    open(20, {kShowMoreWay, kThreeBallShow, kEmpty, kEmpty});
    EXPECT_FALSE(row1.active_self());
    EXPECT_NEAR(height_in_band(row0), 0, 0.01f);

    // One booster from each row keeps both rows on, and they share the band above and below its
    // middle.
    open(20, {kShowMoreWay, kLockDevil, kEmpty, kEmpty});
    ASSERT_TRUE(row1.active_self());
    EXPECT_GT(height_in_band(row0), 0.2f);
    EXPECT_LT(height_in_band(row1), -0.2f);
}

TEST_F(PopupPlay, ALockedBoosterIgnoresTapsAndIsNeverOffered) {
    // With two in stock, this booster can be chosen without a video and is no candidate for the
    // free offer.
    VariableSystem::ShowMoreWay = 2;
    open(14, {kShowMoreWay, -kThreeBallShow, kEmpty, kEmpty});
    EXPECT_TRUE(widget(BoostType::ShowMoreWay).object().active_self());
    EXPECT_TRUE(widget(BoostType::ThreeBallShow).isLock);
    EXPECT_FALSE(shown(form.objMoreChoose));                 // the only offerable one is locked or in stock
    // The tap itself must land, or the unchanged flag on the next line would prove nothing about
    // the lock.
    ASSERT_TRUE(tap_and_settle("FormPopupPlay/booster/0"));  // ThreeBallShow
    EXPECT_FALSE(VariableSystem::IsUseThreeBalls);
    ASSERT_TRUE(tap_and_settle("FormPopupPlay/booster/1"));
    EXPECT_TRUE(VariableSystem::IsUseShowMoreWay);
    // A second tap on a chosen booster takes the choice back.
    ASSERT_TRUE(tap_and_settle("FormPopupPlay/booster/1"));
    EXPECT_FALSE(VariableSystem::IsUseShowMoreWay);
    EXPECT_EQ(form.txtBoosterTitle->object().get<LocalizedText>()->key, Key::BoostersUnlockAtLevel15);

    // The title changes between levels 14 and 15, although at level 14 the boosters already show.
    open(15, {kShowMoreWay, kEmpty, kEmpty, kEmpty});
    EXPECT_EQ(form.txtBoosterTitle->object().get<LocalizedText>()->key, Key::StartLevelWithBooster);
}

// A choice made for one level must not reach a later level that does not offer it.
TEST_F(PopupPlay, EveryWayOutWithoutStartingClearsTheChosenBoosters) {
    // Each way out gets the fixture itself, so it acts on the popup whose boosters were just
    // chosen.
    const std::pair<const char*, std::function<void(PopupPlay&)>> ways[] = {
        {"filled for another level",
         [](PopupPlay& t) {
             t.open(21, {kEmpty, kEmpty, kEmpty, kEmpty});
         }},
        {"closed", [](PopupPlay& t) { t.form.OnClickClose(); }},
        {"no lives",
         [](PopupPlay& t) {
             // Lives are taken away only after the boosters are chosen, so Play is pressed with a
             // choice still standing.
             VariableSystem::Heart(0);
             t.form.OnClickPlay();
         }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // Lives and stock are set anew on every pass, so no way out depends on what the one before
        // it left.
        VariableSystem::Heart(5);
        VariableSystem::ShowMoreWay = VariableSystem::LockDevil = 1;
        open(20, {kShowMoreWay, kLockDevil, kEmpty, kEmpty});
        widget(BoostType::ShowMoreWay).Click();
        widget(BoostType::LockDevil).Click();
        // Marks the booster as free without a video, so that clearing the free mark is checked as
        // well as clearing the choice.
        VariableSystem::SetActiveBoosterFree(BoostType::ShowMoreWay, true);
        // Without this the checks after leaving would pass even if the clicks had chosen nothing.
        ASSERT_TRUE(VariableSystem::IsUseShowMoreWay && VariableSystem::IsUseLockDevil);
        leave(*this);
        EXPECT_FALSE(VariableSystem::IsUseShowMoreWay);
        EXPECT_FALSE(VariableSystem::IsUseLockDevil);
        EXPECT_FALSE(VariableSystem::IsUseShowMoreWayFree);
    }
}

TEST_F(PopupPlay, TheFreeBoosterDrawNeverLandsPastItsCandidates) {
    // The roulette's last place for a draw of exactly 1 is the fourth, padded with a weight of 0.
    const struct {
        int drawn;
        size_t candidates;
        size_t position;
    } cases[] = {{0, 2, 0}, {1, 2, 1}, {3, 2, 1}, {3, 1, 0}, {-1, 2, 0}};
    // The draw is held between 0 and candidates - 1: a draw of 3 gives place 1 among two
    // candidates and place 0 with a single one, and -1 gives 0.
    for (const auto& c : cases) EXPECT_EQ(FormPopupPlay::OfferPosition(c.drawn, c.candidates), c.position) << c.drawn;
}

TEST_F(PopupPlay, OffersOneOfTheEmptyBoostersForAVideoAndSelectsItWhenWatched) {
    open(20, {kShowMoreWay, kThreeBallShow, kEmpty, kEmpty});
    EXPECT_FALSE(shown(form.objPlay));
    EXPECT_TRUE(shown(form.objMoreChoose));
    // Neither booster is in stock, so the draw may pick either one.
    EXPECT_THAT(form.boosterFree, ::testing::AnyOf(BoostType::ShowMoreWay, BoostType::ThreeBallShow));

    // Stock for one of the two leaves a single candidate, which makes the offer below certain.
    VariableSystem::ShowMoreWay = 1;
    open(20, {kShowMoreWay, kThreeBallShow, kEmpty, kEmpty});
    EXPECT_EQ(form.boosterFree, BoostType::ThreeBallShow);
    EXPECT_TRUE(reachable("FormPopupPlay/playfree"));  // the offer never stands in the way of playing

    // Calls the handler for a watched video directly. It must bring Play back, select the booster
    // and mark it as free, and add one to this level's count.
    form.WatchVideoBoosterFreeSuccessful();
    EXPECT_TRUE(shown(form.objPlay));
    EXPECT_TRUE(VariableSystem::IsUseThreeBallsFree);
    EXPECT_TRUE(VariableSystem::IsUseThreeBalls);
    EXPECT_TRUE(widget(BoostType::ThreeBallShow).isSelected);
    EXPECT_EQ(VariableSystem::GetCountWatchVideoFreeBooster(20), 1);
    EXPECT_TRUE(reachable("FormPopupPlay/play"));
}

TEST_F(PopupPlay, AfterThreeFreeBoostersAVisitMakesNoOfferAndStartsAfresh) {
    // Both counters start above zero so that their reset shows. The count of 3 suppresses the
    // offer for one visit; that same visit sets it back to 0, so the next opening offers again.
    VariableSystem::SetCountWatchVideoFreeBooster(20, 3);
    VariableSystem::SetCountLevelLose(20, 4);
    open(20, {kShowMoreWay, kThreeBallShow, kEmpty, kEmpty});
    EXPECT_TRUE(shown(form.objPlay));
    EXPECT_EQ(VariableSystem::GetCountWatchVideoFreeBooster(20), 0);
    EXPECT_EQ(VariableSystem::GetCountLevelLose(20), 0);
    open(20, {kShowMoreWay, kThreeBallShow, kEmpty, kEmpty});
    EXPECT_TRUE(shown(form.objMoreChoose));
}

TEST_F(PopupPlay, OnTheMapAGrantedBoosterStaysPendingUntilClosed) {
    // Only the controller's fields: its own steps would run the map's arrival.
    Object& map = Object::create("Map");
    // Switched off before the components are added, so that they join an object that is already
    // inactive.
    map.set_active(false);
    MapController::instance = map.add<MapController>();
    MapController::instance->mapLevelData = map.add<MapLevelData>();
    // The map reads the level's boosters from its file: this one offers the Telescope and Super Swap only.
    const auto folder = std::filesystem::temp_directory_path() / ("gb-popup-play-levels-" + std::to_string(getpid()));
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    std::filesystem::create_directories(folder / "Levels");
    // The stream is a temporary, destroyed at the end of this statement, so the file is written
    // and closed before the popup reads it.
    std::ofstream(folder / "Levels" / "20.xml")
        << R"(<map><properties><property name="BOOST_1" value="2"/><property name="BOOST_2" value="5"/>)"
        << R"(<property name="BOOST_3" value="-1"/><property name="BOOST_4" value="-1"/></properties></map>)";
    Resources::set_override_folder(folder);
    open(20, {kShowMoreWay, kThreeBallShow, kEmpty, kEmpty});
    // Either booster may be drawn, so the later checks follow a copy of the one that was.
    const BoostType offered = form.boosterFree;
    form.WatchVideoBoosterFreeSuccessful();
    EXPECT_EQ(MapController::instance->BoosterFree, offered);

    open(20, {kShowMoreWay, kThreeBallShow, kEmpty, kEmpty});  // reopened on the same visit: no second video
    // The booster held by the map controller is selected again on reopening, and the video count
    // stays at 1.
    EXPECT_TRUE(widget(offered).isSelected);
    EXPECT_EQ(VariableSystem::GetCountWatchVideoFreeBooster(20), 1);

    form.OnClickClose();
    EXPECT_EQ(MapController::instance->BoosterFree, BoostType::None);
    // The override outlives the test body, so it is lifted before its folder is deleted.
    Resources::set_override_folder({});
    std::filesystem::remove_all(folder);
}

TEST_F(PopupPlay, PlaySpendsOneLifeUnlessLivesAreUnlimited) {
    open(5, {kEmpty, kEmpty, kEmpty, kEmpty});
    form.OnClickPlay();  // the thumb's second tap while the popup closes
    form.OnClickPlay();
    // Two presses cost one life in all.
    EXPECT_EQ(VariableSystem::Heart(), 4);
    seconds_pass(1);
    EXPECT_FALSE(form.isOpened);

    // Whatever the name suggests, true here means lives are not spent: the count stays at 4 after
    // Play.
    VariableSystem::isLimitedTime = true;
    open(5, {kEmpty, kEmpty, kEmpty, kEmpty});
    ASSERT_TRUE(tap_and_settle("FormPopupPlay/play"));
    EXPECT_EQ(VariableSystem::Heart(), 4);
    EXPECT_TRUE(form.isOpened);  // stays behind the loading cover
}

TEST_F(PopupPlay, WithoutLivesTheMapOffersLivesAndComesBackHere) {
    // Only the controller's fields: its own steps would run the map's arrival.
    Object& map = Object::create("Map");
    map.set_active(false);
    MapController::instance = map.add<MapController>();
    // Play without lives opens this popup through the controller, so it has to be set before the
    // press.
    MapController::instance->popupBuyLivesDone = map.add<PopupBuyLivesDone>();
    VariableSystem::Heart(0);
    open(5, {kEmpty, kEmpty, kEmpty, kEmpty});
    form.OnClickPlay();
    // This flag records that the lives popup was opened from here, which is how it knows where to
    // return.
    EXPECT_TRUE(MapController::instance->popupBuyLivesDone->isOpenedPopupGameplay);
    EXPECT_EQ(VariableSystem::Heart(), 0);
}

TEST_F(PopupPlay, ADuelOrARaceThatTheMapCannotOfferLeavesTheLevelPlayable) {
    Object& map = Object::create("Map");
    map.set_active(false);
    MapController::instance = map.add<MapController>();  // without the duel offer and the race offer
    // An instance may already exist, and then its duel list is simply replaced below.
    if (!GameManagers::Instance()) Object::create("GameManagers").add<GameManagers>();
    const int level = ScreensFixture::kLevelMax;
    GameManagers::Instance()->lstPVP = {{.Level = level, .Coin = 50}};
    // One entry for the one duel in lstPVP, marked as not yet done.
    VariableSystem::ListPVPDone({false});
    VariableSystem::BeginLevelRaceTournament(level);
    open(level, {kEmpty, kEmpty, kEmpty, kEmpty});
    // Both the duel and the race must really be due at this level; otherwise an open popup would
    // say nothing about their missing offers.
    ASSERT_TRUE(GameManagers::Instance()->CheckOpenPVPOnMap() &&
                MapController::instance->CheckBeginLevelRaceTournament());
    EXPECT_TRUE(form.isOpened);
    EXPECT_TRUE(shown(form.objPlay));
}

TEST_F(PopupPlay, ALockedLevelChangesTheCurrentLevelButOpensNothing) {
    open(ScreensFixture::kLevelMax + 1, {kEmpty, kEmpty, kEmpty, kEmpty});
    // The level is stored even though the popup then refuses to open for it.
    EXPECT_EQ(VariableSystem::levelCurrent, ScreensFixture::kLevelMax + 1);
    EXPECT_FALSE(form.isOpened);
}

TEST_F(PopupPlay, TheCoinGiftPaysThenWaitsOutItsCooldown) {
    open(5, {kEmpty, kEmpty, kEmpty, kEmpty});
    EXPECT_TRUE(shown(form.btnWatchAds->object()));
    EXPECT_FALSE(shown(form.btnCountDown->object()));
    EXPECT_EQ(form.txtGoldGift->text(), "+30");

    form.WatchVideoOpenBoxSuccessful();
    EXPECT_EQ(VariableSystem::Coins(), 30);
    EXPECT_TRUE(form.UIGiftBoxReward->isOpened);
    EXPECT_FALSE(shown(form.btnWatchAds->object()));
    EXPECT_TRUE(shown(form.btnCountDown->object()));
    EXPECT_FALSE(VariableSystem::CheckShowVideoRewardUIPlayLevel());
    // The toast closing on time below also shows that this press did not open it again.
    form._OnWatchVideoOpenBoxClick();  // not while the cooldown runs
    seconds_pass(3);
    EXPECT_FALSE(form.UIGiftBoxReward->isOpened);  // the toast has gone by itself

    // Ends the cooldown by its own callback instead of waiting it out.
    form._OnCountDownDone();
    EXPECT_TRUE(shown(form.btnWatchAds->object()));
    EXPECT_TRUE(VariableSystem::CheckShowVideoRewardUIPlayLevel());
}

TEST_F(PopupPlay, RivalsAreNamedFromTheBotTablesAndKeepTheirNamesPerLevel) {
    // Copies the texts, because the next opening fills the same rows again.
    const auto shown_names = [&] {
        std::vector<std::string> names;
        for (const auto& row : form.lstItemFriends) names.push_back(row->txtName->text());
        return names;
    };
    open(20, {kEmpty, kEmpty, kEmpty, kEmpty});
    const auto first = shown_names();
    ASSERT_EQ(first.size(), 3u);
    // The space after each table lets its last name be found by the same search, a name followed
    // by a space, as the others.
    const std::string tables = std::string(bot_names::kFirstNames) + " " + std::string(bot_names::kFamilyNames) + " ";
    for (const std::string& name : first) {
        EXPECT_EQ(name.find("Player"), std::string::npos) << name;
        const size_t blank = name.find(' ');
        // Stops here without a blank, since the two halves below are cut at it: "Ann Lee" has it
        // at 3, giving "Ann" and, from 4, "Lee".
        ASSERT_NE(blank, std::string::npos) << name;
        EXPECT_NE(tables.find(name.substr(0, blank) + " "), std::string::npos) << name;
        EXPECT_NE(tables.find(name.substr(blank + 1) + " "), std::string::npos) << name;
    }
    // A set drops duplicates, so equal sizes mean that no two rivals share a name.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());

    // Closed and reopened so that the names are filled in again, not merely left standing.
    form.Close();
    frames(30);
    open(20, {kEmpty, kEmpty, kEmpty, kEmpty});
    EXPECT_EQ(shown_names(), first) << "the same level shows the same rivals";
    open(21, {kEmpty, kEmpty, kEmpty, kEmpty});
    // Whole lists are compared, so one different rival is enough.
    EXPECT_NE(shown_names(), first);
}

}  // namespace
}  // namespace gb
