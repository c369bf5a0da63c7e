/*
 * Holds one ServiceSet for the whole program and hands out references into it. The set starts as
 * the none services, and install() and reset() refill every slot, so the accessors can dereference
 * without a null check.
 */
#include "platform/services/services.h"

#include "platform/services/main_thread.h"
#include "platform/services/none_services.h"

namespace gb {

namespace {
ServiceSet& current() {
    // Built on first use, so an accessor called before install() still finds a service.
    static ServiceSet set = none_services();
    return set;
}

template <class T>
void take(std::shared_ptr<T>& slot, std::shared_ptr<T> chosen, std::shared_ptr<T> fallback) {
    slot = chosen ? std::move(chosen) : std::move(fallback);
}
}  // namespace

void Services::install(ServiceSet set) {
    // Posting from another thread does not attach the queue to the loop, so it is done here,
    // before a service can answer that way.
    MainThread::attach_to_loop();
    // A slot left null in the new set falls back to a none service, not to what an earlier
    // install() put there.
    ServiceSet none = none_services();
    ServiceSet& s = current();
    take(s.store, std::move(set.store), std::move(none.store));
    take(s.adverts, std::move(set.adverts), std::move(none.adverts));
    take(s.fallback_adverts, std::move(set.fallback_adverts), std::move(none.fallback_adverts));
    take(s.consent, std::move(set.consent), std::move(none.consent));
    take(s.analytics, std::move(set.analytics), std::move(none.analytics));
    take(s.attribution, std::move(set.attribution), std::move(none.attribution));
    take(s.social_network, std::move(set.social_network), std::move(none.social_network));
    take(s.apple_sign_in, std::move(set.apple_sign_in), std::move(none.apple_sign_in));
    take(s.deep_links, std::move(set.deep_links), std::move(none.deep_links));
    take(s.share_sheet, std::move(set.share_sheet), std::move(none.share_sheet));
    take(s.in_app_review, std::move(set.in_app_review), std::move(none.in_app_review));
    take(s.local_notifications, std::move(set.local_notifications), std::move(none.local_notifications));
}

void Services::reset() {
    MainThread::attach_to_loop();
    // Answers already posted stay queued and still run after the switch.
    current() = none_services();
}

Store& Services::store() {
    // The reference lasts as long as something owns the service; install() and reset() drop the
    // set's share, so fetch it again afterwards.
    return *current().store;
}
Adverts& Services::adverts() {
    return *current().adverts;
}
Adverts& Services::fallback_adverts() {
    return *current().fallback_adverts;
}
Consent& Services::consent() {
    return *current().consent;
}
Analytics& Services::analytics() {
    return *current().analytics;
}
Attribution& Services::attribution() {
    return *current().attribution;
}
SocialNetwork& Services::social_network() {
    return *current().social_network;
}
AppleSignIn& Services::apple_sign_in() {
    return *current().apple_sign_in;
}
DeepLinks& Services::deep_links() {
    return *current().deep_links;
}
ShareSheet& Services::share_sheet() {
    return *current().share_sheet;
}
InAppReview& Services::in_app_review() {
    return *current().in_app_review;
}
LocalNotifications& Services::local_notifications() {
    return *current().local_notifications;
}

}  // namespace gb
