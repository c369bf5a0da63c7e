/*
 * Fixes the exact JSON text of the log records, the way their time stamp is taken, and the masking
 * of the key in logged addresses. The records are built and converted directly, without a request,
 * on the fixture's clock, which stands at local midnight of 2 January 1970. That reading gives 24
 * * 3600 * 1000 = 86,400,000 ms.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "net/address_mask.h"
#include "net/net_fixture.h"
#include "net/records/log_records.h"

namespace gb {
namespace {

using namespace QXNetWork;

struct Records : testing::NetFixture {};

TEST_F(Records, ARecordBeforeTheClientStartsCarriesItsDefaults) {
    // The whole text is compared, so the order of the fields counts too. Built with arguments, the
    // record has a country, version and platform of its own; the CSLevelLog below, built without
    // any, leaves them empty.
    EXPECT_EQ(NetManager::ToJson(CSResourceLog("source", "mission", "", "gold", 50, 3)),
              R"({"clientTime":86400000,"flowType":"source","itemType":"mission","itemId":"","currency":"gold",)"
              R"("amount":50,"level":3,"country":"EN","version":"1.0","platform":"PC"})");
    EXPECT_EQ(NetManager::ToJson(CSLevelLog()),
              R"({"clientTime":86400000,"level":0,"difficulty":"","duration":0,"status":"","where":"",)"
              R"("country":"","version":"","platform":""})");
    EXPECT_EQ(NetManager::ToJson(CSLoadGameLog(1500, 9)), R"({"clientTime":86400000,"timeLoadGame":1500,"level":9})");
}

TEST_F(Records, TheTimeStampReadsTheLocalClockAsIfItWereUniversal) {
    const char* saved = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards saved
    // only tells whether TZ was set at all.
    const std::string before = saved ? saved : "";
    for (const char* zone : {"UTC", "Pacific/Auckland", "America/Los_Angeles"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        tzset();
        at_local(std::chrono::local_days{std::chrono::year{1970} / 1 / 2});
        // By true instants the stamps would differ: 43,200,000 in Auckland, 12 hours ahead, and
        // 115,200,000 in Los Angeles, 8 hours behind. EXPECT does not leave the test, so TZ is
        // restored even after a mismatch.
        EXPECT_EQ(CSUpdateAdLog("", "").clientTime, 86'400'000);
    }
    saved ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(Records, AnAddressInTheLogHidesOnlyTheApiKey) {
    struct Case {
        const char* url;
        const char* logged;
    };
    // The value is masked up to the next ampersand, an empty value is masked as well, and a longer
    // name that merely ends in apikey is left alone.
    for (const Case& c : {Case{"https://c.test:8443/?apikey=abc", "https://c.test:8443/?apikey=***"},
                          Case{"https://c.test/?x=1&apikey=abc&y=2#f", "https://c.test/?x=1&apikey=***&y=2#f"},
                          Case{"https://c.test/?apikey=", "https://c.test/?apikey=***"},
                          Case{"https://c.test/?myapikey=abc", "https://c.test/?myapikey=abc"}, Case{"", ""}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(MaskApiKey(c.url), c.logged);
    }
}

}  // namespace
}  // namespace gb
