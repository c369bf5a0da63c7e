#pragma once
// The outside services of the game, chosen once at start-up by main. A service left unchosen is a "none" one that
// never fails: it answers on a later frame that there is nothing (no store, no fill, not signed in).

#include <memory>

#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/attribution.h"
#include "platform/services/consent.h"
#include "platform/services/deep_links.h"
#include "platform/services/in_app_review.h"
#include "platform/services/local_notifications.h"
#include "platform/services/share_sheet.h"
#include "platform/services/social_network.h"
#include "platform/services/store.h"

namespace gb {

struct ServiceSet {
    std::shared_ptr<Store> store;
    std::shared_ptr<Adverts> adverts;           // the mediation service
    std::shared_ptr<Adverts> fallback_adverts;  // the second network
    std::shared_ptr<Consent> consent;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<SocialNetwork> social_network;
    std::shared_ptr<AppleSignIn> apple_sign_in;
    std::shared_ptr<DeepLinks> deep_links;
    std::shared_ptr<ShareSheet> share_sheet;
    std::shared_ptr<InAppReview> in_app_review;
    std::shared_ptr<LocalNotifications> local_notifications;
};

class Services {
public:
    static void install(ServiceSet set);
    // Back to the none services.
    static void reset();

    static Store& store();
    static Adverts& adverts();
    static Adverts& fallback_adverts();
    static Consent& consent();
    static Analytics& analytics();
    static Attribution& attribution();
    static SocialNetwork& social_network();
    static AppleSignIn& apple_sign_in();
    static DeepLinks& deep_links();
    static ShareSheet& share_sheet();
    static InAppReview& in_app_review();
    static LocalNotifications& local_notifications();
};

}  // namespace gb
