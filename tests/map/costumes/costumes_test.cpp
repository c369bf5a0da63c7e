// The costumes popup: the saved skin on opening, the notices, what a click on an owned and on an unowned skin
// saves, and the hero dressed in the saved skin.

#include <gtest/gtest.h>

#include "data/download/game_managers.h"
#include "data/key_data.h"
#include "data/player_fixture.h"
#include "map/costumes/hero_animation.h"
#include "map/costumes/hero_skin.h"
#include "map/costumes/jack_skin_delivered.h"
#include "map/costumes/ui_costumes.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"

namespace gb {
namespace {

// Wires the popup by hand with two skins, Normal at index 0 and Noel at index 1. The tests open it
// with _OpenClick, choose with a skin's _OnClick, and then compare marks that can disagree:
// objSelected for the skin being looked at, objTick for the one worn, and the key saved in Prefs.
// Which skins are owned, and the flag for the warning mark, come from the GameManagers component
// created beside it.
struct Costumes : testing::PlayerFixture {
    GameManagers& managers = Object::create("GameManagers").add<GameManagers>();
    Object& root = Object::create("UICostumes");
    UICostumes& form = root.add<UICostumes>();
    Object& go = Object::create("Go", &root);

    Costumes() {
        VariableSystem::Start();
        form.txtBarCenter = Ref<Text>(Object::create("Centre", &root).add<Text>());
        form.txtBarLeft = Ref<Text>(Object::create("Left", &root).add<Text>());
        form.btnGo = Ref<Object>(go);
        for (HeroSkins type : {HeroSkins::Normal, HeroSkins::Noel}) {
            Object& spot = Object::create(type == HeroSkins::Normal ? "Normal" : "Noel", &root);
            auto& entry = spot.add<HeroSkin>();
            entry.skinType = type;
            entry.parent = Ref<UICostumes>(form);
            entry.objSelected = Ref<Object>(Object::create("Selected", &spot));
            entry.objTick = Ref<Object>(Object::create("Tick", &spot));
            entry.objPreview = Ref<Object>(Object::create("Preview", &spot));
            // The spot's own name goes into its notices, so the text in the bar tells which skin
            // it came from. The popup joins the two parts with a line break: "Normal worn" above
            // "yes".
            const std::string name = spot.name();
            entry.strNotifiActive1 = name + " worn";
            entry.strNotifiActive2 = "yes";
            entry.strNotifiNotActive1 = name + " locked";
            entry.strNotifiNotActive2 = "no";
            form.lstHeroSkin.emplace_back(entry);
        }
    }
    HeroSkin& skin(int i) { return *form.lstHeroSkin[i]; }
    // A switched-off label reads as no notice, so text left over on a hidden label can't satisfy a
    // check.
    std::string centre() { return form.txtBarCenter->object().active_self() ? form.txtBarCenter->text() : ""; }
};

TEST_F(Costumes, AFreshInstallWearsTheClassicSkinTickedWithItsNotice) {
    form._OpenClick();
    // Nothing is saved yet, so opening falls back to Normal, which is both looked at and worn.
    EXPECT_TRUE(skin(0).objTick->active_self());
    EXPECT_TRUE(skin(0).objSelected->active_self());
    EXPECT_FALSE(skin(1).objSelected->active_self());
    EXPECT_TRUE(skin(1).objPreview->active_self());
    EXPECT_EQ(centre(), "Normal worn\nyes");
    EXPECT_FALSE(go.active_self());
}

TEST_F(Costumes, AnUnownedSkinIsPreviewedButNotSavedAndTheNextOpeningStartsFromTheSavedOne) {
    form._OpenClick();
    skin(1)._OnClick();
    EXPECT_EQ(form.skinSelected, HeroSkins::Noel);
    EXPECT_EQ(centre(), "Noel locked\nno");
    // The selection follows the click even on a locked skin; the tick and the saved key do not.
    EXPECT_TRUE(skin(1).objSelected->active_self());
    EXPECT_FALSE(skin(1).objTick->active_self());
    EXPECT_FALSE(go.active_self());
    // Asks whether the key exists at all, because a click on a locked skin must not write even the
    // default.
    EXPECT_FALSE(Prefs::has(KeyData::keyHeroSkin));
    form._CloseClick();
    form._OpenClick();
    // skinSelected was Noel when the popup closed, so opening has to set it afresh from the saved
    // state.
    EXPECT_EQ(form.skinSelected, HeroSkins::Normal);
    EXPECT_TRUE(skin(0).objSelected->active_self());
}

TEST_F(Costumes, AnOwnedSkinIsSavedAndTicked) {
    // Ownership is granted before the click; without it the same click leaves the key unwritten,
    // as the test above shows.
    managers.ActiveHeroSkin(HeroSkins::Noel);
    form._OpenClick();
    skin(1)._OnClick();
    // The fallback of -1 differs from the expected 1, Noel's stored number, so a missing key fails
    // the check.
    EXPECT_EQ(Prefs::get_int(KeyData::keyHeroSkin, -1), 1);
    EXPECT_TRUE(skin(1).objTick->active_self());
    EXPECT_FALSE(skin(0).objTick->active_self());
    EXPECT_EQ(centre(), "Noel worn\nyes");
}

TEST_F(Costumes, AnUnknownSavedSkinSelectsNothing) {
    // A number that fits neither skin gives None, unlike a missing key, which gives Normal.
    Prefs::set_int(KeyData::keyHeroSkin, 5);
    form._OpenClick();
    EXPECT_EQ(form.skinSelected, HeroSkins::None);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(skin(i).objSelected->active_self()) << i;
        EXPECT_FALSE(skin(i).objTick->active_self()) << i;
    }
}

TEST_F(Costumes, TheWarningMarkShowsOnTheFirstOpeningOnly) {
    Object& mark = Object::create("Warning", &root);
    form.iconWarning = Ref<Object>(mark);
    // Set once and not cleared by the test, so the first opening itself has to use the flag up.
    managers.isShowIconCostumes = true;
    form._OpenClick();
    EXPECT_TRUE(mark.active_self());
    form._OpenClick();
    EXPECT_FALSE(mark.active_self());
}

TEST_F(Costumes, TheHeroWearsTheSavedSkinAndThePreviewTheChosenOne) {
    Object& hero = Object::create("Jack");
    auto& graphic = hero.add<SkeletonGraphic>("jack");
    auto& dressed = hero.add<JackSkinDelivered>();
    dressed.normalSkin = "Normal";
    dressed.noelSkin = "Noel";
    // Saved before the frame in which the hero gets dressed, so that single frame is enough to
    // show the skin.
    managers.SetHeroSkin(HeroSkins::Noel);
    frame();
    // The skeleton is read only once the graphic is known to be valid.
    ASSERT_TRUE(graphic.valid());
    EXPECT_EQ(graphic.skeleton().skin(), "Noel");

    Object& preview = Object::create("Preview");
    auto& shown = preview.add<SkeletonGraphic>("jack");
    auto& anim = preview.add<HeroAnimation>();
    anim.skins = {"Normal", "Noel"};
    form.heroAnimation = Ref<HeroAnimation>(anim);
    frame();
    anim.SetHeroSkin(HeroSkins::Noel);
    anim.SetHeroSkin(HeroSkins::None);  // changes nothing
    EXPECT_EQ(shown.skeleton().skin(), "Noel");
    // Going back to Normal shows that the ignored None didn't stop later changes.
    anim.SetHeroSkin(HeroSkins::Normal);
    EXPECT_EQ(shown.skeleton().skin(), "Normal");
}

}  // namespace
}  // namespace gb
