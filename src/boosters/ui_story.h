#pragma once
// The first-launch story on the map: the boss rises over the darkened map, attacks and grins, the map's own small
// boss hops over the first world's buttons as they pop in, Jack walks in, his speech bar types three lines, he
// walks off and level 1 loads at once (no pre-level popup, no life spent). The map starts it with Show and calls
// StartMoveJack when the small boss has reached its lair. Times are seconds; the cover's opacity runs 0 to 1.

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class AnimationJackTutorial;
class AudioSource;
class BossMoveOnMap;
class BossTutorialAnimation;
class CircleFade;
class PopupConversationJack;

class UIStory : public Component {
public:
    static constexpr float kCoverAlpha = 0.8f;
    static constexpr float kJackExitSeconds = 0.5f;
    static constexpr float kLevelLoadDelay = 1;
    static constexpr float kTallBossY = -363;  // on the tall screens, whose ratio texts are in kTallRatios
    static constexpr float kBossY = -220;

    // The story on the map, unless a living one holds it already.
    static inline Ref<UIStory> instance;

    Ref<BossTutorialAnimation> bossAnimation;
    Ref<AnimationJackTutorial> animationJack;
    Ref<PopupConversationJack> popupConversationJack;
    Ref<BossMoveOnMap> animBossMove;  // the map's small boss of the story's reveal
    const char* jumpClip = nullptr;
    const char* AttackClip = nullptr;
    const char* SmileClip = nullptr;
    const char* JackMoveClip = nullptr;
    Ref<CircleFade> BG;
    Ref<AudioSource> myAudioSource;

    virtual void Show();
    virtual void SetBossStart();
    virtual void SetBossAttack();
    virtual void SetBossEndAttack();
    virtual void GoJackClick();

    void DoFade(bool state);
    void BGFade(bool in, float alpha);
    void SetPositionBoss();
    // The boss's local height for a screen-ratio text.
    static float BossHeight(std::string_view screenRatio);
    void StartMove();
    void StartMoveJack();
    void OnPopupConversationJack();
    void DoneOffConversationJack();
    void PlayAudio(const char* clip);

protected:
    void awake() override;
    void on_destroy() override;

private:
    Routine IEBGFade(bool in, float alpha);
    Routine IEJackExit();

    RoutineHandle m_fade;
};

}  // namespace gb
