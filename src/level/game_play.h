#pragma once
// The running level: its state machine and the side effects of entering each state, the start of a level (ready-go
// banner, start boosters), pause, the out-of-moves warning, the level timer, scene loads, and the win and lose
// sequences (win_sequence.cpp, lose_sequence.cpp). One per level scene, reached through GamePlay::Instance; every
// scene reference may be absent and is then skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "data/boost_type.h"
#include "platform/base/ordered_map.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace gb {

class bottombar;
class TutorialManager;
class PreGameOver;
class FormPopupWin;
class FormGiftTutorial;
class FormShowPartner;
class UIPVPReward;
class FormRate;
class UIPush;
class FormPackSpecial;
class UIPack;
class UIBoosterShop;
class UIBoosterInformation;
class FormPopupNoCoin;
class FormShop;
class UIPVPNotify;
class UIRivalGamePlay;
class DrawLine;
class FormPopupPlay;
class UIWatchVideoGiftBox;
class UIYourIslandInGame;
class FormBase;
class Result_Pop;
class SkeletonGraphic;
class GodSea;
class ParnerBase;
class BoostShop;
class UIShareLink;
// The screens that end a level.
class FormPreGameOver;
class FormPreComplete;

// The level state. Highscore, WaitNextShoot and PreOver are never entered.
enum class GameState {
    Playing = 0,
    Highscore = 1,
    GameOver = 2,
    WaitNextShoot = 3,
    Pause = 4,
    Win = 5,
    WaitForItem = 6,
    WaitAfterClose = 7,
    BlockedGame = 8,
    Tutorial = 9,
    PreTutorial = 10,
    PreOver = 11,
};
// The member's name ("WaitForItem").
std::string_view GameStateName(GameState state);

class GamePlay : public Component {
public:
    static inline Ref<GamePlay> Instance;
    static constexpr float kWaitAfterClose = 1.0f;  // seconds before a closed popup hands play back

    // Scene references.
    Ref<bottombar> bottombarScr;  // the booster bar; may be absent
    Ref<TutorialManager> tutorialManager;
    Ref<PreGameOver> formPreGameOver;  // the extra-moves offer
    Ref<FormPopupWin> formWin;
    Ref<FormGiftTutorial> formGiftTutorial;
    Ref<FormShowPartner> formShowPartner;
    Ref<gb::UIPVPReward> UIPVPReward;  // the duel reward screen
    Ref<FormRate> formRate;
    Ref<UIPush> formPush;
    Ref<FormPackSpecial> formPackSpecial;
    Ref<UIPack> uiPack;
    // The booster panels over the pre-level popup, and the not-enough-coins popup the booster panel opens.
    Ref<UIBoosterShop> formUIBoosterShop;
    Ref<UIBoosterInformation> formUIBoosterInformation;
    Ref<FormPopupNoCoin> formNoCoin;
    Ref<UIShareLink> uiShareLink;  // the recruit-friends popup that the no-coin popup's free chests open
    // The coin shop the hub grants through.
    Ref<FormShop> formShop;
    Ref<FormPopupPlay> formPopupPlay;  // the pre-level popup shown over the level
    Ref<UIWatchVideoGiftBox> uiWatchVideoGiftBox;
    Ref<UIYourIslandInGame> uiYourIsland;      // the island panel of a mini game; may be absent
    Ref<gb::UIPVPNotify> UIPVPNotify;          // the duel notice; the level-start offer reads whether it is open
    Ref<gb::UIRivalGamePlay> UIRivalGamePlay;  // the duel's rival panel; may be absent
    std::vector<Ref<DrawLine>> drawLines;
    Ref<Object> objLoadingIAP, objWhirlPool, transTargetPos, transBabyGr, effShowTextPlusMoves;
    glm::vec3 posDropFinal{0};  // where the freed figures gather
    Ref<FormBase> formPause;
    Ref<Result_Pop> popupResultPop;  // the level's own reward popup
    Ref<Object> popUpReadyGo, preOutOfMoves, Tenball, objLoading, objBoxball, animbottomBar, pnHack, popupMoreBall;
    Ref<SkeletonGraphic> skeletonGraphic;  // the out-of-moves warning's animation
    // The heroes who act on the board.
    Ref<gb::GodSea> GodSea;  // Poseidon, summoned by the dragon bubble; may be absent

