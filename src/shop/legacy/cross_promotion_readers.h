#pragma once
// The two older readers of the cross-promotion list, which no scene places: CorvaleAD keeps one other game for a
// more-games button, CorvalePush shows one pushed game and pays a one-time bonus for opening it. Each fetches the
// list once, when it starts; links open only as the hub allows.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "shop/cross_promotion.h"

namespace gb {

class Image;
class Text;

class CorvaleAD : public Component {
public:
    static constexpr int kFurtherDraws = 20;

    std::string linkMoreGame, IdGame;
    std::vector<std::string> linkApp, linkIcon;
    Ref<Image> icon;  // the image of the component's second child

    // Reads the sale of this game, then the games, and chooses one; a non-integer value ends the pass there.
    void Read(const PromotionList& list);
    void onlcick();

protected:
    void start() override;
};

class CorvalePush : public Component {
public:
    static constexpr int kBonusGems = 350;
    static constexpr std::string_view kPushKey = "push";

    std::string linkPush, namePush, linkicon, IdGame;
    int status = 0;
    Ref<Image> icon;
    Ref<Text> Gamename;

    // Whether the pushed game is to be shown; the last entry wins.
    bool Read(const PromotionList& list);
    void download();

protected:
    void start() override;
};

}  // namespace gb
