#pragma once
// The older global state, kept beside the player state from an earlier generation of the game: a gem balance, its
// own lives and life cap, character and skin ids and the older per-level scores, each mirrored to its own saved
// key at every change. One live instance (current), kept across scenes; a second one destroys itself.
//
// Its start step waits for the player state to be loaded (VariableSystem::Start), so that on a fresh install the
// player state's first-launch grant is the one given and this one finds the marker "Lauched" already set. Its sound
// switch is the player's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

struct SceneLoad;

class game_controller : public Component {
public:
    static constexpr int kStartCapOfLife = 5;
    static constexpr int kCapOfLife = 10;

    static inline Ref<game_controller> current;

    // The kept object with the live instance, made when there is none.
    static game_controller& GetOrCreate();

    int CapOfLife = kStartCapOfLife;  // raised by the start step
    bool UnLimitTime = false;         // while set, lives are not spent
    int maxlevel = 0;                 // how many levels the score and star sums cover
    bool music = false;               // the saved "Music" is 0
    bool isGiftDailyInMenu = false;
    int levelShowRateCoins = 0;  // drawn at the start step between the remote settings' bounds
    std::shared_ptr<SceneLoad> async;

    // Set in scenes or by other features; nothing here reads them.
    bool firtstart = true, startGame = false, win = false, KeepPop = false, PushState = true;
    int sale = 0, proportion = 0, numbFail = 0, GuestGems = 0;
    std::vector<int> price, salePrice;

    // The player's sound switch, VariableSystem::isSound, as it is now.
    bool sound() const;

    // Saved at once under "UserId", "CharId", "skinId", "Gems", "Lifes" and "OpenLevel".
    int UserId() const { return m_userId; }
    void UserId(int value);
    int CharId() const { return m_charId; }
    void CharId(int value);
    int SkinId() const { return m_skinId; }
    void SkinId(int value);
    int Gems() const { return m_gems; }
    void Gems(int value);
    int Lifes() const { return m_lifes; }
    void Lifes(int value);
    int current_level() const { return m_currentLevel; }
    void current_level(int value);

    void AddGems(int count);
    // No lower bound.
    void SpendGems(int count);
    // Capped at CapOfLife.
    void AddLife(int count);
    // Only with lives left and no unlimited time.
    void SpendLife(int count);
    int GetLife();
    void RestoreLifes();

    // How many levels below maxlevel have a saved score; a gate is ten of them.
    int get_level_active() const;
    int count_level() const;
    int get_gate_active() const;
    // Sums over the levels below maxlevel; missing keys count 0.
    int HighScore() const;
    int HighStar() const;

    void soundcheck();
    void turnoffSound();
    void turnonSound();
    // "game" spends a life first; a load already under way is not started again.
    void LoadScene(std::string_view name);
    void OpenURL();
    void LogEventString(std::string_view text);
    void LogEventInt(std::string_view name, int level);

protected:
    void awake() override;
    void start() override;

private:
    void load_saved();
    void FirstLaunch();
    void StartStep();
    Routine IEStartAfterPlayerState();

    int m_userId = 0, m_charId = 2, m_skinId = 0, m_gems = 0, m_lifes = 0, m_currentLevel = 0;
};

// The older saved keys of one level: "Score7" and "Level.007.StarsCount" for index 7.
std::string LegacyScoreKey(int index);
std::string LegacyStarsKey(int index);

}  // namespace gb
