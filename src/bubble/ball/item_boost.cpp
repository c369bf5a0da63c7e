// Putting partner items on the loaded bubble: its flags decide its tag, and the fourth item makes a dragon bubble.
#include <array>
#include <exception>
#include <string_view>

#include "boosters/bottombar.h"
#include "bubble/ball.h"
#include "bubble/ball/rules.h"
#include "bubble/data_ball.h"
#include "bubble/views/ball_templates.h"
#include "daily/daily_challenge_main.h"
#include "data/init_script.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/how_to_draw_line.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/core/templates.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr int kFreeDragonLevel = 22;

enum Flag { R = 1, G = 2, B = 4, Y = 8 };
struct TagRow {
    int flags;
    std::string_view tag;
};
// The tag of every set of one to three items; all four make a dragon bubble.
constexpr std::array<TagRow, 14> kItemTags = {{{R, "item_fire"},
                                               {G, "item_tree"},
                                               {B, "item_water"},
                                               {Y, "item_sun"},
                                               {R | G, "item_r_g"},
                                               {R | B, "item_r_b"},
                                               {R | Y, "item_r_y"},
                                               {G | B, "item_g_b"},
                                               {G | Y, "item_g_y"},
                                               {B | Y, "item_b_y"},
                                               {R | G | B, "item_r_g_b"},
                                               {R | B | Y, "item_r_b_y"},
                                               {R | G | Y, "item_r_g_y"},
                                               {G | B | Y, "item_g_b_y"}}};
constexpr std::array<std::string_view, 3> kTriplesWithSun = {"item_r_b_y", "item_r_g_y", "item_g_b_y"};

// A partner item's flag (item index), its visual kind and its effect notice's item index.
struct ItemRow {
    BoostType type;
    int flag;
    BallColor visual;
};
constexpr std::array<ItemRow, 4> kItems = {{{BoostType::RedBallBoost, 0, BallColor::item_fire},
                                            {BoostType::GreenBallBoost, 1, BallColor::item_tree},
                                            {BoostType::BlueBallBoost, 2, BallColor::item_water},
                                            {BoostType::YellowBallBoost, 3, BallColor::item_sun}}};

int flag_bits(const std::array<bool, 4>& flags) {
    return (flags[0] ? R : 0) | (flags[1] ? G : 0) | (flags[2] ? B : 0) | (flags[3] ? Y : 0);
}

bool plain_colour(BallColor kind) {
    return kind >= BallColor::blue && kind <= BallColor::pink;
}

ball* loaded_ball() {
    auto* level = mainscript::Instance.get();
    const Grid* slot = level && level->boxCatapult ? level->boxCatapult->get<Grid>() : nullptr;
    return slot && slot->busy ? slot->busy->get<ball>() : nullptr;
}

void split_shot(bool on) {
    if (auto* level = mainscript::Instance.get()) level->yellowBall = on;
    if (auto* line = HowToDrawLine::Instance.get()) line->InitialShoot();
}

// Whether a rainbow or dragon put on a bubble now comes out of a stock: the bar always puts its boosters on the
// loaded bubble, while the free rainbows of the queue are made in its last slot. An island mini game and the
// dragon of its tutorial level charge nothing; a daily challenge's come from its replay stock.
bool taken_from_stock(const ball& b, BoostType type) {
    const auto* play = GamePlay::Instance.get();
    if (play && play->isMiniGameYourIsland) return false;
    if (type == BoostType::Dragon && VariableSystem::levelCurrent == kFreeDragonLevel) return false;
    return loaded_ball() == &b;
}

// To the stock it came from: a daily challenge's replay stock, else the saved one.
void give_back(BoostType type) {
    if (DailyChallengeMain::Instance) {
        DailyChallengeMain::Instance->AddBooster(type, 1);
    } else {
        const auto key = BoostTypeName(type);
        Prefs::set_int(key, Prefs::get_int(key) + 1);
        Prefs::flush();
    }
    if (auto* stock = InitScript::Instance.get()) stock->ReloadBoosts();
}

// A partner item put on a loaded rainbow or dragon replaces it; one taken from a stock goes back to it.
void refund_special(mainscript* level) {
    ball* loaded = loaded_ball();
    if (!loaded) return;
    if (loaded->object().compare_tag("Rainbow")) {
        if (loaded->loadedFromStock) give_back(BoostType::RainBow);
        loaded->loadedFromStock = false;
    }
    if (loaded->object().compare_tag("dragon")) {
        if (loaded->loadedFromStock) give_back(BoostType::Dragon);
        loaded->loadedFromStock = false;
        if (level) level->isUsingDragonball = false;
    }
}
}  // namespace

void ball::SetBoost(BoostType boostType) {
    auto* level = mainscript::Instance.get();
    // Every plain colour, so that cancelling restores a colour that has a kind record.
    if (level && plain_colour(mainColor)) level->LastColor = mainColor;
    if (boostType == BoostType::RainBow || boostType == BoostType::Dragon) {
        loadedFromStock = taken_from_stock(*this, boostType);
        LoadRainbowOrDragon(boostType);
        return;
    }
    const ItemRow* item = nullptr;
    for (const ItemRow& row : kItems)
        if (row.type == boostType) item = &row;
    if (!item) return;
    refund_special(level);
    arrayBoost[static_cast<size_t>(item->flag)] = true;
    if (boostType == BoostType::BlueBallBoost) log::debug("active blue");
    const bool sun = boostType == BoostType::YellowBallBoost;
    if (!sun && level) level->ApplyEffect(item->flag);
    setboostball(item->visual);
    if (sun) {
        if (level) level->ApplyEffect(item->flag);
        split_shot(!(arrayBoost[0] && arrayBoost[1] && arrayBoost[2]));
    }
    if (level) ++level->count_holo;
    // A partner item put on a loaded rainbow or Poseidon takes its place, and its button's glow.
    if (const auto* play = GamePlay::Instance.get(); play && play->bottombarScr && loaded_ball() == this)
        play->bottombarScr->MarkLoadedBubble(&object());
}

void ball::setboostball(BallColor color) {
    mainColor = color;
    if (color >= BallColor::blue_chain_0 && color <= BallColor::pink_lock_2) {
        Ref<Object> creator = Object::find_with_tag("creator");
        const dataBall* table = creator ? creator->get<dataBall>() : nullptr;
        if (const data* record = table ? table->Find(to_int(color)) : nullptr)
            mainColor = static_cast<BallColor>(record->chain_Color);
    }
    const int flags = flag_bits(arrayBoost);
    if (flags == (R | G | B | Y)) {
        // The fourth item: a dragon bubble with its own look, no split shot.
        SetColliderEnabled(true, true);
        InitBall(BallColor::dragon, "Four items");
        split_shot(false);
        return;
    }
    for (const TagRow& row : kItemTags)
        if (row.flags == flags) object().set_tag(std::string(row.tag));
    for (std::string_view triple : kTriplesWithSun)
        if (object().compare_tag(triple)) split_shot(false);
    Object& visual = Templates::instantiate(ball_visual_name(to_int(color)), &object());
    visual.set_position(object().position());
    if (object().child_count() > 1) object().child(0).set_active(false);
}

bool ball::CheckTag(std::string_view tag) {
    for (std::string_view never : {"iron", "mal", "chain", "reaction"})
        if (tag == never) return false;
    return tag.find("_mask") == std::string_view::npos;
}

void ball::DisableChildObject(Object& obj) {
    for (Object* child : obj.children()) child->set_active(false);
}

}  // namespace gb
