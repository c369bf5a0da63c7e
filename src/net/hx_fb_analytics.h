#pragma once
// The first scene's client of the referral and deep-link services, kept for the whole run. It tells whether the
// analytics service has passed its start-up check (events are sent only while isActive holds); registers the install
// with the referral service, with the player whose link opened the app when one did; obtains the player's referral
// id, builds the share link and shares it; and loads the players who came through that link. Nothing is saved.
//
// The referral service is its own host (setting "referral.host"; blank: the local stand-in), paths under
// "/api/referral/", every request with the access-key header.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/services/analytics.h"
#include "platform/services/deep_links.h"

namespace gb {

// A player who installed through this player's link; created is Unix milliseconds as text.
struct SharedUser {
    std::string playerId, playerName, referralId, senderId, senderLink, created;
};

class HX_FB_Analytics : public Component {
public:
    static constexpr const char* kInvalidDomain = "THIS_IS_AN_INVALID_DOMAIN";
    static constexpr const char* kReferralKey = "referralID=";
    static constexpr float kStepDelay = 0.2f;
    static constexpr float kShareDelay = 0.3f;

    static inline Ref<HX_FB_Analytics> Instance;

    bool isActive = false;  // goes true once, when the check reports the dependencies available
    DependencyStatus dependencyStatus = DependencyStatus::Other;
    std::string playerId;  // the device's unique identifier
    // Link settings ("deep_links.*"); the prefix keeps its invalid default until one is set.
    std::string kDomainUriPrefix = kInvalidDomain;
    std::string kAndroidFallbackUrl, kiOSFallbackUrl, appStoreID;
    std::vector<SharedUser> lstSharedUser;
    std::string referralId, longLink, shortLink, senderID, senderLink;
    std::string urlCreateRef, urlGetInfor, urlGetRefChild;
    bool isCreated = false;  // a referral link has opened the app in this run

    // Each map start, until a link has arrived.
    virtual void CreateUserNotDynamicLink();
    // The share button: adds the short link to text and opens the share sheet, once a short link exists.
    virtual void DynamicLinkShare(const std::string& text);
    virtual bool CreateLongLink();
    // Starts a shortening and tells whether a short link from an earlier one exists; the new one arrives later.
    virtual bool CreateShortLink();

    void GetReferralIDToServer();
    void GetListShared();
    LinkComponents CreateDynamicLinkComponents() const;
    void GetSenderID(const std::string& link);
    void GetSenderLink(const std::string& link);
    void OnLinkReceived(const std::string& link);
    // The replies, as the service gives them.
    void OnReferralId(const std::string& reply);
    void OnSharedUsers(const std::string& reply);
    // "DomainLink?referralID=<id>".
    static std::string ShareLinkOf(const std::string& id);

protected:
    void awake() override;
    void start() override;
    void on_destroy() override;

private:
    void OnDependencies(DependencyStatus status);
    // Asks the deep-link service to shorten the link, unless the domain prefix is still the invalid default.
    void CreateAndDisplayShortLinkAsync();
    Routine IERegister(std::string link);
    Routine IEShare(std::string text);
};

}  // namespace gb
