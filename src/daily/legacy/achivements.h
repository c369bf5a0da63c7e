#pragma once
// A row of the older achievement list, which no current screen shows: a saved counter against a target that grows
// with each claimed level.

#include "platform/core/component.h"
#include "ui/rewards/item_reward_result.h"

namespace gb {

class Image;
class Result_Pop;
class Text;

class achivements : public Component {
public:
    int achi_Id = 1;  // 1-5
    float max_item = 1, cur_item = 0, fill = 0;
    int maxTimesQuest = 1;
    Ref<Text> max_item_text, fill_text;
    Ref<Image> prog_img;
    Ref<Object> Bgon;  // the claim face
    Ref<Result_Pop> resultPop;
    RewardLines lstItemRewardResult = std::make_shared<std::vector<ItemRewardResult>>();

    // Redraws the row; whether its goal is reached.
    virtual bool Init();
    void clickOn();
    void Getgift();

protected:
    void start() override;

private:
    void draw();
};

}  // namespace gb
