/*
 * Leads the player through the island tutorial in three dialogues, typed letter by letter.
 * _OnClickNext first walks through the opening lines, then raises indexTut and lets Step set the
 * popups, the camera and the line for that step. The tour step moves on by a delay, and the wait
 * for gold relies on calls from outside to bring the main popup back. Open has to come first,
 * because it fills the line lists that the later steps index.
 */
#include "island/tutorial/ui_tut_your_insland_talk.h"

#include "island/camera/your_island_camera.h"
#include "island/your_island_manager.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "platform/ui/unicode.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
constexpr float kTourDim = 0.7f;
constexpr int kTalkLines = 2;  // the last index of the opening dialogue
// The numbers also pick the lines: steps 1 to 3 read lstStrTalk2 at step - 1, and steps 4 to 6
// read lstTalk3 at step - kTour. A step added in between would shift both.
constexpr int kBuild = 1, kWaitGold = 2, kHarvested = 3, kTour = 4, kInfo = 5, kBack = 6, kEnd = 7;

void open(const Ref<Object>& popup) {
    if (!popup) return;
    popup->set_active(true);
    // The object is made active before its motion is restarted; a popup without an "Open" motion
    // simply appears.
    if (auto* tweens = popup->get<TweenSet>(); tweens && tweens->has("Open")) tweens->restart("Open");
}

std::string text(Key key) {
    return LocalizationManager::GetOrCreate().GetLocalizedValue(key);
}
}  // namespace

void UITutYourInslandTalk::awake() {
    instance = Ref<UITutYourInslandTalk>(*this);
}

void UITutYourInslandTalk::on_destroy() {
    // Cleared only if it still points here, so that destroying an older object does not drop the
    // registration of a newer one.
    if (instance.get() == this) instance = {};
}

void UITutYourInslandTalk::Open() {
    isOpened = true;
    object().set_active(true);
    SetBackground(kTourDim);
    lstStrTalk = {text(Key::WelcomeYourIsland), text(Key::TitleYourInslandYouWillBuild),
                  text(Key::TitleYourInslandLetBuild)};
    lstStrTalk2 = {text(Key::TitleYourInslandYouHaveEnough), text(Key::TitleYourInslandLetHarvest),
                   text(Key::TitleYourInslandAfterHarvest)};
    lstTalk3 = {text(Key::NowYouCanTourYourInsland), text(Key::TitleYourInslandClickIButton),
                text(Key::TitleYourInslandYouCanBack)};
    for (const auto* hidden : {&popupMainTut, &popupTalk3, &objHand1, &objHand2, &objHandBtnBack, &objHandBenefit})
        set_shown(*hidden, false);
    open(popupTalk);
    // Open does not reset indexTalk, which must lie between 0 and kTalkLines at this point.
    RunText(lstStrTalk[static_cast<size_t>(indexTalk)], txtDes);
}

void UITutYourInslandTalk::Close() {
    isOpened = false;
    object().set_active(false);
}

void UITutYourInslandTalk::RunText(std::string line, Ref<Text> field) {
    // Hidden until the line is fully typed, because indexTalk moves on only at the end of a line
    // and an earlier click would start the same one again.
    set_shown(btnNext, false);
    if (field) field->set_text("");
    isDone = false;
    // A text still being typed would mix its letters into this one.
    m_typing.stop();
    // A stopped routine never reaches the lines that clear this flag, so it is cleared by hand.
    isRunning = false;
    m_typing = start_routine(IERunText(std::move(line), field));
}

Routine UITutYourInslandTalk::IERunText(std::string line, Ref<Text> field) {
    // An empty line ends here: the next button stays hidden and indexTalk does not move.
    if (line.empty()) co_return;
    isRunning = true;
    // Typed by code point, not by byte: a letter such as "ạ" takes three bytes in UTF-8 and would
    // otherwise appear broken for a moment.
    const std::u32string letters = unicode::decode(line);
    std::u32string typed;
    for (char32_t letter : letters) {
        typed += letter;
        if (field) field->set_text(unicode::encode(typed));
        co_await seconds(runTextRate);
    }
    isRunning = false;
    isDone = true;
    set_shown(btnNext, true);
    // Counts each finished line, in the later dialogues too, so once past kTalkLines it stays
    // there and clicks keep leading to the steps.
    indexTalk += 1;
}

void UITutYourInslandTalk::_OnClickNext() {
    if (txtDes) txtDes->set_text("");
    // From a start at 0, the third opening line leaves indexTalk at 3, so the next click closes
    // the talk popup and moves on to step 1.
    if (indexTalk <= kTalkLines) {
        RunText(lstStrTalk[static_cast<size_t>(indexTalk)], txtDes);
        return;
    }
    if (popupTalk && popupTalk->active_self()) popupTalk->set_active(false);
    indexTut += 1;
    Step();
}

