// The partner heroes and Poseidon in the real level scene: each partner's act from the item's tap to play handed
// back, when his item reaches the bubble, and what the level's state at that moment decides; Poseidon's music.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../level/level_fixture.h"
#include "boosters/god_sea.h"
#include "boosters/parner_base.h"
#include "boosters/views/circle_fade.h"
#include "bubble/ball.h"
#include "data/variable_system.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/audio/audio_source.h"
#include "ui/audio/sound_base.h"
#include "ui/audio/views/sound_base_view.h"

namespace gb {
namespace {

// Runs each partner's act and Poseidon's in a loaded level and samples the scene at 60 steps a
// second. A test loads the hero's level, fires his item, then follows the figure's animation while
// watching the loaded bubble's tag and the game state. The item has landed once that tag becomes
// the partner's. Each play_level loads the scene again, so heroes and bubbles must be fetched
// after it.
struct PartnerHeroes : testing::LevelFixture {
    struct Partner {
        int item;
        int level;
        // A pointer to a member, not to a hero: the table stays constant, and play->*p.hero finds
        // the hero in whichever level is loaded now.
        Ref<ParnerBase> GamePlay::*hero;
        const char* tag;
    };
    // Rows are in item order, because kPartners[c.item] looks a partner up by item number. The
    // same number picks the item to tap and the child of Effects.
    static constexpr Partner kPartners[] = {
        {0, 5, &GamePlay::alfield, "item_fire"},
        {1, 8, &GamePlay::greenCurly, "item_tree"},
        {2, 15, &GamePlay::blueMermaid, "item_water"},
        {3, 18, &GamePlay::goldenArthur, "item_sun"},
    };

