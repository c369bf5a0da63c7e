#pragma once
// A row of reward icons with "+N" under each, for a list of video gifts; no scene shows it.

#include <vector>

#include "daily/daily_tables.h"
#include "platform/core/component.h"

namespace gb {

class Image;
class Text;
class TweenSet;

class GiftVideo : public Component {
public:
    Ref<Object> row;
    Ref<TweenSet> motion;                        // "Open"
    std::vector<std::vector<Ref<Image>>> icons;  // by position, each kind's pictures; every kind uses the first
    std::vector<Ref<Text>> texts;

    void Init(const std::vector<RewardItem>& list, bool isActive);
};

}  // namespace gb
