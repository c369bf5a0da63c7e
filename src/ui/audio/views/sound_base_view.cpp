/*
 * Creates the sound hub and loads its clips from tables that pair SoundBase fields with baked
 * sound names. add_sound_base builds the object tree first, then adds the hub and connects its
 * sources, and last has fill_catalogue load the single clips and the lists. Nothing is played
 * here: the ambience and the wheel are prepared as silent loops for the hub to start. The tree's
 * layout matters, because the hub looks up some sources by their place in it.
 */
#include "ui/audio/views/sound_base_view.h"

#include <string>
#include <utility>

#include "platform/audio/audio.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
using ClipField = AudioClip SoundBase::*;
using ListField = std::vector<AudioClip> SoundBase::*;

// Each named effect and the baked sound that plays it.
const std::pair<ClipField, const char*> kClips[] = {
    {&SoundBase::click_ok, "sounds/click_ok"},
    {&SoundBase::ui_select, "sounds/ui_select"},
    {&SoundBase::click_cancel, "sounds/click_cancel"},
    {&SoundBase::pop_score, "sounds/pop_score"},
    {&SoundBase::hit_ball, "sounds/hit_ball"},
    {&SoundBase::hit_wall, "sounds/hit_wall"},
    {&SoundBase::spark, "sounds/spark"},
    {&SoundBase::preWin_boss, "sounds/pre_win_boss"},
    {&SoundBase::win_pop, "sounds/win_pop"},
    {&SoundBase::Panda_celeb, "sounds/panda_celeb"},
    {&SoundBase::preOver_boss, "sounds/pre_over_boss"},
    {&SoundBase::Panda_lose, "sounds/panda_lose"},
    {&SoundBase::gameOver_pop, "sounds/game_over_pop"},
    {&SoundBase::scoringStar, "sounds/scoring_star"},
    {&SoundBase::scoring, "sounds/scoring"},
    {&SoundBase::change, "sounds/change"},
    {&SoundBase::pop_preOuOfMove, "sounds/pop_out_of_move"},
    {&SoundBase::Purchasecomplete, "sounds/purchase_complete"},
    {&SoundBase::curentPurchase, "sounds/curent_purchase"},
    {&SoundBase::ballExplode, "sounds/ball_explode"},
    {&SoundBase::ready, "sounds/ready"},
    {&SoundBase::Itemfree_filled, "sounds/itemfree_filled"},
    {&SoundBase::Itemfree_tapped, "sounds/itemfree_tapped"},
    {&SoundBase::ball_finish, "sounds/ball_finish"},
    {&SoundBase::ball_finish_exp, "sounds/ball_finish_exp"},
    {&SoundBase::targetFree, "sounds/target_free"},
    {&SoundBase::ObstacleCollide, "sounds/obstacle_collide"},
    {&SoundBase::Obstaclecrack, "sounds/obstacle_crack"},
    {&SoundBase::OpenGate, "sounds/open_gate"},
    {&SoundBase::UnlockChain, "sounds/unlock_chain"},
    {&SoundBase::ColliderChain, "sounds/collider_chain"},
    {&SoundBase::ColliderIron, "sounds/collider_iron"},
    {&SoundBase::Randchange, "sounds/randchange"},
    {&SoundBase::holo_emty, "sounds/holo_empty"},
    {&SoundBase::Error, "sounds/error"},
    {&SoundBase::Warning, "sounds/warning"},
    {&SoundBase::Pandawin, "sounds/pandawin"},
    {&SoundBase::warninglop, "sounds/warninglop"},
    {&SoundBase::Vs1, "sounds/vs1"},
    {&SoundBase::VS2, "sounds/vs2"},
    {&SoundBase::Searching, "sounds/searching"},
    {&SoundBase::loseSound, "sounds/lose"},
    {&SoundBase::audioYeah, "sounds/yeah"},
    {&SoundBase::waterclips, "sounds/water"},
    {&SoundBase::moveOutEndgame, "sounds/move_out_endgame"},
    {&SoundBase::jackYeah, "sounds/jack_yeah"},
    {&SoundBase::rebornSound, "sounds/reborn"},
};

