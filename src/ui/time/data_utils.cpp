/*
 * Turns calendar readings into whole counts by flooring their distance from a start date.
 */
#include "ui/time/data_utils.h"

#include <chrono>

namespace gb {

namespace {
using namespace std::chrono;
// The two counts start three days apart: 2019-05-22 00:00 is day 3 but second 0.
constexpr LocalTime kDaysEpoch{local_days{year{2019} / May / 19}};
constexpr LocalTime kSecondsEpoch{local_days{year{2019} / May / 22}};
}  // namespace

int DataUtils::ToEpochDays(LocalTime d) {
    return ToEpochDays(d, kDaysEpoch);
}

int DataUtils::ToEpochDays(LocalTime d, LocalTime timeStart) {
    return static_cast<int>(floor<days>(d - timeStart).count());
}

int DataUtils::ToEpochSeconds(LocalTime d) {
    return static_cast<int>(floor<seconds>(d - kSecondsEpoch).count());
}

}  // namespace gb
