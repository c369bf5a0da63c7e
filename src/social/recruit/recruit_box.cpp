/*
 * Turns a count of recruited friends and a saved claim flag into one of four box states, and shows
 * the state through the tick, the two icons and the preview bubble. Init derives the state from
 * the count. Selected and UnSelected move on from the stored state and save nothing, so the popup
 * has to write the claim flag itself.
 */
#include "social/recruit/recruit_box.h"

#include "platform/anim/tween.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"

namespace gb {

namespace {
constexpr float kPreviewSeconds = 0.3f;

}  // namespace

void GiftBoxLinkShared::Open() {
    object().set_active(true);
    object().set_local_scale(0.0f);
    tween::scale(object(), 1.0f, kPreviewSeconds, {.ease = Ease::OutBack});
}

void GiftBoxLinkShared::Close() {
    object().set_active(false);
}

bool RecruitBox::Claimed() const {
    return Prefs::get_int("RecruitGiftBox" + std::to_string(index) + "Received") > 0;
}

RecruitBoxType RecruitBox::GetRecruitType(int count) const {
    // With a count of 2, box 3 is Show, boxes 4 and 5 are Hide, and boxes 1 and 2 are Complete or
    // Received by their saved flags.
    if (index > count) return index == count + 1 ? RecruitBoxType::Show : RecruitBoxType::Hide;
    return Claimed() ? RecruitBoxType::Received : RecruitBoxType::Complete;
}

void RecruitBox::Init(int count) {
    Show(GetRecruitType(count));
}

void RecruitBox::Show(RecruitBoxType type) {
    recruitType = type;
    const bool reached = type == RecruitBoxType::Complete || type == RecruitBoxType::Received;
    if (gift) {
        if (type == RecruitBoxType::Show)
            gift->Open();
        else
            gift->Close();
    }
    set_shown(tick, type == RecruitBoxType::Received);
    set_shown(iconOn, reached);
    set_shown(iconOff, !reached);
    // The punch on a reached box loops without end, so claiming has to kill it.
    if (iconOn) {
        if (type == RecruitBoxType::Received)
            tween::kill(*iconOn);
        else if (type == RecruitBoxType::Complete)
            tween::punch_scale(*iconOn, {0.12f, 0.12f}, 0.8f, {}, {.loops = -1});
    }
}

void RecruitBox::Selected() {
    if (recruitType == RecruitBoxType::Hide)
        Show(RecruitBoxType::Show);
    else if (recruitType == RecruitBoxType::Complete)
        Show(RecruitBoxType::Received);
}

void RecruitBox::UnSelected() {
    if (recruitType == RecruitBoxType::Show) Show(RecruitBoxType::Hide);
}

}  // namespace gb