void UITutYourInslandTalk::Step() {
    // Hidden at the start of each step; only the step after the harvest shows it again.
    set_shown(btnNextMain, false);
    auto manager = YourIslandManager::Instance();
    YourIslandCamera* camera = manager && manager->cam ? manager->cam.get() : nullptr;
    const auto main_line = [this] { RunText(lstStrTalk2[static_cast<size_t>(indexTut - 1)], txtDesTut); };
    const auto closing_line = [this] {
        if (txtTalk3) txtTalk3->set_text("");
        RunText(lstTalk3[static_cast<size_t>(indexTut - kTour)], txtTalk3);
    };
    switch (indexTut) {
        case kBuild:
            // Zoomed in first, so that the glide's end is kept inside the island at the size it ends at.
            if (camera) {
                camera->SetZoomTutorial();
                camera->MoveTarget(lighthouseView);
            }
            open(popupMainTut);
            LiftLighthouse(true);
            main_line();
            break;
        case kWaitGold:
            set_shown(popupMainTut, false);
            // The tutorial counts as closed while the player waits for gold. Its line is typed
            // into the hidden popup, which OnShowIndex2TutMain or OnDoneTimerUpgrade shows again.
            isOpened = false;
            main_line();
            break;
        case kHarvested:
            set_shown(btnNextMain, true);
            main_line();
            set_shown(objHandBenefit, false);
            break;
        case kTour:
            set_shown(popupMainTut, false);
            open(popupTalk3);
            SetBackground(0);
            set_shown(objHand1, true);
            set_shown(objHand2, true);
            LiftLighthouse(false);
            if (camera) camera->MoveTarget(tourView);
            closing_line();
            set_shown(btnNextTalk3, false);
            // With its next button hidden, this step moves on by itself: the delayed _OnClickNext
            // raises indexTut to kInfo. If the line is still being typed by then, RunText stops it
            // before starting the next.
            start_routine(IEAutoNext(kTourAdvance));
            break;
        case kInfo:
            closing_line();
            set_shown(btnNextTalk3, true);
            break;
        case kBack:
            SetBackground(kTourDim);
            set_shown(objHand1, false);
            set_shown(objHand2, false);
            if (imgBella && sprBella2) imgBella->sprite = sprBella2;
            closing_line();
            // The dimmed background takes clicks again in this step, so the back button is raised
            // above it to stay within reach.
            LiftBackButton();
            set_shown(objHandBtnBack, true);
            set_shown(btnNextTalk3, false);
            break;
        case kEnd:
            // Undoes LiftBackButton, so that the button draws in its usual place once the tutorial
            // is over.
            CheckLayerGoMap();
            Close();
            break;
        default: break;
    }
}

Routine UITutYourInslandTalk::IEAutoNext(float delay) {
    co_await seconds(delay);
    _OnClickNext();
}

void UITutYourInslandTalk::SetBackground(float alpha) {
    if (!imgBackground) return;
    imgBackground->set_color(alpha > 0 ? Color::black(alpha) : Color{1, 1, 1, 0});
    // A clear background lets the player drag the island and reach its buttons while touring it.
    imgBackground->raycast_target = alpha > 0;
}

void UITutYourInslandTalk::LiftLighthouse(bool lifted) {
    // At rest it draws with the rest of the island's interface, under its popups.
    if (canvasLightHouse) {
        canvasLightHouse->override_sorting = lifted;
        canvasLightHouse->order = lifted ? kLiftedOrder : kRestingOrder;
    }
    // While lifted, the renderers sit one order below the lighthouse canvas, so its interface
    // stays in front of the building. At rest they return to lighthouseRestingOrder.
    for (auto& renderer : lighthouseRenderers)
        if (renderer) renderer->order = lifted ? kLiftedOrder - 1 : lighthouseRestingOrder;
}

void UITutYourInslandTalk::LiftBackButton() {
    // A canvas already on the button means it has been lifted, so a repeated call adds nothing.
    if (!btnGoMap || btnGoMap->get<Canvas>()) return;
    auto& canvas = btnGoMap->add<Canvas>();
    canvas.override_sorting = true;
    canvas.sorting_layer = "UI layer";
    canvas.order = kLiftedOrder;
    // The button gets a raycaster along with its own canvas, so that it takes clicks there as well
    // as being drawn on top.
    btnGoMap->add<Raycaster>();
}

void UITutYourInslandTalk::CheckLayerGoMap() {
    if (!btnGoMap) return;
    // Removed in the reverse of the order in which they were added; a button that was never lifted
    // passes through unchanged unless it has such parts of its own.
    if (auto* raycaster = btnGoMap->get<Raycaster>()) btnGoMap->remove(*raycaster);
    if (auto* canvas = btnGoMap->get<Canvas>()) btnGoMap->remove(*canvas);
}

void UITutYourInslandTalk::OnDoneTimerUpgrade() {
    set_shown(popupMainTut, true);
    set_shown(objHandBenefit, true);
}

void UITutYourInslandTalk::OnShowIndex2TutMain() {
    start_routine(IEShowMain());
}

Routine UITutYourInslandTalk::IEShowMain() {
    // The popup returns a moment after the call, and isOpened turns true with it, which ends the
    // closed state set by the kWaitGold step.
    co_await seconds(0.1f);
    set_shown(popupMainTut, true);
    isOpened = true;
}

}  // namespace gb
