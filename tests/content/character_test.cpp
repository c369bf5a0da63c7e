// The characters as the game plays them: every skeleton of the built content loads without a logged fault and
// shows only pictures that its atlas holds, and each character has the animations, skins and events that the code
// asks for by name.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/skeleton.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/render/sprites.h"

namespace gb {
namespace {

struct Character {
    const char* skeleton;
    std::vector<const char*> animations;
    std::vector<const char*> skins;
    // Events by the animation that must raise them: "animation/event".
    std::vector<const char*> events;
    // The sounds of the character's acts, baked into content/sounds/.
    std::vector<const char*> sounds = {};
};

// The cannon character's poses, the story's entrance and exit, the win screen's opening and loop, the few-moves
// dash, "bag", which shows the satchel of the third bubble from a track of its own above the poses, and the two
// portraits of the partner conversations.
const std::vector<const char*> kJackPoses = {"idleNormal",
                                             "idleNormalLeft",
                                             "idleNormalRight",
                                             "idleWorry",
                                             "idleWorryLeft",
                                             "idleWorryRight",
                                             "putBallNormal",
                                             "putBallNormalLeft",
                                             "putBallNormalRight",
                                             "putBallWorry",
                                             "putBallWorryLeft",
                                             "putBallWorryRight",
                                             "aniMeowWin",
                                             "aniMeowLose",
                                             "idle",
                                             "start",
                                             "end",
                                             "winOpen",
                                             "winLoop",
                                             "start_move_left",
                                             "bag",
                                             "uncomfortable",
                                             "humor"};

// A partner's act: appear ends with "end_jump", the attack delivers the item on "attack" and ends with
// "end_ani_attack", the finish ends with "end"; the map shows the cage shut and open, and the way out of the rescue
// level shows the partner's thanks.
#define PARTNER_ACT "idle", "appear", "attack", "finish", "caged", "freed", "id_start_win"
#define PARTNER_EVENTS "appear/sound_1", "appear/end_jump", "attack/attack", "attack/end_ani_attack", "finish/end"

const Character kCharacters[] = {
    {"jack",
     kJackPoses,
     {"Normal", "Noel"},
     {"start/end_start", "winOpen/end_open"},
     {"jack_talk_0", "jack_talk_1", "jack_talk_2", "jack_yeah", "jack_move"}},
    {"cannon", {"idle", "load", "fire"}, {}, {}, {"cannon_0", "cannon_1", "cannon_2"}},
    {"kitten",
     {"fly", "fly_end", "idle_1", "idle_2", "idle_3", "idle_4", "cry"},
     {"baby_cat_blue", "baby_cat_orange", "baby_cat_white"},
     {}},
    {"octopus",
     // The story and the map's reveal, then the game-over screen's rise and exit.
     {"idle", "start", "attack", "endAttack", "move", "id_start", "id_end"},
     {},
     {"start/start_audio", "start/play_jump_audio", "start/play_smile_audio", "start/end_start", "attack/end_attack",
      "endAttack/end_end_attack", "move/play_jump_audio"},
     {"boss_jump", "boss_attack", "boss_smile"}},
    {"alfred",
     {PARTNER_ACT, "charging"},
     {},
     {PARTNER_EVENTS, "charging/Detonator_01", "charging/end_tu"},
     {"alfred_voice", "alfred_detonator", "alfred_jump", "alfred_spell", "alfred_kaboom", "alfred_end"}},
    {"curly",
     {PARTNER_ACT},
     {},
     {PARTNER_EVENTS},
     {"curly_voice", "curly_appear", "curly_smile", "curly_skilling", "curly_wing", "curly_spell"}},
    {"mermew",
     {PARTNER_ACT},
     {},
     {PARTNER_EVENTS},
     {"mermew_voice", "mermew_end", "mermew_spell", "mermew_spell_effect", "mermew_appear"}},
    {"arthur",
     {PARTNER_ACT},
     {},
     {PARTNER_EVENTS},
     {"arthur_voice", "arthur_attack", "arthur_charge", "arthur_jump", "arthur_wind"}},
    {"poseidon",
     {"idle", "ani_appear", "ani_tu2", "ani_attack1", "animFinish"},
     {},
     {"ani_appear/end_jump", "ani_attack1/attack"},
     {"godsea_appear", "godsea_voice", "godsea_thunder", "godsea_attack", "godsea_charge_effect", "godsea_end",
      "godsea_finish"}},
    // The scenery and the map: the whale behind a level, the menu's title, and a level's button in its four states.
    {"whale", {"anim_whale"}, {}, {}},
    {"logo", {"start", "idle"}, {}, {"start/end_start"}},
    {"level_button", {"lock", "current", "completed", "new_open"}, {}, {}},
};

class Characters : public ::testing::Test {
public:
    ~Characters() override {
        log::set_listener({});
        SkeletonData::clear_cache();
        Sprites::clear();
    }

protected:
    Characters() {
        log::set_listener([this](log::Level level, std::string_view line) {
            if (level >= log::Level::Warning) faults.emplace_back(line);
        });
    }
    std::vector<std::string> faults;
};

// Every part that a slot, a skin or a part key can show.
std::set<std::string> parts_of(const SkeletonData& data) {
    std::set<std::string> parts;
    for (const SkeletonSlot& slot : data.slots)
        if (slot.part) parts.insert(*slot.part);
    for (const SkeletonSkin& skin : data.skins)
        for (const auto& [_, part] : skin.parts)
            if (part) parts.insert(*part);
    for (const SkeletonAnimationData& animation : data.animations)
        for (const SlotTrack& track : animation.slots)
            for (const auto& part : track.parts)
                if (part) parts.insert(*part);
    return parts;
}

TEST_F(Characters, EverySkeletonLoadsAndShowsOnlyPicturesItsAtlasHolds) {
    int checked = 0;
    // The bubbles' skeletons are checked with the bubble art, skin by skin.
    for (const Character& character : kCharacters) {
        const std::string name = character.skeleton;
        SCOPED_TRACE(name);
        auto data = SkeletonData::load(name);
        ASSERT_TRUE(data) << ::testing::PrintToString(faults);
        for (const std::string& part : parts_of(*data)) {
            std::vector<std::string> arts{data->art};
            for (const SkeletonSkin& skin : data->skins)
                if (!skin.art.empty()) arts.push_back(skin.art);
            for (const std::string& art : arts) {
                const std::string picture =
                    part.find('/') != std::string::npos ? part : fmt::format("{}/{}", art, part);
                EXPECT_FALSE(Sprites::is_missing(Sprites::find(picture))) << picture;
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

TEST_F(Characters, EachHasTheAnimationsSkinsAndEventsThatThePlayAsksFor) {
    for (const Character& character : kCharacters) {
        SCOPED_TRACE(character.skeleton);
        auto data = SkeletonData::load(character.skeleton);
        ASSERT_TRUE(data);
        for (const char* animation : character.animations)
            EXPECT_NE(data->find_animation(animation), nullptr) << "animation " << animation;
        for (const char* skin : character.skins) EXPECT_GE(data->find_skin(skin), 0) << "skin " << skin;
        for (const std::string wanted : character.events) {
            const auto slash = wanted.find('/');
            const auto* animation = data->find_animation(wanted.substr(0, slash));
            ASSERT_NE(animation, nullptr) << wanted;
            const std::string event = wanted.substr(slash + 1);
            bool found = false;
            for (const SkeletonEventKey& key : animation->events) found = found || key.name == event;
            EXPECT_TRUE(found) << "event " << wanted;
        }
    }
}

TEST_F(Characters, EachActHasItsSounds) {
    for (const Character& character : kCharacters)
        for (const char* sound : character.sounds) {
            const auto file = Resources::content_folder() / "sounds" / (std::string(sound) + ".ogg");
            EXPECT_TRUE(std::filesystem::exists(file)) << character.skeleton << ": " << file << " is not baked";
        }
}

// An event that ends a step of an act must come at or before the animation's end, or a non-looping play never
// reaches it.
TEST_F(Characters, EventsFallWithinTheirAnimation) {
    for (const Character& character : kCharacters) {
        auto data = SkeletonData::load(character.skeleton);
        ASSERT_TRUE(data);
        for (const SkeletonAnimationData& animation : data->animations)
            for (const SkeletonEventKey& key : animation.events)
                EXPECT_LE(key.time, animation.seconds + 1e-4f)
                    << character.skeleton << " " << animation.name << " " << key.name;
    }
}

}  // namespace
}  // namespace gb
