#pragma once
// The monetization hub, present in every scene: analytics events and the player type.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"

namespace gb {

class Image;

class HX_Interface : public Component {
public:
    // TODO: shop fills this in.
    static inline Ref<HX_Interface> Current;

    // An event without parameters for the analytics service.
    // TODO: shop fills this in (the social network's app-event log too).
    void LogEvtString(std::string_view str) { Services::analytics().log_event(std::string(str)); }

    // The analytics service's level-up event.
    // TODO: shop fills this in.
    void LogEvtLevel(int level) { Services::analytics().log_event("level_up_" + std::to_string(level)); }

    // The player type saved under "IsTypeUser" (1 when missing); a write stores 1 whatever it is given.
    // TODO: shop fills this in.
    static int IsTypeUser() { return Prefs::get_int("IsTypeUser", 1); }
    static void IsTypeUser(int) { Prefs::set_int("IsTypeUser", 1); }

    // Buys a purchase item through the store and grants it through the screen that sold it.
    // TODO: shop fills this in.
    void PurchaseItem(int itemId) { (void)itemId; }
    // Asks for a rewarded video; when it pays out, the screen that owns reward `id` grants it. An advert that is
    // not ready or not watched to the end calls nobody back.
    // TODO: shop fills this in.
    void ShowVideoAd(int id) { (void)id; }
    // An interstitial advert under the pacing rule; only the end-of-level screens ask.
    // TODO: shop fills this in.
    void ShowInterstitialAd() {}
    // Opens the maker's other games.
    // TODO: shop fills this in.
    void clickMoreGame() {}
    // Counts the session, once an app run.
    // TODO: shop fills this in.
    static void LogSessionStart() {}
    // The promoted game of the remote configuration: its name and its icon's address.
    // TODO: filled in by its owner.
    std::string nameGame, linkIconPush;
    // The store's in-app review, or its product page without one.
    // TODO: filled in by its owner.
    void RateInApp() {}
    // Fetches the promoted game's icon onto the image.
    // TODO: filled in by its owner.
    void CreateIconPush(Ref<Image> image) { (void)image; }
    // Marks the promoted game as opened from here and opens its store page.
    // TODO: filled in by its owner.
    void OnDownloadedGame() {}
    // The update prompt's lines, from the remote texts.
    // TODO: shop fills this in.
    static inline std::string arrtxtUpdate[3] = {"Improve performance", "Improve graphics", "Fix bugs"};
    // True when the promoted game was opened from this game already, or none is configured.
    // TODO: shop fills this in.
    static bool CheckDownloadedGame() { return true; }
};

}  // namespace gb
