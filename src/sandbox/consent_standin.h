#pragma once
// The stand-ins of the consent service and of the store's in-app review. Consent needs no form here and allows
// adverts; the review offers one flow a run, which writes to the log when launched. Answers come on a later frame.

#include <memory>

#include "platform/services/consent.h"
#include "platform/services/in_app_review.h"

namespace gb::sandbox {

class TestConsent final : public Consent {
public:
    void update(std::function<void(const std::string&)> done) override;
    void show_form_if_required(std::function<void(const std::string&)> done) override;
    bool can_request_ads() const override { return true; }
};

class TestReview final : public InAppReview {
public:
    void request_flow(std::function<void(bool, const std::string&)> done) override;
    void launch_flow(std::function<void(const std::string&)> done) override;
    int launched() const { return m_launched; }

private:
    bool m_flow = false;
    int m_launched = 0;
};

}  // namespace gb::sandbox