    // Partner items: the partner heroes who act on their own levels, and the shop an empty item leads to.
    Ref<ParnerBase> alfield, greenCurly, blueMermaid, goldenArthur;  // Alfield, CurlyAlga, Mermaid, GoldenArthur
    Ref<BoostShop> formBoosterShop;

    // The screens that end a level: the boss transition before the game-over screen, and the level-complete
    // transition after a partner's thanks.
    Ref<FormPreGameOver> popUpPreGameOver;
    Ref<FormPreComplete> popupPreWinGame;

    // State.
    bool isUsingItem = false;
    bool isSuper = false;
    bool isShooted = false;  // set at each launch
    bool isUsingThreeBall = false, isUsingMoreWay = false, isUsingLockDevil = false, isUsingLockDead = false,
         isUsingLockSubHolo = false;
    bool isShowBabytext = false;
    float timeNextShowText = 0;
    bool isDuration = true;
    float timeDuration = 0;  // seconds of play, sent with the level's result
    bool isWinNewLevel = false;
    bool outofmove = false;  // the out-of-moves warning has shown; the cannon character looks worried
    BoostType BoosterFree = BoostType::BlueBallBoost;
    int idFloor = 0;  // 0 the scene's own background and floor, k the k-th downloaded one
    bool isMiniGameYourIsland = false;
    GameState gameStatus = GameState::Playing;
    bool winStarted = false;

    GameState GameStatus() const { return gameStatus; }
    // The state machine: see the table in game_play.cpp.
    void set_GameStatus(GameState state);
    bool IsMiniGameYourIsland() const { return isMiniGameYourIsland; }
    // The level's tutorial forbids shooting now.
    bool ShootBlocked() const;
    int IdFloor() const { return idFloor; }

    // The start of a level.
    void ShowReadyGo();
    void ShowBtnUI();
    void OnCheckUsingBoosterNormal();
    void OnCheckUsingBoosterFree();
    void CheckUsingItemInMap();
    void ShowPreOutofmove();
    // In a duel level, the rival panel's warning when the moves run low.
    virtual void CheckPVPNumberBall();
    void ChangeBoost();
    void OnClickPause();
    void LoadScene(std::string_view name);
    // The one-booster purchase panel and the booster-information panel of the pre-level popup shown over the level
    // (shop/booster_panels_in_level.cpp).
    virtual void ActiveUIBoosterShop(bool state, BoostType type, int coinBuy);
    virtual void ActiveUIBoosterInformation(bool state, const OrderedMap<BoostType, bool>& boosters);
    // The cover shown while an app-open advert is up.
    void SetIAPLoadingActive(bool state);
    // Picks the background among the scene's own and the downloaded ones; level 1 keeps the scene's.
    void RandomBackground();
    void LoadData() { RandomBackground(); }
    // Developer actions.
    void wintest();
    void losttest();
    void OnTestPush();

    // The win and lose sequences.
    Routine WinAction();
    Routine MiniGameWinAction();
    Routine LoseAction();
    // The one-time gift or partner screen, the duel reward, or the screen that follows a won level.
    void ShowScreenAfterWin();
    void ShowPopupComplete();
    void ShowUIPackStates(bool isActive);
    void PlaySoundWin();
    virtual void PlaySoundWinLevel();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;

private:
    Routine IEWaitAfterClose();
    Routine IETutorialStep();
    Routine IEHidePreOutOfMoves();
    Routine IESoundWin();
    Routine IELoad(std::string name);
    // Sends the bubbles of the two front slots up as bonus bubbles.
    void ReleaseSlot(Object* slot);
    // What a won level records, taken as its screen opens: the player may leave the scene, or the game, before the
    // record is due, and the level's objects go with the scene.
    struct WinResult {
        int stars = 0;
        int score = 0;
        bool daily = false;  // a daily challenge, played under another level's number
    };
    std::optional<WinResult> pendingWin;
    // Records the pending win, once; nothing when none is pending.
    void RecordPendingWin();
    void RecordWin(const WinResult& result);
    // The rating request when due; true when it is considered at all (the player has not rated yet).
    bool ConsiderRating(bool& opened);
    void CrossPromotion(bool ratingConsidered);
    void OpenWin();
};

// One of a start booster's stock: the saved count minus 1, clamped to 0..1000, then the inventory reloads.
void SpendStartBooster(BoostType type);

}  // namespace gb
