#pragma once
// The small reward screen of the level scene: the one-time booster gift after the first win of a tutorial level,
// and the reward of a won island mini game. The gift is granted as the screen opens; 3.5 s later it hands over to
// the partner's thanks (after level 14), the level-complete transition, or back to the island.

#include <optional>
#include <vector>

#include "data/boost_type.h"
#include "platform/core/routine.h"
#include "ui/forms/form_base.h"

namespace gb {

class FormPreComplete;
class FormShowPartner;
class Object;
class Text;

class FormGiftTutorial : public FormBase {
public:
    static constexpr float kHandOverDelay = 3.5f;

    struct Gift {
        BoostType type;
        int amount;
    };
    // The gift of an index 0 to 3; none outside.
    static std::optional<Gift> GiftAt(int index);

    int IndexItems = 0;                      // which gift the next Open grants; set by the win sequence
    std::vector<Ref<Object>> lstImgBooster;  // one picture a gift, by index
    Ref<Text> txtCount;
    // The level's screens it hands over to (the level controller holds the same).
    Ref<FormShowPartner> formShowPartner;
    Ref<FormPreComplete> popupPreWinGame;

    void Open() override;
    void Close() override;
    virtual void OpenMiniGameYourIsland(int index, int count);

private:
    void _InitData(int index);
    void ShowPicture(int index);
    Routine IEHandOver();
    Routine IEBackToIsland();
};

}  // namespace gb
