/*
 * Shows one achievement's saved counter against a target and pays its reward on a claim. The
 * counter and the claimed level sit in Prefs under keys ending in achi_Id; Init reads both, and
 * draw turns them into the bar, the texts and the claim face. clickOn saves the next level,
 * redraws and then pays through Getgift.
 */
#include "daily/legacy/achivements.h"

#include <fmt/format.h>

#include "data/init_script.h"
#include "data/variable_system.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/legacy_state/game_controller.h"
#include "ui/rewards/result_pop.h"

namespace gb {

namespace {
constexpr int kGemsReward = 250;
constexpr int kLoginRow = 5;

std::string progress_key(int id) {
    return "cur.achi.Id:" + std::to_string(id);
}
std::string level_key(int id) {
    return "level.achi:" + std::to_string(id);
}
}  // namespace

void achivements::start() {
    const int day = VariableSystem::GetDay();
    // The day is saved under one key for all rows, so the first row to start on a new day adds the
    // login and the others return here.
    if (Prefs::get_int("achi.lastday") == day) return;
    Prefs::set_int(progress_key(kLoginRow), Prefs::get_int(progress_key(kLoginRow)) + 1);
    Prefs::set_int("achi.lastday", day);
}

bool achivements::Init() {
    cur_item = static_cast<float>(Prefs::get_int(progress_key(achi_Id)));
    // Grows in place from the starting target: 10 at level 2 becomes 10 + 10 * 2 = 30.
    max_item += max_item * static_cast<float>(Prefs::get_int(level_key(achi_Id)));
    draw();
    return cur_item >= max_item;
}

void achivements::draw() {
    // A target of zero counts as full, which avoids the division.
    fill = max_item > 0 ? cur_item / max_item : 1;
    if (max_item_text)
        max_item_text->set_text(achi_Id == 2 ? fmt::format("{}K", static_cast<int>(max_item / 1000))
                                             : fmt::format("{}", static_cast<int>(max_item)));
    const bool done = cur_item >= max_item;
    // A counter past its target would overfill the bar: 30 of 20 gives 1.5, held at 1.
    if (done) fill = 1;
    if (prog_img) prog_img->set_fill_amount(fill);
    if (fill_text) fill_text->set_text(done ? "100%" : fmt::format("{:.0f}%", fill * 100));
    if (Bgon) Bgon->set_active(done);
}

void achivements::clickOn() {
    if (Bgon) Bgon->set_active(false);
    const int level = Prefs::get_int(level_key(achi_Id)) + 1;
    Prefs::set_int(level_key(achi_Id), level);
    max_item += max_item * static_cast<float>(level);
    draw();
    Getgift();
}

void achivements::Getgift() {
    lstItemRewardResult->clear();
    if (achi_Id == 2 || achi_Id == 5) {
        if (game_controller::current) game_controller::current->AddGems(kGemsReward);
        lstItemRewardResult->emplace_back(BoostType::Gold, std::to_string(kGemsReward));
    } else if (achi_Id == 4) {
        if (InitScript::Instance) InitScript::Instance->AddBoost(BoostType::Dragon, 1);
        lstItemRewardResult->emplace_back(BoostType::Dragon, "1");
    } else if ((achi_Id == 1 || achi_Id == 3) && game_controller::current) {
        // A life adds no reward line, so the list stays empty and no result window opens for ids 1
        // and 3.
        game_controller::current->Lifes(game_controller::current->Lifes() + 1);
    }
    if (!lstItemRewardResult->empty() && resultPop) resultPop->Init(&object(), true, lstItemRewardResult, false);
}

}  // namespace gb
