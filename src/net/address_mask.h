#pragma once
// What of an exchange may go to the log: an address with the value of its "apikey" hidden, and a reply cut to a
// readable length.

#include <string>
#include <string_view>

namespace gb {

// "https://host:8443/?apikey=abc&x=1" gives "https://host:8443/?apikey=***&x=1"; other addresses stand.
std::string MaskApiKey(std::string_view url);
// The text, or its start and a note of the length left out.
std::string ShortenForLog(std::string_view text);

}  // namespace gb