    void play_level(int level) {
        load_level(20, 3, level);
        start_playing();
        run(1);
    }
    // Gives null while the catapult's slot is empty, so callers check it before reading the tag.
    ball* loaded() {
        Ref<Object> b = slot(main->boxCatapult).busy;
        return b ? b->get<ball>() : nullptr;
    }
    void fire(int item) {
        main->fullholo(item);
        main->clickItemFree(item);
    }
    std::string animation(ParnerBase& hero) {
        return std::string(hero.skeletonAnimation->skeleton().current_animation());
    }
    // The animations the act plays, in order, sampled every frame until the figure leaves or `seconds` pass.
    std::vector<std::string> act(ParnerBase& hero, float seconds) {
        // Repeated samples collapse into one entry: a long "appear" followed by "attack" gives two
        // names. A figure that is already hidden gives an empty list, so check that it is active
        // first.
        std::vector<std::string> seen;
        for (float t = 0; t < seconds && hero.skeletonAnimation->object().active_self(); t += 1 / 60.f) {
            const std::string now = animation(hero);
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            run(1 / 60.f);
        }
        return seen;
    }
};

TEST_F(PartnerHeroes, EachPartnerActsOnHisOwnLevelDeliversHisItemAndHandsPlayBack) {
    for (const Partner& p : kPartners) {
        SCOPED_TRACE(p.level);
        play_level(p.level);
        ParnerBase& hero = *(play->*p.hero);
        int backs = 0;
        // Counts the "ShowBackItem" notifications, so that a second handing back in the same act
        // would show as 2.
        struct Counter : Component {
            int* n;
            void Back() { ++*n; }
        };
        auto& counter = main->object().add<Counter>();
        counter.n = &backs;
        Notifications::subscribe(counter, "ShowBackItem", &Counter::Back);
        ASSERT_TRUE(loaded());
        fire(p.item);
        EXPECT_EQ(state(), GameState::WaitForItem);
        EXPECT_FALSE(main->Effects->child(static_cast<size_t>(p.item)).active_self()) << "no short flight";
        ASSERT_TRUE(hero.skeletonAnimation->object().active_self());
        run(0.6f);
        EXPECT_TRUE(hero.mask->object().active_in_hierarchy());
        EXPECT_GT(hero.mask->opacity, 0.3f) << "the cover darkens the board behind him";
        // Sampling starts 0.6 s into the act, while "appear" is still playing, which is why that
        // name comes first in the expected list.
        const auto seen = act(hero, 12);
        const std::vector<std::string> expected =
            p.item == 0 ? std::vector<std::string>{"appear", "charging", "attack", "finish"}
                        : std::vector<std::string>{"appear", "attack", "finish"};
        EXPECT_EQ(seen, expected) << "only Alfred charges between the jump and the attack";
        EXPECT_EQ(state(), GameState::Playing);
        EXPECT_EQ(backs, 1);
        ASSERT_TRUE(loaded());
        EXPECT_EQ(loaded()->object().tag(), p.tag);
        EXPECT_FALSE(hero.skeletonAnimation->object().active_self());
        // The counter points at backs, a local of this pass, so it has to go before the pass ends.
        counter.object().remove(counter);
    }
}

TEST_F(PartnerHeroes, TheFlyingItemsLandWhenTheirEffectArrivesAndTheOthersAtTheAttack) {
    struct Case {
        int item;
        float after_attack;  // how long after the "attack" event the bubble changes
    };
    for (const Case c : {Case{0, 0}, Case{1, 0.8f}, Case{2, 0.6f}, Case{3, 0}}) {
        const Partner& p = kPartners[c.item];
        SCOPED_TRACE(p.level);
        play_level(p.level);
        ParnerBase& hero = *(play->*p.hero);
        fire(p.item);
        float attack = -1, landed = -1;
        for (float t = 0; t < 8 && landed < 0; t += 1 / 60.f) {
            run(1 / 60.f);
            // The attack's moment is taken as the first sample at least 0.5 s into the "attack"
            // animation; the test on attack < 0 keeps later samples from moving it.
            if (attack < 0 && animation(hero) == "attack" && hero.skeletonAnimation->skeleton().track_time() >= 0.5f)
                attack = t;
            if (loaded() && loaded()->object().tag() == p.tag) landed = t;
        }
        ASSERT_GE(landed, 0);
        ASSERT_GE(attack, 0);
        // The tolerance of 0.15 s is nine samples. For item 1, a landing between 0.65 and 0.95 s
        // after the attack passes.
        EXPECT_NEAR(landed - attack, c.after_attack, 0.15f);
    }
}

TEST_F(PartnerHeroes, AnItemIsKeptThroughAPauseOrTheShopsWaitAndLostOnlyOnceTheLevelHasEnded) {
    struct Case {
        GameState during;
        bool applied;
    };
    for (const Case c :
         {Case{GameState::Pause, true}, Case{GameState::WaitAfterClose, true}, Case{GameState::Playing, true},
          Case{GameState::Win, false}, Case{GameState::GameOver, false}}) {
        SCOPED_TRACE(GameStateName(c.during));
        play_level(5);
        ParnerBase& hero = *play->alfield;
        Ref<ball> target(*loaded());
        fire(0);
        run(1.5f);  // the jump is over; the attack is still to come
        ASSERT_EQ(animation(hero), "charging");
        // The state changes while the item is still on its way, so the result depends on what the
        // act finds when it delivers.
        play->set_GameStatus(c.during);
        run(4);
        // The ended level may have cleared its shooter; the bubble that was loaded is judged wherever it went.
        EXPECT_EQ(target && target->object().tag() == "item_fire", c.applied);
    }
}

TEST_F(PartnerHeroes, PoseidonHushesTheMusicAndGivesItBackOnlyWhenMusicIsOn) {
    for (const bool music : {true, false}) {
        SCOPED_TRACE(music);
        play_level(30);
        VariableSystem::isMusic = music;
        GodSea& poseidon = *play->GodSea;
        AudioSource& source = (SoundBase::Instance ? *SoundBase::Instance : add_sound_base()).musicAudioSource();
        // With music off the volume starts at 0, so a restore that ignored the setting would show
        // as a volume above 0 at the end.
        source.set_volume(music ? 0.5f : 0);
        poseidon.Active();
        EXPECT_FLOAT_EQ(source.volume(), 0);
        EXPECT_EQ(state(), GameState::Playing) << "his act leaves the level's state to the bubble";
        run(6);
        EXPECT_FALSE(poseidon.object().active_self());
        EXPECT_FLOAT_EQ(source.volume(), music ? 0.5f : 0);
    }
    // isMusic is static and the last pass leaves it false; later tests would start with music off.
    VariableSystem::isMusic = true;
}

}  // namespace
}  // namespace gb
