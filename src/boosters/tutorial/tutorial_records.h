#pragma once
// A level's tutorial script as read: the turns in order and where the running index starts and ends. A turn's
// table, hand and arrow are present exactly when its flag says so.

#include <optional>
#include <string>
#include <vector>

namespace gb::script {

struct TableTutorial {
    int idTable = 0;
    std::string text;  // the hint in the language active when the script was read
    bool isChangePos = false;
    float anchorPosX = 0, anchorPosY = 0;
    bool isChangeImg = false;
    int indexImgLoad = 0;
};

struct HandTutorial {
    int indexAnim = 0;
};

struct ArrowTutorial {
    int indexShow = 0;
};

struct TurnTutorial {
    bool isRaycast = false;
    bool isHaveMask = false;
    bool isBlockShoot = false;
    int indexMask = 0;
    bool isHaveTable = false;
    bool isHaveHand = false;
    bool isHaveArrow = false;
    std::optional<HandTutorial> handTut;
    std::optional<TableTutorial> tableTut;
    std::optional<ArrowTutorial> arrowTut;
};

struct Tutorial {
    int Index = 0;          // the running turn index
    int IndexComplete = 0;  // the running index at which the tutorial ends
    std::vector<TurnTutorial> lstTurn;
};

}  // namespace gb::script
