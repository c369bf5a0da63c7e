/*
 * Plays the current level's tutorial one turn at a time. At start it loads the script, if the
 * level has one, and each call of ShowTutorial then clears the turn on show, waits, and shows the
 * turn at tutorial.Index before moving the index on. Taps reach it through OnClicked, and level 10
 * also calls it from update after enough combines. When the index reaches IndexComplete, or a turn
 * cannot be shown, EndTutorial clears isHaveTutorial and everything after that is ignored.
 * isBlockShoot is held true from the request until the turn sets its own value.
 */
#include "boosters/tutorial_manager.h"

#include <algorithm>

#include "boosters/bottombar.h"
#include "boosters/tutorial/tutorial_factory.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/audio/sound_base.h"
#include "ui/forms/ui_controller.h"
#include "ui/screen/screen_class.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {

namespace {
constexpr int kLastEarlyLevel = 22;
constexpr int kNoTutorialLevel = 19;
constexpr int kRainbowLevel = 12;
constexpr int kTimedLevel = 10;
constexpr int kTimedCombines = 2;

// Where the long screens move the hand and arrows that would otherwise sit too close to the edge.
struct LongScreenPlace {
    // A pointer to the member list, so that one constant table can name places in several lists
    // and be applied to this object later.
    std::vector<Ref<Object>> TutorialManager::*list;
    size_t index;
    glm::vec2 position;
};
// The positions replace the scene's anchored ones and are not added to them. A row whose list is
// too short is skipped.
const LongScreenPlace kLongScreenPlaces[] = {
    {&TutorialManager::lstHand, 8, {0, -95}},    {&TutorialManager::lstArrow, 1, {-76, 0}},
    {&TutorialManager::lstArrow, 2, {30, 0}},    {&TutorialManager::lstArrow, 5, {0, -108}},
    {&TutorialManager::lstArrow17, 0, {-76, 0}}, {&TutorialManager::lstArrow17, 1, {30, 0}},
    {&TutorialManager::lstArrow20, 0, {-76, 0}}, {&TutorialManager::lstArrow20, 1, {30, 0}},
};

template <class T>
T* at(const std::vector<Ref<T>>& list, int index) {
    // Indexes come from scripts as well as code, so negative and too large ones give null, as an
    // empty slot does.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

bool in_mini_game() {
    const auto* play = GamePlay::Instance.get();
    return play && play->isMiniGameYourIsland;
}

int screen_class_now() {
    // The class already worked out for the scene is preferred; the screen's own aspect is used
    // only when no SetAspectRatio is present.
    if (const auto* shape = SetAspectRatio::current.get()) return shape->indexScreen;
    return screen_class(Screen::aspect());
}
}  // namespace

TutorialManager::TutorialManager()
    : lstLevelNewBallTutorial{31,  41,  51,  61,  71,  81,  91,  121, 141, 161, 231,
                              261, 361, 421, 461, 561, 601, 641, 681, 741, 801} {}

// Levels 1 to 22 have a tutorial except 19, and later ones only if listed: 22 and 31 give true,
// 19, 23 and 32 give false.
bool TutorialManager::LevelHasTutorial(int level) const {
    if (level >= 1 && level <= kLastEarlyLevel) return level != kNoTutorialLevel;
    return std::ranges::find(lstLevelNewBallTutorial, level) != lstLevelNewBallTutorial.end();
}

void TutorialManager::start() {
    CreateTutorialData();
    if (is_long_screen(screen_class_now())) PrepareLongScreen();
}

void TutorialManager::CreateTutorialData() {
    const int level = VariableSystem::levelCurrent;
    // An island mini game plays a level file of its own, whatever level the player has reached.
    if (in_mini_game() || !LevelHasTutorial(level)) return;
    // Set before the script is read, so it stays true on a late tutorial level even if the script
    // turns out to be absent or refused.
    isLvTut = level > kLastEarlyLevel;
    isHaveTutorial = CreateFile("tutlv_" + std::to_string(level));
}

bool TutorialManager::CreateFile(const std::string& fileName) {
    file = "Tutorial/" + fileName;
    const auto text = Resources::text(file);
    if (!text) {
        log::error("{}: the level's tutorial has no script; it is skipped", file);
        return false;
    }
    data = *text;
    auto read = TutorialFactory::LoadTutorialData(data, file);
    if (!read) return false;
    // Replaced only after a complete read; the script's own "index" is therefore the first turn to
    // show.
    tutorial = std::move(*read);
    return true;
}

void TutorialManager::PrepareLongScreen() {
    for (const LongScreenPlace& place : kLongScreenPlaces) {
        Object* shown = at(this->*place.list, static_cast<int>(place.index));
        auto* rect = shown ? shown->get<RectTransform>() : nullptr;
        if (rect) rect->set_anchored_position(place.position);
    }
}

void TutorialManager::update() {
    // The clock does not run until two combines are counted, so the wait is measured from the
    // second one.
    if (!isHaveTutorial || VariableSystem::levelCurrent != kTimedLevel || countCombined < kTimedCombines) return;
    timeRunCheckLv10 += Time::delta;
    if (isCheckLevel10 || timeRunCheckLv10 <= kLevel10Wait) return;
    // Set before the call so that the turn is requested once, although update goes on running each
    // frame.
    isCheckLevel10 = true;
    ShowTutorial();
}

void TutorialManager::ShowTutorial() {
    if (in_mini_game() || !isHaveTutorial) return;
    UpdatePictures();
    if (ObjTutorial) ObjTutorial->set_active(true);
    // Shooting stays blocked through the wait, when no turn is on show yet. ShowTurn or
    // EndTutorial sets the final value.
    isBlockShoot = true;
    HideTables();
    CheckTurnOffObject();
    start_routine(IEStartShowTutorial(timeToShow));
}

void TutorialManager::UpdatePictures() {
    // Early levels use the pictures already in lstSprInfor, so only the "not loaded" sign has to
    // be put away.
    if (VariableSystem::levelCurrent < kFirstDownloadedPicturesLevel) {
        if (objSpriteTutorialNotLoad) objSpriteTutorialNotLoad->set_active(false);
        if (imgInfor) imgInfor->object().set_active(true);
        return;
    }
    const auto* content = GameManagers::Instance().get();
    // Until the download is ready the list is left alone, and ShowTable decides what to show in
    // the picture's place.
    if (!content || !content->isTutorialLoaded) return;
    if (objSpriteTutorialNotLoad) objSpriteTutorialNotLoad->set_active(false);
    for (const auto& picture : content->lstTutorialCompleted) lstSprInfor.push_back(picture.sprite());
    if (content->lstTutorialCompleted.empty() && objSpriteTutorialNotLoad) objSpriteTutorialNotLoad->set_active(true);
}

Routine TutorialManager::IEStartShowTutorial(float time) {
    // OnClicked reads this count to refuse taps during the wait.
    ++m_waiting;
    co_await seconds(time);
    --m_waiting;
    // A longer delay set beforehand applies to one step only; later steps use the default.
    if (time > kDefaultTimeToShow) timeToShow = kDefaultTimeToShow;
    // The tutorial may have ended while this step was waiting.
    if (!isHaveTutorial) co_return;
    const int index = tutorial.Index;
    // With Index 0 and IndexComplete 2, the first two requests show turns 0 and 1 and the third
    // ends the tutorial.
    if (index >= tutorial.IndexComplete) co_return EndTutorial();
    // The reader keeps IndexComplete within the turn list, so for a script as read this catches a
    // negative starting index.
    if (index < 0 || static_cast<size_t>(index) >= tutorial.lstTurn.size()) {
        log::error("{}: turn {} is not in the script; the tutorial ends", file, index);
        co_return EndTutorial();
    }
    if (!ShowTurn(tutorial.lstTurn[static_cast<size_t>(index)])) co_return EndTutorial();
    // Moved on only after the turn is shown, so that a fault logged by ShowTurn names the right
    // turn.
    tutorial.Index += 1;
    if (VariableSystem::levelCurrent == kRainbowLevel)
        if (auto* play = GamePlay::Instance.get(); play && play->bottombarScr)
            play->bottombarScr->ActiveEffectUseBooster(BoostType::RainBow, true);
}

bool TutorialManager::ShowTurn(const script::TurnTutorial& turn) {
    const auto fault = [&](const char* list, int index) {
        log::error("{}: turn {} names {} {}, which the scene lacks; the tutorial ends", file, tutorial.Index, list,
                   index);
        return false;
    };
    // Check every index first, so that a faulty turn shows nothing.
    if (turn.isHaveMask && !at(masks, turn.indexMask)) return fault("mask", turn.indexMask);
    // A table needs both its panel and the text field at the same index, as ShowTable uses the two
    // without checking again.
    if (turn.tableTut && (!at(tables, turn.tableTut->idTable) || !at(lstTxtInfors, turn.tableTut->idTable)))
        return fault("table", turn.tableTut->idTable);
    // A wrong picture index is a fault only on early levels. On later ones the picture may simply
    // not be downloaded, and ShowTable shows the "not loaded" sign instead.
    if (turn.tableTut && turn.tableTut->isChangeImg && VariableSystem::levelCurrent < kFirstDownloadedPicturesLevel &&
        (turn.tableTut->indexImgLoad < 0 || static_cast<size_t>(turn.tableTut->indexImgLoad) >= lstSprInfor.size()))
        return fault("picture", turn.tableTut->indexImgLoad);
    if (turn.handTut && !at(lstHand, turn.handTut->indexAnim)) return fault("hand", turn.handTut->indexAnim);
    if (turn.arrowTut && !at(lstArrow, turn.arrowTut->indexShow)) return fault("arrow", turn.arrowTut->indexShow);

    isBlockShoot = turn.isBlockShoot;
    if (turn.isHaveMask) at(masks, turn.indexMask)->set_active(true);
    // Decides whether the tutorial's own image takes the touches that fall on it or lets them
    // through to what lies below.
    if (auto* catcher = ObjTutorial ? ObjTutorial->get<Image>() : nullptr) catcher->raycast_target = turn.isRaycast;
    isHaveTable = false;
    if (turn.tableTut) ShowTable(*turn.tableTut);
    if (turn.handTut) at(lstHand, turn.handTut->indexAnim)->set_active(true);
    if (turn.arrowTut) at(lstArrow, turn.arrowTut->indexShow)->set_active(true);
    return true;
}

// The caller must have checked idTable against both lists.
void TutorialManager::ShowTable(const script::TableTutorial& table) {
    const int t = table.idTable;
    // True for table 0 only; a turn with another table, or with none, leaves it false.
    isHaveTable = t == 0;
    UIController* panel = at(tables, t);
    panel->object().set_active(true);
    panel->Show();
    at(lstTxtInfors, t)->set_text(table.text);
    if (imgInfor && !lstSprInfor.empty()) {
        imgInfor->object().set_active(true);
        // The first picture is the default, kept when the turn asks for no change.
        imgInfor->sprite = lstSprInfor.front();
        const bool late = VariableSystem::levelCurrent >= kFirstDownloadedPicturesLevel;
        const auto* content = GameManagers::Instance().get();
        const int i = table.indexImgLoad;
        const bool inside = i >= 0 && static_cast<size_t>(i) < lstSprInfor.size();
        // With 3 pictures, index 2 can be used if its sprite is present, while 3 or -1 cannot.
        const bool changes = table.isChangeImg && inside && !Sprites::is_missing(lstSprInfor[static_cast<size_t>(i)]);
        // A late level's pictures come with its download: without it, or without the asked-for picture, none shows.
        if (late && (!(content && content->isTutorialLoaded) || (table.isChangeImg && !changes)))
            ShowNotLoaded();
        else if (changes)
            imgInfor->sprite = lstSprInfor[static_cast<size_t>(i)];
    }
    // Without isChangePos the panel stays where it last was, including a place given by an earlier
    // turn.
    if (table.isChangePos)
        if (auto* rect = panel->get<RectTransform>()) rect->set_anchored_position({table.anchorPosX, table.anchorPosY});
}

void TutorialManager::ShowNotLoaded() {
    if (imgInfor) imgInfor->object().set_active(false);
    if (objSpriteTutorialNotLoad) objSpriteTutorialNotLoad->set_active(true);
}

void TutorialManager::EndTutorial() {
    isHaveTable = false;
    // From here on ShowTutorial returns at once and a step still waiting stops when it wakes.
    isHaveTutorial = false;
    HideTables();
    isBlockShoot = false;
    CheckTurnOffObject();
    if (ObjTutorial) ObjTutorial->set_active(false);
}

void TutorialManager::HideTables() {
    // Covers panels 0 and 1, and calls Hide only on one that is switched on.
    for (size_t t = 0; t < 2 && t < tables.size(); ++t)
        if (UIController* panel = tables[t].get(); panel && panel->object().active_self()) panel->Hide();
}

void TutorialManager::CheckTurnOffObject() {
    // Tests each object's own switch, not its visibility: one left on under a hidden parent would
    // come back with that parent. lstArrow17 and lstArrow20 are not cleared here.
    for (auto* list : {&masks, &lstHand, &lstArrow})
        for (const Ref<Object>& shown : *list)
            if (shown && shown->active_self()) shown->set_active(false);
}

void TutorialManager::OnClicked() {
    // A second tap while a step waits would show two turns at once and put the script out of step with the level.
    if (m_waiting > 0) return;
    // A tap is also ignored while the first panel reports that it is playing, so neither the click
    // sound nor the next turn starts.
    if (UIController* first = at(tables, 0); first && first->object().active_in_hierarchy() && first->isPlaying())
        return;
    if (VariableSystem::isSound && SoundBase::Instance) SoundBase::Instance->PlaySoundClick();
    ShowTutorial();
}

// Switches one entry of a list the caller picks; an index outside the list does nothing.
void TutorialManager::SetListActive(std::vector<Ref<Object>>& list, int id, bool state) {
    if (Object* arrow = at(list, id)) arrow->set_active(state);
}

}  // namespace gb
