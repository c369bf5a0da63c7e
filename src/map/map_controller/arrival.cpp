// The arrival: the story, the cages and conversations, and the early and late steps with their delays.

#include "boosters/talks/jack_and_partner.h"
#include "boosters/ui_story.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "map/level_manager.h"
#include "map/map_controller.h"
#include "map/map_controller/partners.h"
#include "net/torvo.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/canvas_group.h"
#include "social/felbo.h"
#include "social/form_message.h"
#include "ui/localization/localization_manager.h"

namespace gb {

// An empty reply counts as no requests, and so does one with "exist" anywhere in it. Every other
// text counts as requests; the reply is not parsed.
bool MapController::HasPendingRequests(std::string_view reply) {
    return !reply.empty() && reply.find("exist") == std::string_view::npos;
}

// Only answers whether the story is due; it opens nothing. With IdStory 0 and LevelMax 1 it
// returns true. With IdStory 0 and LevelMax 5 it stores 1 and returns false, so later calls stop
// at the first line.
bool MapController::ShowStory() {
    if (VariableSystem::IdStory() > 0) return false;
    if (VariableSystem::LevelMax() < 2) return true;
    VariableSystem::IdStory(1);
    return false;
}

bool MapController::CheckFirstOpenCage() {
    const int cage = partners::rescued_at(VariableSystem::LevelMax());
    // A negative index means no partner belongs to this level, so it must be tested before it is
    // used on the partner table.
    return cage >= 0 && !partners::all()[cage].rescued();
}

void MapController::FirstOpenCage() {
    const int cage = partners::rescued_at(VariableSystem::LevelMax());
    if (cage < 0 || !levelManager) return;
    const auto& partner = partners::all()[cage];
    if (!partner.rescued()) {
        // The rescue is recorded before the cage opens, so from here on CheckFirstOpenCage returns
        // false and a further call takes the other branch. Without a level manager the method has
        // already returned and nothing is recorded.
        partner.set_rescued(true);
        levelManager->FirstOpenCage(cage);
    } else {
        levelManager->OpenCage(cage, false);
    }
}

// The conversation before a rescue is looked up by before_at and the one after by rescued_at, so
// the two can fall on different levels, each with its own said flag.
bool MapController::CheckOpenJackAndPartnerSaidBefore() {
    const int i = partners::before_at(VariableSystem::LevelMax());
    return i >= 0 && !partners::all()[i].said_before();
}

bool MapController::CheckOpenJackAndPartnerSaidAfter() {
    const int i = partners::rescued_at(VariableSystem::LevelMax());
    return i >= 0 && !partners::all()[i].said_after();
}

void MapController::OpenUIJackAndPartnerBefore() {
    const int i = partners::before_at(VariableSystem::LevelMax());
    if (i < 0) return;
    // The table entry holds a pointer to member that picks this controller's Ref for the partner.
    // An unset Ref is passed over.
    if (auto& talk = this->*partners::all()[i].conversation) talk->InitBefore();
}

void MapController::OpenUIJackAndPartnerAfter() {
    if (!CheckOpenJackAndPartnerSaidAfter()) return;
    const int i = partners::rescued_at(VariableSystem::LevelMax());
    if (auto& talk = this->*partners::all()[i].conversation) talk->InitAfter();
}

// Takes one of three ways. A first-time cage opening has priority and starts no steps here; with
// no conversation due, the early steps start after kEarlyDelay; otherwise a due conversation
// plays, Before ahead of After.
void MapController::ShowAnimation() {
    if (levelManager) levelManager->OpenCage();
    if (CheckFirstOpenCage()) {
        FirstOpenCage();
    } else if (!CheckOpenJackAndPartnerSaidBefore() && !CheckOpenJackAndPartnerSaidAfter()) {
        ShowEarly(kEarlyDelay);
    } else {
        // While this is set, AfterWalk returns at once, so no pre-level popup or race standings
        // come up over the conversation.
        isSaidPopupOpened = true;
        // An After conversation broken off (the app closed before or while it played) is still due, and no cage
        // opens for the first time again: it plays here, so its end goes on with the arrival.
        CheckOpenJackAndPartnerSaidBefore() ? OpenUIJackAndPartnerBefore() : OpenUIJackAndPartnerAfter();
    }
}

void MapController::ShowEarly(float delay) {
    start_routine(IEShowSteps(delay, false));
}

void MapController::ShowPopupPlayLevel(float delay) {
    start_routine(IEShowSteps(delay, true));
}

// Shared by the early and late arrival; `late` only picks the final call. With a delay of 1 the
// popups come after about 1.2 seconds, since kLastStepDelay adds 0.2.
Routine MapController::IEShowSteps(float delay, bool late) {
    // The request runs beside this routine and is not awaited. Its reply lands in a static flag,
    // read after the delay; if it comes later than that, the button gets the flag's earlier value.
    if (Felbo::IsLoggedIn())
        start_routine(Torvo::GetAllRequest(Felbo::UserId, [](const HttpReply& reply) {
            FormMessage::isHaveRequest = HasPendingRequests(reply.text);
        }));
    co_await gb::seconds(delay);
    // Both canvases stop taking taps for the last 0.2 seconds, so the player cannot open something
    // just before the popups do. They take taps again before the final call.
    if (canvasLv) canvasLv->blocks_raycasts = false;
    if (canvasUI) canvasUI->blocks_raycasts = false;
    if (Felbo::IsLoggedIn()) {
        // On the kept localization object, so that a scene change does not cut the post short.
        LocalizationManager::GetOrCreate().start_routine(Torvo::PostUserUpdateInfor(
            VariableSystem::UserId(), VariableSystem::Coins(), Prefs::get_text(DataCache::Achievement_data_key),
            Prefs::get_text(DataCache::Missiondaily_data_key), VariableSystem::Vip()));
        if (buttonMessages) buttonMessages->Init(FormMessage::isHaveRequest);
    }
    co_await gb::seconds(kLastStepDelay);
    if (canvasLv) canvasLv->blocks_raycasts = true;
    if (canvasUI) canvasUI->blocks_raycasts = true;
    if (late)
        OpenWhenLoadedOpenLevel();
    else
        OpenWhenLoaded();
}

}  // namespace gb
