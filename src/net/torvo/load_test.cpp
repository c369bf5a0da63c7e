// The developer load test: random advert records to a test endpoint, strictly one after another.

#include <array>
#include <chrono>

#include "net/torvo/records.h"
#include "net/torvo/wire.h"
#include "platform/base/log.h"
#include "platform/content/settings.h"
#include "platform/net/http.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

namespace gb {

namespace {
constexpr std::string_view kSymbols = "abcdefghijklmnopqrstuvwxyz123456780";
constexpr std::string_view kGameIdSetting = "load_test.gameId";
constexpr std::array<const char*, 6> kPlacements = {"Endgame",      "Inmap",    "luckyWheel",
                                                    "formwatchads", "freecoin", "outgame"};
constexpr float kFirstWait = 0.5f;
constexpr float kPause = 0.01f;

RandomStream& Draws() {
    return Random::cosmetic();
}

const char* EitherOf(const char* first, const char* second) {
    return Draws().range(0, 2) == 0 ? first : second;
}

// The device clock as "yyyy/MM/dd HH:mm:ss".
std::string ClockText() {
    namespace chrono = std::chrono;
    const auto now = chrono::floor<chrono::seconds>(Clock::device_local_now());
    const auto day = chrono::floor<chrono::days>(now);
    const chrono::year_month_day date{day};
    const chrono::hh_mm_ss time{now - day};
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

// One random advert record; every two-way choice is even.
torvo::SendEvent RandomSendEvent(const std::string& gameId) {
    const std::string now = ClockText();
    return {.ad_session_id = Torvo::CreateRandomString(10),
            .type = EitherOf("InterAds", "RewardAds"),
            .ad_source = EitherOf("IronSource", "Admob"),
            .ad_instance_name = EitherOf("IronSource", "Admob"),
            .ad_instance_id = Torvo::CreateRandomString(5),
            .ad_where = kPlacements[Draws().range(0, static_cast<int>(kPlacements.size()))],
            .ad_status = EitherOf("Fail", "Success"),
            .eCPM = Draws().range(0.1f, 0.9f),
            .createDate = now,
            .code = std::to_string(Draws().range(10'000, 10'000'000)),
            .level = Draws().range(5, 200),
            .gameId = gameId,
            .country = EitherOf("VN", "EN"),
            .appVerison = Draws().range(1.01f, 6.05f),
            .createdAccountDate = now,
            .dateISO = now};
}
}  // namespace

std::string Torvo::CreateRandomString(int length) {
    std::string out;
    for (int i = 0; i < length; ++i) out += kSymbols[Draws().below(kSymbols.size())];
    return out;
}

Routine Torvo::IEPushEvent() {
    // The address carries its key; it is never logged.
    const std::string url = urlTest();
    if (url.empty()) {
        log::info("The load test has no address (load_test.urlTest); nothing is sent");
        co_return;
    }
    const std::string gameId = Settings::text(kGameIdSetting);
    co_await seconds(kFirstWait);
    log::info("{}", CreateRandomString(10));
    for (int i = 0; i < kPushEventCount; ++i) {
        HttpCall call = Http::send({.method = "PUT",
                                    .url = url,
                                    .headers = {{"Content-Type", "application/json"}, {"Accept", "text/json"}},
                                    .body = torvo::ToAscii(torvo::ToJson(RandomSendEvent(gameId))),
                                    .timeout = 60});
        co_await call;
        if (call.reply().network_error)
            log::warn("{}", torvo::ErrorText(call.reply()));
        else
            log::info("{}", call.reply().text.substr(0, 512));
        co_await seconds(kPause);
    }
    log::info("Done");
}

}  // namespace gb
