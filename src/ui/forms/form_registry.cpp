/*
 * Holds the table that pairs each form's name with a function that builds and opens it on a given
 * canvas, and reports which forms are open. Forms that need particular content get a helper or a
 * sample function, and the others are built and opened by a short lambda. The names in the table
 * and those from open_form_classes must agree, because the second list is read from the objects in
 * the scenes.
 */
#include "ui/forms/form_registry.h"

#include "boosters/boost_shop.h"
#include "boosters/views/booster_bar_view.h"
#include "boosters/views/conversation_view.h"
#include "daily/views/samples.h"
#include "level/pre_game_over.h"
#include "level/views/extra_moves_view.h"
#include "map/costumes/hero_skin.h"
#include "map/costumes/ui_costumes.h"
#include "map/costumes/views/costumes_view.h"
#include "map/level_screens/views/level_exit_samples.h"
#include "map/level_screens/views/samples.h"
#include "map/menu/form_policy.h"
#include "map/menu/form_update.h"
#include "map/overview/form_mini_map.h"
#include "map/overview/views/mini_map_view.h"
#include "map/prompts/views/samples.h"
#include "map/ui_connect_facebook.h"
#include "map/views/connect_prompt_view.h"
#include "map/views/menu_view.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "shop/hx_interface.h"
#include "ui/developer/ui_hack.h"
#include "ui/developer/views/developer_panel_view.h"
#include "ui/forms/form_base.h"
#include "ui/forms/ui_internet_disconnect.h"
#include "ui/forms/views/internet_disconnect_view.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/units.h"
#include "ui/rewards/result_pop.h"
#include "ui/rewards/views/result_pop_view.h"
#include "ui/settings/form_setting.h"
#include "ui/settings/views/setting_view.h"

namespace gb {

namespace {
// Init shows the popup itself, so no Open call follows. It takes finished text, which is why the
// key is looked up here.
void open_internet_disconnect(Object& canvas) {
    internet_disconnect_view(canvas).Init(
        LocalizationManager::GetOrCreate().GetLocalizedValue(Key::ConnectInternetToContinue));
}

void open_result_pop(Object& canvas) {
    // The lines are shared, so they can outlive this function for as long as the popup holds them.
    auto lines = std::make_shared<std::vector<ItemRewardResult>>(
        std::vector<ItemRewardResult>{{BoostType::Gold, "400"},
                                      {BoostType::Dragon, "2"},
                                      {BoostType::UnLimitTimePlay, hours_text(1)},
                                      {BoostType::RemoveAds, "Remove Ads"}});
    result_pop_view(canvas).Init(nullptr, true, lines, false);
}

// With all three lines of news, as the longest prompt reads.
void open_update(Object& canvas) {
    FormUpdate& form = update_view(canvas);
    // Open comes first, so the loop has the last word on which lines show and what they say.
    form.Open();
    // The count comes from lstGrid alone: lstText and arrtxtUpdate need at least as many entries,
    // in the same order.
    for (size_t i = 0; i < form.lstGrid.size(); ++i) {
        form.lstGrid[i]->set_active(true);
        form.lstText[i]->set_text(FormUpdate::NoteShown(static_cast<int>(i), HX_Interface::arrtxtUpdate[i]));
    }
}

// With the festive skin chosen but not owned, whose notice is the longest.
void open_costumes_previewing(Object& canvas) {
    UICostumes& costumes = costumes_view(canvas);
    open_costumes(costumes);
    // Presses the last entry as a player would, so the festive skin has to stay last in
    // lstHeroSkin and the list must not be empty.
    costumes.lstHeroSkin.back()->_OnClick();
}

// Offering the Poseidon, whose description is the longest.
void open_booster_shop_sample(Object& canvas) {
    BoostShop& shop = add_booster_shop(canvas);
    // The booster is chosen before Open, so the shop opens with it already set.
    shop.set_BoostType(static_cast<int>(BoostType::Dragon));
    shop.Open();
}

// Adds the name of the object that carries each form, not a name taken from the C++ type. For
// example, the disconnect popup is reported as "UIInternetDisconnect" because its view names the
// root so. isOpened is not read: a form counts when get_all_in_children returns it.
void collect_open(const Scene& scene, std::vector<std::string>& out) {
    for (Object* root : scene.roots())
        for (FormBase* form : root->get_all_in_children<FormBase>()) out.push_back(form->object().name());
}
}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. A new entry's name must equal the name of the form's root object, or the form cannot
// be matched with what open_form_classes reports. One builder may serve several entries, as
// open_conversation_sample does with four different talks.
const std::vector<RegisteredForm>& registered_forms() {
    static const std::vector<RegisteredForm> forms = {
        {"UIInternetDisconnect", open_internet_disconnect},
        {"Result_Pop", open_result_pop},
        {"FormSetting", [](Object& canvas) { add_setting_form(canvas).Open(); }},
        {"UIHack", [](Object& canvas) { add_developer_panel(canvas).panel.Open(); }},
        {"FormPopupPlay", open_popup_play_sample},
        {"FormPopupWin", open_win_screen_sample},
        {"UIWatchVideoGiftBox", open_gift_box_sample},
        {"FormPolicy", [](Object& canvas) { policy_view(canvas).Open(); }},
        {"FormUpdate", open_update},
        {"FormMiniMap", [](Object& canvas) { mini_map_view(canvas, nullptr).Open(); }},
        {"UICostumes", open_costumes_previewing},
        {"FormRate", open_rate_sample},
        {"UIPush", open_push_sample},
        {"FormGiftTutorial", open_gift_tutorial_sample},
        {"PreGameOver", [](Object& canvas) { add_extra_moves_offer(canvas).Open(); }},
        {"UIJackAndAlfredConversation", [](Object& canvas) { open_conversation_sample(canvas, Talk::Alfred); }},
        {"UIJackAndCurlyConversation", [](Object& canvas) { open_conversation_sample(canvas, Talk::Curly); }},
        {"UIJackAndMermewConversation", [](Object& canvas) { open_conversation_sample(canvas, Talk::Mermew); }},
        {"UIJackAndArthurConversation", [](Object& canvas) { open_conversation_sample(canvas, Talk::Arthur); }},
        {"FormPause", open_pause_sample},
        {"FormQuit", open_quit_sample},
        {"FormGameOver", open_game_over_sample},
        {"FormShowPartner", open_partner_thanks_sample},
        {"UIGiftBoxWin", open_gift_box_win_sample},
        {"BoostShop", [](Object& canvas) { open_booster_shop_sample(canvas); }},
        {"FormMission", open_missions_sample},
        {"FormDailyReward", open_calendar_sample},
        {"FormFreeCoin", open_free_coins_sample},
        // The daily challenge's offers and the prize wheels.
        {"UIDailyChallenge", open_daily_challenge_sample},
        {"UINotHaveBall", open_not_have_ball_sample},
        {"UILuckyWheel", open_lucky_wheel_sample},
        // The map's prompt to connect to the social network.
        {"UIConnectFacebook", [](Object& canvas) { connect_prompt_view(canvas).Open(); }},
    };
    return forms;
}

// Lists the active scene's forms first and then those on kept objects. Two open forms of one class
// give the name twice, and with nothing open the list is empty.
std::vector<std::string> open_form_classes() {
    std::vector<std::string> open;
    collect_open(Scenes::active(), open);
    collect_open(Scenes::kept(), open);
    return open;
}

}  // namespace gb
