/*
 * Answers consent and review requests at once in substance but posts each callback to the main
 * thread, so no callback runs inside the call that asked for it.
 */
#include "sandbox/consent_standin.h"

#include <string>

#include "platform/base/log.h"
#include "platform/services/main_thread.h"

namespace gb::sandbox {

void TestConsent::update(std::function<void(const std::string&)> done) {
    if (done) MainThread::post([done] { done(std::string()); });
}

void TestConsent::show_form_if_required(std::function<void(const std::string&)> done) {
    log::info("consent (stand-in): no form is required");
    if (done) MainThread::post([done] { done(std::string()); });
}

void TestReview::request_flow(std::function<void(bool, const std::string&)> done) {
    m_flow = true;
    if (done) MainThread::post([done] { done(true, std::string()); });
}

void TestReview::launch_flow(std::function<void(const std::string&)> done) {
    // Remembered before the flag is cleared, because the posted answer needs it later. Each
    // request allows one launch; a second launch without a new request answers "no review flow"
    // and is not counted.
    const bool had_flow = m_flow;
    if (had_flow) {
        ++m_launched;
        log::info("review (stand-in): the review screen opened and closed");
    }
    m_flow = false;
    if (done) MainThread::post([done, had_flow] { done(had_flow ? std::string() : std::string("no review flow")); });
}

}  // namespace gb::sandbox
