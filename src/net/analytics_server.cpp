/*
 * Keeps the paid and coin totals in memory and in the preferences together, and gathers the rest
 * of the profile on request. The constructor loads the saved totals, the setters write through at
 * once, GetData refreshes the fields and SendDataToSever passes on what they then hold. GetData
 * therefore has to run before sending, or the level and the days go out as zeros or old values.
 */
#include "net/analytics_server.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <optional>

#include "data/variable_system.h"
#include "net/torvo.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/unicode.h"
#include "social/felbo.h"
#include "ui/localization/localization_manager.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {

namespace {
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Takes bare decimal digits only, so a sign or a blank gives nothing. A number too large for int
// leaves value untouched and comes back as 0.
std::optional<int> digits(std::string_view text) {
    int value = 0;
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Exactly "MM/dd/yyyy", a day that exists.
std::optional<std::chrono::local_days> parse_day(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    const auto month = digits(text.substr(0, 2)), day = digits(text.substr(3, 2)), year = digits(text.substr(6));
    if (!month || !day || !year) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month(*month),
                                           std::chrono::day(*day)};
    // "02/30/2024" has the right shape and is refused only here.
    if (!date.ok()) return std::nullopt;
    return std::chrono::local_days{date};
}

std::string_view flag_text(bool value) {
    return value ? "True" : "False";
}
}  // namespace

AnalyticsServer::AnalyticsServer() {
    ReadSavedTotals();
}

void AnalyticsServer::awake() {
    instance = this;
}

// A newer profile may have taken over the instance, and destroying the older one must not clear
// it.
void AnalyticsServer::on_destroy() {
    if (instance.get() == this) instance.reset();
}

bool AnalyticsServer::ParseFlag(std::string_view text) {
    return unicode::lower(trim(text)) == "true";
}

void AnalyticsServer::ReadSavedTotals() {
    isPayer = ParseFlag(Prefs::get_text(kIsPayer, "false"));
    coinsCollect = Prefs::get_int(kCoinsCollect);
    coinsSpend = Prefs::get_int(kCoinsSpend);
    payIndex = Prefs::get_text(kPayIndex);
}

// Saved as "True" or "False", which ParseFlag reads back because it ignores case.
void AnalyticsServer::IsPayer(bool value) {
    isPayer = value;
    Prefs::set_text(kIsPayer, flag_text(value));
}

void AnalyticsServer::CoinsCollect(int value) {
    coinsCollect = value;
    Prefs::set_int(kCoinsCollect, value);
}

void AnalyticsServer::CoinsSpend(int value) {
    coinsSpend = value;
    Prefs::set_int(kCoinsSpend, value);
}

void AnalyticsServer::PaysIndex(std::string value) {
    payIndex = std::move(value);
    Prefs::set_text(kPayIndex, payIndex);
}

void AnalyticsServer::GetData() {
    fbId = Felbo::UserId;
    username = Felbo::UserName;
    dayActived = Prefs::get_text(kDayInstalled);
    if (SetAspectRatio::current) deviceType = SetAspectRatio::current->screenRat;
    highestUnlockedLevel = VariableSystem::LevelMax();
    // With no install day, or one that cannot be read, both day counts keep their earlier values.
    if (const auto installed = dayActived.empty() ? std::nullopt : parse_day(dayActived)) {
        // Cutting the time of day off counts calendar days: installed on 03/01/2024 and read at
        // any hour of 03/04/2024 gives "3".
        const auto now = std::chrono::floor<std::chrono::days>(VariableSystem::GetNow());
        daysSinceInstall = std::to_string((now - *installed).count());
        daysActivity = Prefs::get_int(kDaysActivity);
    }
    // Reading first makes the saved totals win over fields changed without the setters. Writing
    // them back then leaves every total stored under its key, even on a first run.
    ReadSavedTotals();
    IsPayer(isPayer);
    CoinsCollect(coinsCollect);
    CoinsSpend(coinsSpend);
    PaysIndex(payIndex);
}

void AnalyticsServer::SendDataToSever() {
    const auto host = LocalizationManager::GetHost();
    if (!host) return;
    // The count is text, and one that is empty or negative, as after the clock was set back before
    // the install day, is sent as 0.
    const int days = digits(daysSinceInstall).value_or(0);
    // The routine belongs to the localization host and not to this component, so without a host
    // nothing is sent.
    host->start_routine(Torvo::UpdateAnalytics(VariableSystem::UserId(), highestUnlockedLevel, days, daysActivity,
                                               isPayer ? 1 : 0, payIndex, coinsCollect, coinsSpend));
}

}  // namespace gb
