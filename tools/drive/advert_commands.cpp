#include "drive/advert_commands.h"

#include <array>
#include <utility>

#include "sandbox/adverts_standin.h"

namespace gb::drive {

namespace {
constexpr std::array<std::pair<const char*, sandbox::AdvertFill>, 3> kFills = {{
    {"all", sandbox::AdvertFill::All},
    {"rewarded", sandbox::AdvertFill::Rewarded},
    {"none", sandbox::AdvertFill::None},
}};
}  // namespace

// Units loaded before keep what they loaded; the next load follows the new mode. `showing` names the format of a
// placeholder that is up.
nlohmann::json advert_service(const Arguments& args) {
    const std::string& mode = args.text(1);
    for (const auto& [name, fill] : kFills) {
        if (mode != name) continue;
        sandbox::set_advert_fill(fill);
        auto adverts = sandbox::test_adverts();
        auto shown = adverts ? adverts->showing() : std::nullopt;
        if (auto fallback = sandbox::test_fallback_adverts(); !shown && fallback) shown = fallback->showing();
        return {{"showing", shown ? nlohmann::json(std::string(gb::name(*shown))) : nlohmann::json()}};
    }
    throw CommandError("service adverts wants all, rewarded or none, not \"" + mode + "\"");
}

}  // namespace gb::drive
