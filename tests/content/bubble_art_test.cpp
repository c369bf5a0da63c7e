// The baked bubble art against what the game asks of it: a picture for every kind, and skeletons and effects that
// load cleanly, show only baked pictures and carry the animations, skins and events the bubble code plays.

#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/baked_atlas.h"
#include "platform/anim/effect_data.h"
#include "platform/anim/skeleton_data.h"
#include "platform/content/resources.h"
#include "platform/render/atlas.h"
#include "platform/testing/engine_fixture.h"

namespace gb {
namespace {

// Every bubble kind but `random`, in the order of its value from 1.
// clang-format off
constexpr const char* kKinds[] = {
    "blue", "green", "red", "yellow", "violet", "pink",                                              // 1-6
    "blue_target", "green_target", "red_target", "yellow_target", "violet_target", "pink_target",  // 7-12
    "item_fire", "item_sun", "item_tree", "item_water", "iron", "ice", "mal",                        // 13-19
    "reaction_0", "reaction_1", "reaction_2",                                                        // 20-22
    "blue_rand", "green_rand", "red_rand", "yellow_rand", "violet_rand", "pink_rand",                // 23-28
    "blue_chain_0", "blue_chain_1", "blue_chain_2", "blue_lock_0", "blue_lock_1", "blue_lock_2",     // 29-34
    "green_chain_0", "green_chain_1", "green_chain_2", "green_lock_0", "green_lock_1", "green_lock_2",
    "red_chain_0", "red_chain_1", "red_chain_2", "red_lock_0", "red_lock_1", "red_lock_2",
    "yellow_chain_0", "yellow_chain_1", "yellow_chain_2", "yellow_lock_0", "yellow_lock_1", "yellow_lock_2",
    "violet_chain_0", "violet_chain_1", "violet_chain_2", "violet_lock_0", "violet_lock_1", "violet_lock_2",
    "pink_chain_0", "pink_chain_1", "pink_chain_2", "pink_lock_0", "pink_lock_1", "pink_lock_2",  // to 64
    "blue_sub", "greeb_sub", "red_sub", "yellow_sub", "violet_sub", "pink_sub",                    // 65-70
    "blue_plus", "greeb_plus", "red_plus", "yellow_plus", "violet_plus", "pink_plus",              // 71-76
    "die", "bubble", "rainbow", "dragon", "cloud",                                                 // 77-81
    "holo_blue", "holo_green", "holo_red", "holo_yellow", "holo_clean", "gift",                    // 82-87
    "dark_cloud_on", "dark_cloud_off", "dark_cloud_big_on", "dark_cloud_big_off",                  // 88-91
    "canon_on", "canon_off", "ball_mal_on", "ball_mal_off",                                        // 92-95
    "blue_mask_off", "blue_mask_on", "green_mask_off", "green_mask_on", "red_mask_off", "red_mask_on",
    "yellow_mask_off", "yellow_mask_on", "violet_mask_off", "violet_mask_on", "pink_mask_off", "pink_mask_on",
    "turtle",  // 108
    "ball_holo_clean1", "ball_holo_clean2", "ball_holo_clean3", "ball_holo_clean4", "ball_holo_clean5",
    "ball_holo_clean6", "ball_holo_clean7", "ball_holo_clean8", "ball_holo_clean9",  // to 117
    "ball_ghost_blue_dark", "ball_ghost_blue_light", "ball_ghost_green_dark", "ball_ghost_green_light",
    "ball_ghost_pink_dark", "ball_ghost_pink_light", "ball_ghost_purple_dark", "ball_ghost_purple_light",
    "ball_ghost_red_dark", "ball_ghost_red_light", "ball_ghost_yellow_dark", "ball_ghost_yellow_light",  // to 129
    "alfred_target", "curly_target", "mermaid_target", "arthur_target",                                  // 130-133
    "balloon_blue", "balloon_green", "balloon_red", "balloon_yellow", "balloon_pink", "balloon_violet",  // 134-139
    "dice_blue", "dice_green", "dice_red", "dice_yellow", "dice_pink", "dice_violet",                    // 140-145
    "convolve_off", "convolve_on", "convolve_blue_1", "convolve_blue_2", "convolve_green_1", "convolve_green_2",
    "convolve_red_1", "convolve_red_2", "convolve_yellow_1", "convolve_yellow_2", "convolve_pink_1",
    "convolve_pink_2", "convolve_violet_1", "convolve_violet_2",  // to 159
};
// clang-format on

TEST(BubbleArt, EveryKindHasItsPicture) {
    // Guards the list itself: a forgotten comma would join two neighbouring names into one string
    // and leave 158. A new kind needs both its name in the list and a higher number here.
    ASSERT_EQ(std::size(kKinds), 159u);
    // If the atlas cannot be read this set is empty, so the failure that names the atlas file is
    // followed by one for every kind.
    const auto pictures = baked("bubbles");
    for (const char* kind : kKinds) EXPECT_TRUE(pictures.contains(std::string("bubbles/") + kind)) << kind;
}

// One row of the table that both skeleton tests walk. The strings are borrowed, so they must be
// literals or live as long as the program. An empty list asks for nothing.
struct Expected {
    const char* skeleton;
    std::vector<const char*> animations;
    // An animation named here must raise exactly these events in this order; one that is left out
    // has its events unchecked.
    std::vector<std::pair<const char*, std::vector<const char*>>> events;  // animation, its events in order
    std::vector<const char*> skins;
};

// Builds the skin names from seven colour endings and three furs, 21 in all, for instance
// "cat_orange_" with "red" gives "cat_orange_red". The returned pointers lead into the static list
// of names, not into the returned vector.
std::vector<const char*> target_skins() {
    // Static because the table keeps pointers into these strings. It is filled once and must not
    // be changed afterwards, since growing or editing it could leave those pointers dangling.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // A target whose colour is none of the six asks for the fur's prefix alone.
        for (const char* colour : {"blue", "green", "red", "yellow", "violet", "pink", ""})
            for (const char* fur : {"cat_blue_ball_", "cat_orange_", "cat_white_ball_"})
                out.push_back(std::string(fur) + colour);
        return out;
    }();
    std::vector<const char*> out;
    out.reserve(names.size());
    for (const auto& name : names) out.push_back(name.c_str());
    return out;
}

// The table is built on the first call and shared by reference. Add a row when the bubble code
// starts to play another skeleton, and both tests then cover it.
const std::vector<Expected>& expected() {
    static const std::vector<Expected> table = {
        // Idle_off_big lets a big cloud that was switched off rest as it looks, not loop the on idle.
        {"bubble_dark_cloud",
         {"Idle_off", "Idle_off_big", "Idle_on", "Idle_on_big", "Force", "Force_big", "Force_off", "Force_off_big"},
         {{"Force", {"end_force"}},
          {"Force_big", {"end_force"}},
          {"Force_off", {"end_force"}},
          {"Force_off_big", {"end_force"}}},
         {}},
        {"bubble_mask",
         {"Mask_off", "Mask_on", "Mask_Change_On", "Mask_Change_Off"},
         {{"Mask_Change_On", {"end_change"}}, {"Mask_Change_Off", {"end_change"}}},
         {"blue", "green", "red", "yellow", "violet", "pink"}},
        {"bubble_canon", {"canon_off", "canon_on", "canon_boom"}, {{"canon_boom", {"shooting", "shooted"}}}, {}},
        {"bubble_target", {"ani_1", "ani_2", "ani_3"}, {}, target_skins()},
        {"bubble_dice", {"idle", "run"}, {}, {"blue", "green", "red", "yellow", "pink", "violet"}},
        {"bubble_convolve", {"idle", "open"}, {}, {"on", "off"}},
        {"bubble_vines", {"idle", "open"}, {}, {"stage_1", "stage_2"}},
        {"bubble_balloon_die", {"die"}, {{"die", {"die"}}}, {"blue", "green", "red", "yellow", "pink", "violet"}},
        // The two breaks that the explosion effects play as skeletons rather than as particles.
        {"bubble_rainbow_break", {"ball_rainbow_break"}, {}, {}},
        {"bubble_lava_broken", {"ball_lava_broken"}, {}, {}},
    };
    return table;
}

// Gives the content tests the engine's log to read and leaves no loaded content behind.
class BubbleContent : public EngineFixture {
public:
    // The caches belong to the classes, not to the fixture, so without this the data loaded by one
    // test would still be there for the next.
    ~BubbleContent() override {
        SkeletonData::clear_cache();
        EffectData::clear_cache();
    }

protected:
    // Turns each line logged so far into a failure of its own. The log covers all loads of the
    // test, so the label names the group and not a single file.
    void expect_quiet(const std::string& file) {
        for (const auto& line : logged()) ADD_FAILURE() << file << " logged: " << line;
    }
};

// Every part a skeleton can show, under each of its skins, resolved to the full picture name it draws.
std::set<std::string> shown_pictures(const SkeletonData& data) {
    // First gather the bare part names, from what each slot shows at rest and from what the
    // animations swap in. A slot or key without a part shows nothing and adds no name.
    std::set<std::string> parts;
    for (const auto& slot : data.slots)
        if (slot.part) parts.insert(*slot.part);
    for (const auto& animation : data.animations)
        for (const auto& track : animation.slots)
            for (const auto& part : track.parts)
                if (part) parts.insert(*part);
    // Then resolve every part under every skin, since one part may lead to a different picture in
    // each. The set drops names that several skins share.
    std::set<std::string> names;
    for (const auto& skin : data.skins)
        for (const std::string& part : parts) {
            // A skin that does not mention the part leaves it as it is, so the part's own name is
            // the starting value.
            std::optional<std::string> shown = part;
            // The skin's entry may itself be empty, which means that the skin hides the part. That
            // differs from having no entry, and the next line skips it.
            if (auto it = skin.parts.find(part); it != skin.parts.end()) shown = it->second;
            if (!shown) continue;
            // A skin may draw from its own art folder; one that names none uses the skeleton's.
            const std::string& art = skin.art.empty() ? data.art : skin.art;
            // A name with a slash is already full and stays as it is. With the art "bubbles", the
            // part "blue" becomes "bubbles/blue", while a part "bubbles/blue" is not prefixed a
            // second time.
            names.insert(shown->find('/') != std::string::npos ? *shown : art + "/" + *shown);
        }
    return names;
}

TEST_F(BubbleContent, SkeletonsLoadAndShowOnlyBakedPictures) {
    const auto pictures = baked("bubbles");
    for (const Expected& e : expected()) {
        // Used only in the messages; the loader takes the bare skeleton name.
        const std::string file = std::string("skeletons/") + e.skeleton + ".json";
        auto data = SkeletonData::load(e.skeleton);
        // The data is dereferenced below, so a skeleton that fails to load ends the test, and the
        // rows after it are not looked at.
        ASSERT_TRUE(data) << file;
        for (const std::string& name : shown_pictures(*data))
            EXPECT_TRUE(pictures.contains(name)) << file << " shows " << name << ", which is not baked";
    }
    // Comes after the loop so that it catches warnings from every skeleton in the table, including
    // those that loaded in spite of them.
    expect_quiet("the bubble skeletons");
}

// Animations and skins beyond the table are allowed, but the events of a listed animation must
// match in full.
TEST_F(BubbleContent, SkeletonsHaveTheAnimationsSkinsAndEventsThatPlayNeeds) {
    for (const Expected& e : expected()) {
        const std::string file = std::string("skeletons/") + e.skeleton + ".json";
        auto data = SkeletonData::load(e.skeleton);
        ASSERT_TRUE(data) << file;
        for (const char* animation : e.animations)
            EXPECT_TRUE(data->find_animation(animation)) << file << " lacks the animation " << animation;
        for (const auto& [animation, events] : e.events) {
            const SkeletonAnimationData* found = data->find_animation(animation);
            // Each animation that has events in the table is also in its row's animation list, so
            // the loop above has already reported a missing one.
            if (!found) continue;
            std::vector<std::string> names;
            for (const auto& key : found->events) names.push_back(key.name);
            // Compares whole lists as text, so a missing, extra or reordered event fails. For
            // "canon_boom" the names must be "shooting" and then "shooted".
            EXPECT_EQ(names, std::vector<std::string>(events.begin(), events.end())) << file << ", " << animation;
        }
        // The lookup gives an index, so 0 is a found skin and only a negative result means that it
        // is absent.
        for (const char* skin : e.skins) EXPECT_GE(data->find_skin(skin), 0) << file << " lacks the skin " << skin;
    }
}

// Every effect that the level plays: pops, falls and blasts, the item and booster bubbles' clears, the reactions of
// the obstacles, the death bubble, the partner meters, the shooter, the booster bar's show effect of each booster, and
// what the partners and Poseidon hold, fire and beam in their acts (tinted to the partner's colour by the code).
// clang-format off
constexpr const char* kEffects[] = {
    "pop", "fall", "blast", "row_clear", "column_clear", "rainbow", "dragon",
    "item_fire", "item_sun", "item_tree", "item_water", "target_free", "score_pop",
    "change", "mal_switch", "vine_break", "ice_break", "chain_break", "gift_open", "turtle_break", "countdown_blast",
    "death", "lightning", "meter_drain", "crate_break", "catapult_glow", "bottom_glow", "aim_line_glow",
    "booster_rainbow", "booster_dragon", "booster_show_more_way", "booster_lock_devil", "booster_lock_dead",
    "booster_three_ball_show", "booster_locksub_holo",
    "hand_glow", "flying_orb", "charging", "beam", "beam_end", "vine_shot",
};
// clang-format on

TEST_F(BubbleContent, EffectsLoadAndDrawBakedPictures) {
    const auto pictures = baked("effects");
    for (const char* name : kEffects) {
        const std::string file = std::string("effects/") + name + ".json";
        // Each name in the list must load by itself; the first that does not ends the test,
        // because its emitters are read next.
        auto data = EffectData::load(name);
        ASSERT_TRUE(data) << file;
        // An effect without emitters would pass the picture check below with nothing to compare,
        // so it is refused here.
        EXPECT_FALSE(data->emitters.empty()) << file;
        // Emitters hold full picture names, so they are looked up as they stand, with no art
        // folder to add as for skeleton parts.
        for (const auto& emitter : data->emitters)
            for (const auto& picture : emitter.pictures)
                EXPECT_TRUE(pictures.contains(picture)) << file << " draws " << picture << ", which is not baked";
    }
    // An effect can load and still log a complaint, which the checks in the loop would not show.
    expect_quiet("the level's effects");
}

}  // namespace
}  // namespace gb
