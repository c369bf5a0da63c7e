/*
 * Passes records on to the one client instance and supplies their time stamp.
 */
#include "net/records/cs_message.h"

#include <stdexcept>

#include "net/net_manager.h"
#include "platform/system/clock.h"

namespace gb::QXNetWork {

void CSMessage::Send(bool isImportant) const {
    (void)isImportant;
    NetManager::Instance().Send(*this);
}

void CSMessage::Send(const std::string& url, bool isRequiredHeader) const {
    NetManager::Instance().Send(url, isRequiredHeader, *this);
}

// No time zone offset is applied: at 01:00 local time on 1970-01-01 the result is 3,600,000 in
// every zone. Fractions of a millisecond are cut off.
int64_t CSMessage::LocalMilliseconds() {
    using namespace std::chrono;
    const LocalTime now = Clock::device_local_now();
    const LocalTime epoch{local_days{year{1970} / 1 / 1}};
    return static_cast<int64_t>(duration<double, std::milli>(now - epoch).count());
}

std::string CSUnnamedMessage::GetEvent() const {
    throw std::logic_error(std::string(ClassName()) + " has no event name");
}

}  // namespace gb::QXNetWork
