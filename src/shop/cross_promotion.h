#pragma once
// The list of the maker's other games, fetched from the maker's web host, and its three readers: HX_Sale fills the
// hub's rotating more-games links and icons, CorvaleAD keeps one other game for a more-games button, CorvalePush
// shows one pushed game and pays a one-time bonus for opening it. Each reader fetches the list once a run.
//
// A reply that is empty, "Page not found" or no XML is no list; an entry that lacks one of its child elements is
// skipped. Links and icon addresses are opened and fetched only as the hub allows (http, https, the store's links).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

class Image;
class Text;

struct PromotionList {
    struct App {
        std::string link, icon;
    };
    struct Sale {
        std::optional<int> status, proportion;  // none: not a whole number
        std::string link;
    };
    struct Push {
        std::optional<int> status;
        std::string name, icon, link;
    };
    std::vector<App> apps;
    std::vector<Sale> sales;
    std::vector<Push> pushes;

    static constexpr std::string_view kPath = "/more_game/files/android.xml";
    static std::optional<PromotionList> Parse(std::string_view reply);
    // The list's address on the web host of the settings; a blank host is the local stand-in.
    static std::string Address();
};

class HX_Sale : public Component {
public:
    static inline Ref<HX_Sale> current;
    static constexpr float kDelay = 2;

    std::string IdGame;
    // Appends the list's other games to the hub's links and icons, index-aligned.
    static void FillHub(const PromotionList& list, std::string_view idGame);

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    Routine IEDownload();
};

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
