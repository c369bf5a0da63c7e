// Members that nothing in the game starts: the install-day read, feedback and Base64.

#include "net/torvo/records.h"
#include "net/torvo/wire.h"
#include "platform/base/log.h"

namespace gb {

Routine Torvo::GetDayInstalled(const std::string& fbId, const WebCallback& success, const WebCallback& error) {
    (void)success, (void)error;  // the reply is only logged
    // The empty callback sends PlainRead down its logging branch.
    return torvo::PlainRead(urlGetDayInstalled() + "?FbId=" + torvo::EscapeQueryValue(fbId), {});
}

Routine Torvo::SendFeedBack(const std::string& deviceId, int rate, const std::string& feedback, TextCallback callback) {
    // A rate of 0 counts as not given, like an empty text: nothing is sent and the callback does
    // not run.
    if (deviceId.empty() || feedback.empty() || rate == 0) return torvo::Nothing();
    const std::string body =
        torvo::ToJson(torvo::SendFeedBack{.DeviceID = deviceId, .Rate = rate, .Feedback = feedback});
    log::info("Feedback data: {}", body);
    return torvo::PutWrite(urlSendFeedback(), body,
                           {.encoding = torvo::Encoding::Ascii,
                            .error_status_fails = true,
                            .order = torvo::WriteRules::Order::LogThenCallback,
                            .callback = std::move(callback)});
}

// Three bytes make 24 bits, cut into four 6-bit indexes into the alphabet; missing bytes count as
// zero bits and are marked with '='. "Man" gives "TWFu", "Ma" gives "TWE=", "M" gives "TQ==", and
// empty text stays empty.
std::string Torvo::Base64Encode(std::string_view text) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < text.size(); i += 3) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be
        // sign-extended and set bits that belong to its neighbours.
        uint32_t bits = static_cast<uint8_t>(text[i]) << 16;
        if (i + 1 < text.size()) bits |= static_cast<uint8_t>(text[i + 1]) << 8;
        if (i + 2 < text.size()) bits |= static_cast<uint8_t>(text[i + 2]);
        out += kAlphabet[(bits >> 18) & 63];
        out += kAlphabet[(bits >> 12) & 63];
        out += i + 1 < text.size() ? kAlphabet[(bits >> 6) & 63] : '=';
        out += i + 2 < text.size() ? kAlphabet[bits & 63] : '=';
    }
    return out;
}

}  // namespace gb
