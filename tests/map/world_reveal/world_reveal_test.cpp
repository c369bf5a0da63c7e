// The boss of the new-world reveal, the music around his entrance, and the reveal's run over a world.

#include <gtest/gtest.h>

#include "data/player_fixture.h"
#include "map/button_level.h"
#include "map/level_manager.h"
#include "map/world_reveal/animation_boss_move.h"
#include "map/world_reveal/boss_move_on_map.h"
#include "map/world_reveal/new_world_reveal.h"
#include "map/world_reveal/ui_boss_open_new_map.h"
#include "platform/anim/skeleton.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/audio/sound_base.h"

namespace gb {
namespace {

// Dereferences without a check, so the object must already have a RectTransform.
RectTransform& rect(Object& o) {
    return *o.get<RectTransform>();
}

// Wires the boss, his skeleton events, the dark overlay and the music together. The tests drive
// time with run() and raise the animation's events themselves.
struct MapBoss : testing::PlayerFixture {
    Object& root = Object::create("Content");
    Object& shade = Object::create("Overlay", &root);
    UIBossOpenNewMap& overlay = shade.add<UIBossOpenNewMap>();
    Object& spot = Object::create("Boss", &root);
    BossMoveOnMap* boss = nullptr;
    AnimationBossMove* anim = nullptr;
    SoundBase& sound = Object::create("Sound").add<SoundBase>();

    MapBoss() {
        root.add<RectTransform>();
        Image& black = shade.add<Image>();
        // Starts fully transparent, so that any darkness seen later comes from the overlay's own
        // fade.
        black.set_color(Color::black(0));
        overlay.BG = Ref<Graphic>(black);
        spot.add<RectTransform>();
        anim = &spot.add<AnimationBossMove>();
        // The handler tells events apart by these names, so they must match the strings that the
        // tests pass to raise().
        anim->eventEndStart = "end_start";
        anim->eventPlaySmileAudio = "play_smile_audio";
        boss = &spot.add<BossMoveOnMap>();
        boss->UIFade = Ref<UIBossOpenNewMap>(overlay);
        boss->myAnim = Ref<AnimationBossMove>(*anim);
        boss->posStart = {60, 1000};
        // The link runs both ways: the boss drives the animation, and the animation reports its
        // events back to the boss.
        anim->parent = Ref<BossMoveOnMap>(*boss);
        sound.objContainer = Ref<Object>(Object::create("Music"));
        SoundBase::Instance = &sound;
        sound.musicAudioSource().set_volume(SoundBase::kMusicVolume);
    }
    // Delivers an event straight to the handler, without waiting for a skeleton to play up to it.
    void raise(const char* name) { anim->Event(SkeletonEvent{.name = name, .animation = "start"}); }
    float music() { return sound.musicAudioSource().volume(); }
};

TEST_F(MapBoss, MutesTheMusicForHisEntranceAndRestoresItOnlyWhileMusicIsOn) {
    for (bool on : {true, false}) {
        VariableSystem::isMusic = on;
        boss->Init(2);
        // Muted whatever the setting. The setting matters only when the entrance ends.
        EXPECT_FLOAT_EQ(music(), 0) << on;
        raise("end_start");
        EXPECT_FLOAT_EQ(music(), on ? 1.0f : 0.0f) << on;
    }
}

TEST_F(MapBoss, StartsAWorldHigherForEachWorldAndDarkensUntilHeSmiles) {
    boss->Init(2);
    EXPECT_EQ(rect(spot).anchored_position(), glm::vec2(60, 1000));
    boss->Init(3);
    // Each world above the second adds 1400 to the start height: 1000 + 1400 = 2400 for world 3.
    EXPECT_EQ(rect(spot).anchored_position(), glm::vec2(60, 2400));
    run(1.5f);
    // The fade has reached its full value by now and holds there until the smile event starts the
    // way back to zero.
    EXPECT_FLOAT_EQ(overlay.BG->color().a, overlay.fadeInValue);
    raise("play_smile_audio");
    run(1.5f);
    EXPECT_FLOAT_EQ(overlay.BG->color().a, 0);
}

TEST_F(MapBoss, GoesToAPointOnceAndShrinksAwayIntoHisLair) {
    boss->Init(2);
    boss->Move({200, 500, 0});
    run(0.4f);
    EXPECT_EQ(rect(spot).anchored_position(), glm::vec2(200, 500));
    // He is put elsewhere by hand, so a second run to the same point would show as a change of
    // position.
    rect(spot).set_anchored_position({0, 0});
    boss->Move({200, 500, 0});  // the same point again: he stays
    run(0.4f);
    EXPECT_EQ(rect(spot).anchored_position(), glm::vec2(0, 0));

    // Unlike Move, this ends the boss's visit: he shrinks to nothing, and both he and the overlay
    // are switched off.
    boss->MoveTarget({300, 900, 0});
    run(0.6f);
    EXPECT_FALSE(spot.active_self());
    EXPECT_FALSE(shade.active_self());
    EXPECT_FLOAT_EQ(spot.local_scale().x, 0);
}

// Two worlds of ten buttons in sections 1398 high, as the level map stacks them.
struct WorldReveal : MapBoss {
    Object& map = Object::create("Map");
    LevelManager& manager = map.add<LevelManager>();
    NewWorldReveal& reveal = map.add<NewWorldReveal>();
    Object& avatar = Object::create("Avatar", &root);
    Object& lair = Object::create("Lair", &root);

