#pragma once
// A level's tutorial: reads the level's script when the level scene starts and shows its turns one step at a time
// over the level (a mask, a text table with a picture, a hand, an arrow), blocking shooting as each turn says. It
// never moves on by itself: the level's logic calls ShowTutorial at fixed moments, and a tap on the overlay does.
// One per level scene; nothing is saved, so a replayed level runs its tutorial again. The view builds the objects
// it shows and fills the lists below; an index a script names outside them ends the tutorial after a log line.

#include <string>
#include <vector>

#include "boosters/tutorial/tutorial_records.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;
class Text;
class UIController;

class TutorialManager : public Component {
public:
    static constexpr float kDefaultTimeToShow = 0.4f;  // seconds before a step shows its turn
    static constexpr int kFirstDownloadedPicturesLevel = 14;
    static constexpr float kLevel10Wait = 18;  // seconds after the second combine before the level-10 step

    bool isHaveTutorial = false;            // the level's tutorial runs; cleared when it ends
    bool isBlockShoot = false;              // the shot input and the cannon's aim ignore touches
    std::vector<Ref<UIController>> tables;  // the text tables; 0 and 1 at least
    std::vector<Ref<Text>> lstTxtInfors;    // each table's text field, by table index
    std::vector<Ref<Object>> lstHand;
    Ref<Image> imgInfor;      // the picture shown in a table
    Ref<Object> ObjTutorial;  // the overlay; its image catches touches when the turn asks for it
    std::vector<Ref<Object>> masks;
    float timeToShow = kDefaultTimeToShow;
    int countCombined = 0;  // partner items combined on level 10
    script::Tutorial tutorial;
    bool isHaveTable = false;  // table 0 is showing: the swap is refused meanwhile
    Ref<Object> objSpriteTutorialNotLoad;
    std::vector<SpriteRef> lstSprInfor;  // the pictures a table can show; downloads are appended from level 14
    std::vector<Ref<Object>> lstArrow;
    // The arrows of the combine tutorials of levels 17 and 20: the partner items hide them one by one; the scene
    // decides which show first.
    std::vector<Ref<Object>> lstArrow17, lstArrow17Left, lstArrow17Right;
    std::vector<Ref<Object>> lstArrow20, lstArrow20Left, lstArrow20Right;
    std::vector<int> lstLevelNewBallTutorial;  // the later levels that bring in a new bubble kind
    int countCombineLevel17 = 0, countCombineLevel20 = 0;
    float timeRunCheckLv10 = 0;
    bool isCheckLevel10 = false;
    std::string file;  // the resource the script came from
    std::string data;  // the script's text
    bool isLvTut = false;

    TutorialManager();

    int CountCombineLevel17() const { return countCombineLevel17; }
    void set_CountCombineLevel17(int v) { countCombineLevel17 = v; }
    int CountCombineLevel20() const { return countCombineLevel20; }
    void set_CountCombineLevel20(int v) { countCombineLevel20 = v; }
    bool IsHaveTutorial() const { return isHaveTutorial; }
    void set_IsHaveTutorial(bool v) { isHaveTutorial = v; }
    bool IsBlockShoot() const { return isBlockShoot; }
    void set_IsBlockShoot(bool v) { isBlockShoot = v; }
    float TimeToShow() const { return timeToShow; }
    void set_TimeToShow(float v) { timeToShow = v; }
    int CountCombined() const { return countCombined; }
    void set_CountCombined(int v) { countCombined = v; }
    bool IsHaveTable() const { return isHaveTable; }
    void set_IsHaveTable(bool v) { isHaveTable = v; }

    // Whether a level runs a tutorial: 1 to 22 but 19, and the later levels of the list.
    bool LevelHasTutorial(int level) const;
    // Decides whether the level has a tutorial and reads its script; an island mini game has none.
    void CreateTutorialData();
    // Reads "Tutorial/" + fileName; false after a log line when it is missing or faulty.
    bool CreateFile(const std::string& fileName);
    // Shows the next turn after timeToShow, or ends the tutorial; nothing while none runs.
    void ShowTutorial();
    Routine IEStartShowTutorial(float time);
    // Hides every shown mask, hand and arrow of lstArrow.
    void CheckTurnOffObject();
    // A tap on the overlay: the next step, unless table 0 is still moving or a step is already waiting.
    void OnClicked();
    void SetArrow17Active(int id, bool state) { SetListActive(lstArrow17, id, state); }
    void SetArrow17LeftActive(int id, bool state) { SetListActive(lstArrow17Left, id, state); }
    void SetArrow17RightActive(int id, bool state) { SetListActive(lstArrow17Right, id, state); }
    void SetArrow20Active(int id, bool state) { SetListActive(lstArrow20, id, state); }
    void SetArrow20LeftActive(int id, bool state) { SetListActive(lstArrow20Left, id, state); }
    void SetArrow20RightActive(int id, bool state) { SetListActive(lstArrow20Right, id, state); }

    // Steps started and not yet past their wait.
    int StepsWaiting() const { return m_waiting; }

protected:
    void start() override;
    void update() override;

private:
    static void SetListActive(std::vector<Ref<Object>>& list, int id, bool state);
    void PrepareLongScreen();
    void UpdatePictures();
    // Shows the turn; false after a log line when it names something the scene lacks.
    bool ShowTurn(const script::TurnTutorial& turn);
    void ShowTable(const script::TableTutorial& table);
    void EndTutorial();
    void HideTables();
    void ShowNotLoaded();

    int m_waiting = 0;
};

}  // namespace gb
