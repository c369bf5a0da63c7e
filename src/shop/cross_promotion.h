#pragma once
// The list of the maker's other games, fetched from the maker's web host, and HX_Sale, which fills the hub's rotating
// more-games links and icons from it once a run. Its two older readers are in legacy/cross_promotion_readers.h.
//
// A reply that is empty, "Page not found" or no XML is no list; an entry that lacks one of its child elements is
// skipped. Links and icon addresses are opened and fetched only as the hub allows (http, https, the store's links).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace gb {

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
    // An address on the web host of the settings (the list's by default); a blank host is the local stand-in.
    static std::string Address(std::string_view path = kPath);
    // Fetches the list; done gets nothing without a list.
    static void Fetch(std::function<void(const PromotionList&)> done);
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

}  // namespace gb