// Lists: a name pattern and how many ("sounds/combo_" 0 to 3).
struct ListSpec {
    // The hub's vector that receives the clips, given as a member pointer so that one loop can
    // fill them all.
    ListField field;
    // Name without its number, which fill_catalogue appends.
    const char* prefix;
    // How many numbered clips to load; 0 loads none but still has the list cleared.
    int count;
};
// Adding a list takes one row here, provided its files are numbered without gaps. Numbers start at
// 0 except for audioInGame, whose 3 tracks are "music/level_1" to "music/level_3".
const ListSpec kLists[] = {
    {&SoundBase::audiomenu, "music/menu", 0},  // "music/menu" and "music/menu_2", below
    {&SoundBase::audioInGame, "music/level_", 3}, {&SoundBase::audioWins, "sounds/win_", 2},
    {&SoundBase::soundItem, "sounds/item_", 4},   {&SoundBase::combo, "sounds/combo_", 4},
    {&SoundBase::popup, "sounds/popup_", 3},      {&SoundBase::pushBall, "sounds/push_ball_", 3},
    {&SoundBase::Chatsound, "sounds/chat_", 4},   {&SoundBase::clipscharSad, "sounds/char_sad_", 2},
};
// Listed in full because the first name has no number, so the prefix pattern cannot produce it.
constexpr const char* kMenuTracks[] = {"music/menu", "music/menu_2"};
constexpr const char* kAmbience = "music/sea";
constexpr const char* kWheelMusic = "music/wheel";

// Adds a looping source to holder and sets it up without playing it. The caller gets the source
// itself, to store or ignore.
AudioSource& looping(Object& holder, const char* clip, float volume) {
    AudioSource& source = holder.add<AudioSource>();
    source.clip = Audio::clip(clip);
    source.loop = true;
    source.set_volume(volume);
    return source;
}

void fill_catalogue(SoundBase& hub) {
    // Here field is a pointer to a member, so hub.*field is the clip of that name in this hub.
    for (const auto& [field, name] : kClips) hub.*field = Audio::clip(name);
    for (const ListSpec& list : kLists) {
        auto& clips = hub.*(list.field);
        // Emptied first, so that filling the same hub again replaces the clips and does not double
        // them.
        clips.clear();
        // Level tracks count from 1, effect lists from 0.
        const int first = list.field == &SoundBase::audioInGame ? 1 : 0;
        // For combo, with first 0 and count 4, this loads "sounds/combo_0" to "sounds/combo_3".
        for (int i = first; i < first + list.count; ++i)
            clips.push_back(Audio::clip(std::string(list.prefix) + std::to_string(i)));
    }
    // Appends to a list that the row with count 0 in kLists has just emptied. Without that row, a
    // second filling would add both menu tracks again.
    for (const char* track : kMenuTracks) hub.audiomenu.push_back(Audio::clip(track));
}
}  // namespace

SoundBase& add_sound_base() {
    // Calling this again is harmless: the existing hub is returned and no second tree is built.
    if (SoundBase::Instance) return *SoundBase::Instance;
    Object& root = Object::create("SoundBase");
    // Has to be on the same object as the hub, since PlayOneShot looks for a source on its own
    // object.
    root.add<AudioSource>();  // the one-shots of every screen
    Object& effects = Object::create("Effect", &root);
    Object& music = Object::create("Music", &root);
    // Must be the first child of Music, which becomes objContainer, because the hub takes child 0
    // as its ambience. It waits at volume 0 until playmusicmenu sets it to 1 and plays it.
    looping(Object::create("Ambience", &music), kAmbience, 0);
    Object& wheel = Object::create("LuckyWheel", &root);

    SoundBase& hub = root.add<SoundBase>();
    hub.audioSound = effects.add<AudioSource>();
    // Music has no source of its own yet; the hub adds one here when the music is first needed.
    hub.objContainer = music;
    // Kept on its own object, apart from objContainer, so that wheel and background music can be
    // muted separately.
    hub.audioLuckyWheel = looping(wheel, kWheelMusic, 0);
    fill_catalogue(hub);
    return hub;
}

}  // namespace gb
