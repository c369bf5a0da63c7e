// The level controller's score side: the score and its texts, the stars and the bar, the freed-target counter,
// and the floating texts under the score canvas.

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "daily/form_mission.h"
#include "data/variable_system.h"
#include "level/how_to_draw_line.h"
#include "level/level_data.h"
#include "level/mainscript.h"
#include "level/progress_bar_script.h"
#include "level/score_text.h"
#include "level/ui_top_bar.h"
#include "platform/audio/audio_source.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/system/random.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/audio/sound_base.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/numbers.h"

namespace gb {

namespace {

constexpr float kPooledSeconds = 2.0f;   // pooled floating texts go back after this
constexpr float kCreatedSeconds = 1.0f;  // created ones are destroyed after this
constexpr float kComboDelay = 0.3f;
constexpr float kAnchorDrop = 0.5f;
constexpr float kNumberAbove = 100;  // the combo number sits this far above its word
// Each pair is a level and the index of its picture in lstSprTargets, so level 14 uses picture 3.
// A level that is not listed keeps picture 0.
constexpr int kPartnerIcons[][2] = {{4, 1}, {7, 2}, {14, 3}, {17, 4}};
// Points paid for dropped and caught bubbles join like points shown within this distance this recently: a board falling
// at once pays each bubble, and dozens of texts on one spot read as none. A kitten's bonus keeps its own text, and so
// does each bubble of a popped group.
constexpr float kJoinDistance = 70, kJoinSeconds = 0.35f;

// Only a text that is active in the scene is written, so of the two top bar layouts the hidden one
// is passed over. A text that becomes active later shows its old content until the next write.
void write(const Ref<Text>& text, const std::string& value) {
    if (text && text->object().active_in_hierarchy()) text->set_text(value);
}

void set_child_text(Object& root, const std::string& value) {
    if (Text* text = root.get_in_children<Text>(true)) text->set_text(value);
}

// An object with a RectTransform is placed by its anchored position, and one without falls back to
// its local position, so both kinds of template can be shown under the canvas.
void anchor(Object& shown, glm::vec2 at) {
    if (auto* rect = shown.get<RectTransform>())
        rect->set_anchored_position(at);
    else
        shown.set_local_position(at);
}

// The combo words in the player's language.
struct ComboWord {
    std::string_view word;
    Key key;
};
constexpr ComboWord kComboWords[] = {{"SUPER COMBO", Key::ComboSuper}, {"MEGA COMBO", Key::ComboMega},
                                     {"ULTRA COMBO", Key::ComboUltra}, {"GIGA COMBO", Key::ComboGiga},
                                     {"SUPER!", Key::WordSuper},       {"NICE!", Key::WordNice},
                                     {"GREAT!", Key::WordGreat},       {"COOL", Key::WordCool}};

// The word must match a table entry exactly, capitals and exclamation mark included. An unlisted
// word, or any word while no LocalizationManager exists, is returned as it came.
std::string shown_word(const std::string& word) {
    const LocalizationManager* language = LocalizationManager::instance.get();
    for (auto [text, key] : kComboWords)
        if (text == word && language) return language->GetLocalizedValue(key);
    return word;
}

void play_own_sound(Object& shown) {
    if (auto* source = shown.get_in_children<AudioSource>(true)) source->play();
}

}  // namespace

std::string format_score(int64_t value) {
    return grouped_number(value, {.min_digits = 2});
}

// The value has to be stored before updateStar runs, because that method takes no argument and
// reads score for the bar and the stars.
void mainscript::set_Score(int value) {
    const std::string shown = format_score(value);
    write(txtScoreTopbar, shown);
    write(txtScoreTopbarX, shown);
    score = value;
    updateStar();
}

void mainscript::updateStar() {
    // The casts keep the fraction: 1500 points with a third star at 3000 fill the bar to 0.5,
    // where integer division would give 0. A third-star score of 0 skips the bar and so avoids
    // dividing by zero. The fraction is not capped here and passes 1 once the score exceeds the
    // third star's.
    if (ProgressBarScript::Instance && LevelData::star3() > 0)
        ProgressBarScript::Instance->UpdateDisplay(static_cast<float>(score) / static_cast<float>(LevelData::star3()));
    // These three steps only ever raise stars, and their order lets one large gain climb several
    // at once: with thresholds 100, 200 and 300, a score of 350 takes stars from 0 through 1 and 2
    // to 3.
    if (score >= LevelData::star1() && stars <= 0) stars = 1;
    if (score >= LevelData::star2() && stars <= 1) stars = 2;
    if (score >= LevelData::star3() && stars <= 2) stars = 3;
    // The number sent to the top bar is counted afresh from the score rather than taken from
    // stars. With thresholds 100, 200 and 300, a score of 250 gives 1 + 1 + 0 = 2.
    if (mainscript* level = Instance.get())
        level->SetStar((score >= LevelData::star1()) + (score >= LevelData::star2()) + (score >= LevelData::star3()));
}

void mainscript::SetStar(int n) {
    const Ref<gb::UITopBar>& bar = isIphoneX ? UITopBarIPX : UITopBar;
    if (bar) bar->SetStar(n);
}

// The raw value is stored, since the win check in update compares it with the target number, and
// only the text is limited: 7 freed of 5 reads 5/5. The inner max keeps the upper bound from
// falling below 0, which std::clamp does not allow.
void mainscript::set_TargetCounter2(int value) {
    TargetCounter = value;
    const int most = static_cast<int>(LevelData::target_num);
    const std::string shown = fmt::format("{}/{}", std::clamp(value, 0, std::max(most, 0)), most);
    write(txtTargetTopbar, shown);
    write(txtTargetTopbarX, shown);
}

void mainscript::CheckTarget() {
    size_t icon = 0;
    for (auto [level, index] : kPartnerIcons)
        if (VariableSystem::levelCurrent == level) icon = static_cast<size_t>(index);
    // A picture list too short for the chosen index leaves both images as they are.
    if (icon >= lstSprTargets.size()) return;
    for (const Ref<Image>& image : {imgTarget, imgTargetX})
        if (image) image->set_picture(lstSprTargets[icon]);
}

// The viewport point is a fraction of the view, so multiplying by the canvas size measures from
// its lower left corner, and subtracting size times pivot measures from the pivot instead. On a
// 720 by 1280 canvas with its pivot at the centre, (0.75, 0.5) becomes (540 - 360, 640 - 640) =
// (180, 0). A canvas without a RectTransform has size 0 and yields (0, 0).
glm::vec2 mainscript::WorldToCanvasPosition(const Object& canvas, const Camera& camera, glm::vec3 position) {
    const glm::vec2 v = camera.world_to_viewport(position);
    const auto* rect = canvas.get<RectTransform>();
    const glm::vec2 size = rect ? rect->size() : glm::vec2(0);
    const glm::vec2 pivot = rect ? rect->pivot() : glm::vec2(0.5f);
    return {v.x * size.x - size.x * pivot.x, v.y * size.y - size.y * pivot.y};
}

// The parent is set first because an anchored position is relative to it. Without a canvas, a
// camera or a canvas rectangle the object is put at the world position itself.
void mainscript::PlaceOnCanvas(Object& shown, glm::vec3 world) {
    Camera* eye = cam ? cam.get() : Camera::main();
    if (CanvasScore && shown.parent() != CanvasScore.get()) shown.set_parent(CanvasScore.get(), false);
    if (CanvasScore && eye && CanvasScore->get<RectTransform>())
        anchor(shown, WorldToCanvasPosition(*CanvasScore, *eye, world));
    else
        shown.set_position(world);
}

// The plus flag also decides whether the text may join others: points added here can merge with
// like ones, while points shown without being added keep a text of their own.
void mainscript::PopupScoreforBall(int value, glm::vec3 pos, bool plus, int scaletext) {
    if (plus) {
        set_Score(score + value);
        FormMission::AddAchievement(12, value);
    }
    ShowPoints(value, pos, scaletext, plus);
}

void mainscript::PopupDropScore(int value, glm::vec3 pos) {
    ShowPoints(value, pos, 2, true);
}

// With no canvas or no template nothing is shown, but points added by PopupScoreforBall have
// already been counted by then.
void mainscript::ShowPoints(int value, glm::vec3 pos, int scaletext, bool join) {
    if (!CanvasScore || popScore_template.empty()) return;
    // The text is spawned before it is known to be needed, because its place on the canvas is what
    // AddToShownPoints compares. If the points join an older text, this one goes straight back to
    // the pool.
    Object& shown = Pool::spawn(popScore_template, CanvasScore.get());
    PlaceOnCanvas(shown, pos);
    const auto* rect = shown.get<RectTransform>();
    const glm::vec2 at = rect ? rect->anchored_position() : glm::vec2(shown.local_position());
    if (join && AddToShownPoints(value, at)) {
        Pool::despawn(shown);
        return;
    }
    set_child_text(shown, std::to_string(value));
    // A larger scaletext makes smaller digits: 1 gives the child a scale of 1.5, 2 gives 0.75, and
    // 3 gives 0.6 because a third is raised to 0.4. Zero and negative values count as 1, which
    // also avoids dividing by zero.
    const float k = std::clamp(1.0f / static_cast<float>(std::max(scaletext, 1)), 0.4f, 1.0f);
    if (shown.child_count() > 0) shown.child(0).set_local_scale(1.5f * k);
    shown.set_local_scale(1.0f);
    shown.set_active(true);
    // The timer for returning the text starts here once, so points that join later change its
    // number but do not keep it up longer.
    if (join) m_shownPoints.push_back({Ref<Object>(shown), at, value, value, Time::time});
    start_routine(DelaydestroyPop(shown, kPooledSeconds));
}

bool mainscript::AddToShownPoints(int value, glm::vec2 at) {
    // Stale entries are dropped before the search, so points are not added to a text that is gone,
    // inactive or past the joining time. The age runs from the first showing and is not renewed by
    // a join.
    std::erase_if(m_shownPoints, [](const ShownPoints& p) {
        return !p.text || !p.text->active_self() || Time::time - p.since > kJoinSeconds;
    });
    for (ShownPoints& p : m_shownPoints)
        if (p.each == value && glm::distance(p.at, at) < kJoinDistance) {
            p.value += value;
            set_child_text(*p.text, std::to_string(p.value));
            return true;
        }
    return false;
}

void mainscript::ShowScoreCombo(int value, std::string txt, glm::vec3 pos, bool limitSound) {
    start_routine(ShowScore_Combo(value, std::move(txt), pos, limitSound));
}

// The text and position are taken by value because the routine outlives the call that started it.
Routine mainscript::ShowScore_Combo(int value, std::string txt, glm::vec3 pos, bool limitsound) {
    co_await seconds(kComboDelay);
    // The camera and canvas are looked up after the wait, since either may have gone in the
    // meantime.
    Camera* eye = cam ? cam.get() : Camera::main();
    if (!CanvasScore || !eye) co_return;
    // This drop is in world units and is applied before the projection, whereas kNumberAbove is
    // added afterwards in canvas units.
    pos.y -= kAnchorDrop;
    const glm::vec2 p = WorldToCanvasPosition(*CanvasScore, *eye, pos);
    Ref<Object> word, number;
    if (!emotionDrop.empty()) {
        Object& made = Pool::spawn(emotionDrop, CanvasScore.get());
        set_child_text(made, shown_word(txt));
        made.set_local_scale(1.0f);
        anchor(made, p);
        made.set_active(true);
        word = made;
    }
    if (!popupScore_plus.empty()) {
        Object& made = Templates::instantiate(popupScore_plus, CanvasScore.get());
        set_child_text(made, std::to_string(value));
        made.set_local_scale(1.0f);
        anchor(made, p + glm::vec2(0, kNumberAbove));
        number = made;
    }
    if (VariableSystem::isSound && !limitsound && SoundBase::Instance) {
        const auto& clips = SoundBase::Instance->combo;
        // The combo count is read after the delay and picks the clip: 1 gives clip 0, 4 and above
        // give clip 3, and 0 is raised to clip 0. A shorter clip list plays nothing for a missing
        // index.
        const size_t pick = static_cast<size_t>(std::clamp(ComboCount() - 1, 0, 3));
        if (pick < clips.size()) SoundBase::Instance->PlaySound(clips[pick]);
    }
    if (word) Object::destroy(*word, kCreatedSeconds);
    if (number) Object::destroy(*number, kCreatedSeconds);
}

// Despite the name of the method it calls, the text appears at once.
void mainscript::Popupbabysave(glm::vec3 pos) {
    delayPopBabysave(pos);
}

void mainscript::delayPopBabysave(glm::vec3 pos) {
    if (!CanvasScore || popBaby_template.empty()) return;
    Object& shown = Pool::spawn(popBaby_template, CanvasScore.get());
    PlaceOnCanvas(shown, popBabyAt ? popBabyAt->position() : pos);
    shown.set_local_scale(1.0f);
    shown.set_active(true);
    start_routine(DelaydestroyPop(shown, kPooledSeconds));
}

// Holding a Ref lets the routine notice that the object was destroyed during the wait. One that is
// already being destroyed must not go back to the pool, where it could be handed out again.
Routine mainscript::DelaydestroyPop(Ref<Object> obj, float time) {
    co_await seconds(time);
    if (obj && !obj->destroying()) Pool::despawn(*obj);
}

void mainscript::ScoreYellow(int value) {
    yellowScore += value;
    ++yellowOrder;
}

// Acts only if ScoreYellow has run since the last call. Both counters are reset before
// InitialShoot, so a repeated call does nothing.
void mainscript::ScoreYellowPlus() {
    if (yellowOrder == 0) return;
    yellowScore = 0;
    yellowOrder = 0;
    if (Instance) Instance->yellowBall = false;
    if (HowToDrawLine::Instance) HowToDrawLine::Instance->InitialShoot();
}

void mainscript::ShowEffComboNoraml(glm::vec3 pos) {
    start_routine(IEShowTextEffext(pos));
}

// An empty template list ends the routine before the random pick, which needs at least one entry
// to give a valid index.
Routine mainscript::IEShowTextEffext(glm::vec3 pos) {
    co_await seconds(kComboDelay);
    Camera* eye = cam ? cam.get() : Camera::main();
    if (!CanvasScore || !eye || arrEmotion_Pref.empty()) co_return;
    pos.y -= kAnchorDrop;
    const auto pick = static_cast<size_t>(Random::range(0, static_cast<int>(arrEmotion_Pref.size())));
    Object& shown = Pool::spawn(arrEmotion_Pref[pick], CanvasScore.get());
    shown.set_local_scale(1.0f);
    anchor(shown, WorldToCanvasPosition(*CanvasScore, *eye, pos));
    shown.set_active(true);
    if (VariableSystem::isSound) play_own_sound(shown);
}

Routine mainscript::ShowScore_Plus(int value, glm::vec3 pos, bool limitsound) {
    co_await seconds(2 * kComboDelay);
    pos.y -= kAnchorDrop;
    // The score is read after the wait, so points won during it are kept. Adding comes before the
    // canvas checks, so the points count even when no text can be shown.
    set_Score(score + value);
    FormMission::AddAchievement(12, value);
    Camera* eye = cam ? cam.get() : Camera::main();
    if (!CanvasScore || !eye || arrEmotion_Pref.empty()) co_return;
    const auto pick = static_cast<size_t>(Random::range(0, static_cast<int>(arrEmotion_Pref.size())));
    Object& emotion = Pool::spawn(arrEmotion_Pref[pick], CanvasScore.get());
    emotion.set_local_scale(1.0f);
    anchor(emotion, WorldToCanvasPosition(*CanvasScore, *eye, pos));
    glm::vec3 local = emotion.local_position();
    // Keeps the word within 180 units of the canvas centre line: an x of 260 becomes 180. The
    // number below is placed from this corrected position, so the two stay together.
    local.x = std::clamp(local.x, -180.0f, 180.0f);
    emotion.set_local_position(local);
    emotion.set_active(true);
    Object& number = Templates::instantiate(popupScore_plus, CanvasScore.get());
    set_child_text(number, std::to_string(value));
    number.set_local_position(emotion.local_position() + glm::vec3(0, 50, 0));
    number.set_local_scale(1.0f);
    if (VariableSystem::isSound && !limitsound) play_own_sound(emotion);
    Object::destroy(emotion, kCreatedSeconds);
    Object::destroy(number, kCreatedSeconds);
}

}  // namespace gb
