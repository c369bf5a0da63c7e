#pragma once
// The board of the joined race: 20 places, the player's own panel, the countdown and the target level, a play
// button while the race runs and a reward button once it has ended. The board re-ranks the simulated field each
// time it opens after the player has moved on, and pays the final place's reward once. Its motion is the tween
// set's "On" and "Off"; the end of "Off" calls Close.

#include <string>
#include <vector>

#include "data/design/race_tournament.h"
#include "data/rank.h"
#include "platform/render/sprite.h"
#include "ui/display/grid_view.h"
#include "ui/forms/form_base.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class CountDownTimes;
class Image;
class Text;
class TopRaceTournament;
class TweenSet;

class UIRaceTournament : public FormBase {
public:
    static constexpr float kReadDelay = 0.5f;  // the countdown has read its saved end by then

    float friendSpawnRate = 0.1f;
    float delayFriendSpawn = 0.2f;
    std::string friendBase;  // the row's template
    std::vector<SpriteRef> avatarsBots;
    SpriteRef sprAvatarUserDefault;
    std::vector<SpriteRef> sprBGAvatarsUser, sprBGTopsUser;  // place 1, 2, 3 and any other
    GridView gridView;
    Ref<Object> content;  // the rows' parent
    Ref<Text> txtLevelTarget, txtRank, txtRankNotify, txtRankPlage;
    std::vector<Ref<Image>> BGAvatarUser;
    Ref<Image> BGRank, avatarUser;
    Ref<Object> btnReward, btnPlay;
    Ref<TweenSet> popup;
    Ref<CountDownTimes> countDown;

    std::vector<RankRaceTournamentBase> lstRankRaceTournamentBase;
    std::vector<Ref<TopRaceTournament>> lstRaceTournamentSpawned;
    std::vector<Rank> currentRanks;
    int raceTournamentID = 0;
    RaceTournament raceTournament;
    int targetLevel = 0;
    bool firstRaceTournament = false;
    int currentRankUser = 0;
    int levelUser = 0;
    bool isLoading = false;
    float initTimeCountDown = 0;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    void Open() override;
    void Close() override;
    virtual void Init(int timeRaceTournament, int targetLevel);
    virtual void _DoneCountDown();
    virtual void _CloseClick();
    virtual void _PlayClick();
    virtual void _GetRewardClick();

    int GetRankUser(int level) const;
    void SetDone();
    void UpdateRank();
    // A new board with the player drawn in from 4th down; a reshuffle for the player's progress.
    void InitFirstRankRaceTournament();
    void InitRankRaceTournamentBase();
    void SetUserAvatar();
    void GetReward();

private:
    bool buttons_live() const { return !isLoading && !m_waiting && isOpened; }
    void leave();
    const RankRaceTournamentBase& rank_base() const;
    bool saved_board_usable() const;
    void release_rows();
    Routine IEShowAfterRead();
    Routine IESpawnRows();

    bool m_waiting = false;  // between Init and the first read of the countdown
};

}  // namespace gb