    WorldReveal() {
        VariableSystem::Start();
        // The manager scrolls the same root that holds the sections, the boss, the avatar and the
        // lair, so they all share one space.
        manager.recY = root.get<RectTransform>();
        avatar.add<RectTransform>();
        manager.avt = avatar.get<RectTransform>();
        manager.recBoss = lair.add<RectTransform>();
        for (int w = 1; w <= 2; ++w) {
            Object& section = Object::create("World" + std::to_string(w), &root);
            // The pivot is at the bottom centre, so a section's position is its lower edge and its
            // middle lies 699 higher. World 2 starts at y = 1398.
            section.add<RectTransform>(
                RectSpec{.pivot = {0.5f, 0}, .position = {0, 1398.0f * (w - 1)}, .size = {720, 1398}});
            manager.reclstMaps.emplace_back(rect(section));
            manager.arrBossPositionOnMap.push_back({200, 500});
            for (int i = 0; i < 10; ++i) {
                const int level = (w - 1) * 10 + i + 1;
                Object& button = Object::create(std::to_string(level), &section);
                // Buttons climb in a diagonal: the third one, i = 2, stands at x = 100 and y =
                // -400, measured from the middle of its section.
                button.add<RectTransform>(RectSpec{.position = {i * 50.0f, -600.0f + i * 100}});
                // Buttons start at scale zero, so a scale of 1 later proves that the reveal popped
                // them.
                button.set_local_scale(0.0f);
                auto& b = button.add<ButtonLevel>();
                b.level = level;
                // Levels are added in order across both worlds, so level n is found at lstLevel[n
                // - 1].
                manager.lstLevel.emplace_back(b);
            }
        }
        reveal.levelManager = Ref<LevelManager>(manager);
        reveal.boss = Ref<BossMoveOnMap>(*boss);
    }
};

TEST_F(WorldReveal, ScrollsToTheNewWorldPopsItsButtonsUnderTheBossAndPutsHimInHisLair) {
    // Level 11 is the first of world 2, the state right after world 1 has been won.
    VariableSystem::LevelMax(11);
    manager.CreateWorldData();
    ASSERT_EQ(manager.worldIndex, 2);
    // The manager starts the reveal through this callback, so it must be set before
    // ShowLevelNewMap is called.
    manager.startReveal = [this] { reveal.ShowLevelNewMap(); };
    manager.ShowLevelNewMap();
    EXPECT_FLOAT_EQ(rect(root).anchored_position().y, manager.worldsData[1].posWorldY);
    run(3.4f);  // the boss's entrance, and the scroll under way
    EXPECT_FLOAT_EQ(manager.lstLevel[10]->object().local_scale().x, 0);
    EXPECT_EQ(avatar.parent(), &manager.lstLevel[9]->object()) << "the avatar waits on the level just won";
    run(0.2f);  // on the first hop
    // The target is compared in the content's space, where ButtonPoint puts a button, and not in
    // the button's own section.
    EXPECT_EQ(boss->Target(), reveal.ButtonPoint(*manager.lstLevel[10]));
    run(1.55f);
    // World 2's lower edge is at 1398, so the content must move down by the same amount to bring
    // it to the origin.
    EXPECT_NEAR(rect(root).anchored_position().y, -1398, 0.5f);
    run(4);
    for (int level = 11; level <= 20; ++level) {
        Object& button = manager.lstLevel[level - 1]->object();
        EXPECT_FLOAT_EQ(button.local_scale().x, 1) << level;
        // Popping must leave each button where the layout put it. Level 13 belongs at 2 x 50 = 100
        // and -600 + 2 x 100 = -400.
        EXPECT_EQ(rect(button).anchored_position(), glm::vec2((level - 11) * 50.0f, -600.0f + (level - 11) * 100))
            << level;
    }
    EXPECT_FALSE(spot.active_self());
    EXPECT_TRUE(lair.active_self());
    // The avatar changes parent from the button of level 10 to that of level 11 only during the
    // reveal.
    EXPECT_EQ(avatar.parent(), &manager.lstLevel[10]->object());
}

TEST_F(WorldReveal, PlacesButtonsAndLairsInTheContentsSpaceAndSendsTheBossAsideWithoutALair) {
    // Index 12 is level 13. Its height is the section's 1398, plus 699 up to the middle, minus the
    // button's 400, which makes 1697.
    EXPECT_EQ(reveal.ButtonPoint(*manager.lstLevel[12]), glm::vec3(100, 1398 + 699 - 400, 0));
    EXPECT_EQ(reveal.LairPoint(2), glm::vec3(200, 1398 + 699 + 500, 0));
    // Only two lair positions were added, so world 3 has none and gets a fixed point off to the
    // left.
    EXPECT_EQ(reveal.LairPoint(3), glm::vec3(-500, 500, 0));
}

TEST_F(WorldReveal, TheStorysRevealOfTheFirstWorldRunsTwiceAsFastAndMarksTheStorySeen) {
    VariableSystem::LevelMax(1);
    manager.CreateWorldData();
    boss->Open();
    reveal.ShowLevelTutorial(*boss);
    EXPECT_TRUE(manager.isShowingLevel);
    // With a start of 0.25 s and 0.15 s for each button, the tenth is not due before about 1.6 s,
    // so it must still be hidden.
    run(1.5f);
    EXPECT_FLOAT_EQ(manager.lstLevel[9]->object().local_scale().x, 0);
    // That sum is 2.4 s, and the total of 2.5 s run so far leaves a small margin.
    run(1);  // 0.25 + 10 x 0.15 + 0.15 to the lair, and his half-second run into it
    for (int level = 1; level <= 10; ++level)
        EXPECT_FLOAT_EQ(manager.lstLevel[level - 1]->object().local_scale().x, 1) << level;
    EXPECT_EQ(VariableSystem::IdStory(), 1);
    EXPECT_FALSE(spot.active_self());
    EXPECT_TRUE(lair.active_self());
}

}  // namespace
}  // namespace gb
