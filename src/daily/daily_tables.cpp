/*
 * Turns the daily features' JSON files into checked tables, each either complete or empty. A Load
 * function fetches the text and passes it through load_checked to read_checked; a Read function
 * enters at read_checked with a text of its own. Both ways use the same reader for a table, so
 * they apply the same checks. The readers walk the JSON through TableField and report a bad field
 * with fail, which ends the reading as a TableError caught in read_checked.
 */
#include "daily/daily_tables.h"

#include <cmath>
#include <numeric>
#include <optional>
#include <string>

#include "data/design/design_names.h"
#include "data/design/design_readers.h"
#include "data/design/table_field.h"
#include "platform/base/log.h"
#include "platform/content/json_load.h"
#include "platform/content/resources.h"

namespace gb {

namespace {
constexpr int kDaySeconds = 24 * 3600;
constexpr size_t kBoxes = 4;
constexpr size_t kSegments = 5;
constexpr float kWholeBar = 100;

// Parses and reads; on any fault one log line naming the file and the field, and the empty table.
template <class T, class Reader>
T read_checked(std::string_view json, std::string_view file, Reader reader) {
    const auto parsed = parse_json(json, file);
    if (!parsed) return {};
    try {
        // The reader fills a table of its own and returns it only at the end, so an error halfway
        // discards all that was read so far.
        return reader(TableField(*parsed, ""));
    } catch (const TableError& error) {
        log::error("{}: {}", file, error.what());
        return {};
    }
}

template <class T, class Reader>
T load_checked(std::string_view file, Reader reader) {
    // A missing file is logged here, since read_checked is never reached without a text.
    const auto text = Resources::text(file);
    if (!text) {
        log::error("{}: missing", file);
        return {};
    }
    return read_checked<T>(*text, file, reader);
}

// "FullLives" fills the lives; every other prize is a booster type's name.
WheelSlice read_slice(const TableField& row) {
    WheelSlice slice;
    // The test below is written as "not above 0" so that it also turns down a NaN, which a plain
    // "<= 0" would let through.
    slice.weight = row.at("weight").number();
    // A slice without weight drops out of the wheel and moves every later slice's prize by one.
    if (!(slice.weight > 0)) row.at("weight").fail("must be above 0");
    const TableField prize = row.at("prize");
    slice.prize = prize.text() == "FullLives" ? BoostType::None : ReadBoostType(prize);
    // Filling the lives needs no amount, so such a row may leave the field out and gets 0.
    slice.amount = slice.prize == BoostType::None ? 0 : row.at("amount").integer(1);
    return slice;
}

std::vector<WheelSlice> read_wheel(const TableField& wheel) {
    std::vector<WheelSlice> slices;
    for (const TableField& row : wheel.list()) slices.push_back(read_slice(row));
    // The count is checked after all rows are read, so 11 and 13 slices are both refused. The
    // order of the rows is kept as the slice order.
    if (slices.size() != PrizeWheelTables::kSlices) wheel.fail("must have 12 slices");
    return slices;
}

PrizeWheelTables read_wheels(const TableField& root) {
    PrizeWheelTables tables;
    tables.normal = read_wheel(root.at("normal"));
    tables.video = read_wheel(root.at("video"));
    tables.timeToReset = root.at("timeToReset").integer(1);
    // The limit is 24 * 3600 = 86400 seconds; exactly a day passes and 86401 fails.
    if (tables.timeToReset > kDaySeconds) root.at("timeToReset").fail("must be a day or less");
    tables.payPrice = root.at("payPrice").integer(1);
    return tables;
}

// Builds the stock in file order and refuses a repeated type. DailyChallengeMain looks entries up
// by type and takes the first match, so a second entry would never be used. Each new entry is
// compared before it is added, so it can't match itself.
std::vector<DailyChallengeBoosterReplay> read_stock(const TableField& root) {
    std::vector<DailyChallengeBoosterReplay> stock;
    for (const TableField& row : root.list("lstDailyBoosterReplay")) {
        DailyChallengeBoosterReplay entry;
        entry.Type = ReadBoostType(row.at("Type"));
        entry.Number = row.at("Number").integer(0);
        for (const auto& earlier : stock)
            if (earlier.Type == entry.Type) row.at("Type").fail("is listed twice");
        stock.push_back(entry);
    }
    return stock;
}

RewardItem read_item(const TableField& row) {
    RewardItem item;
    // The number from choice is cast straight to RewardType, so RewardTypeNames and the enum must
    // stay in step; otherwise a name would grant another kind of reward.
    item.Type = static_cast<RewardType>(row.at("Type").choice(RewardTypeNames()));
    // These kinds are granted as nothing by the gift boxes.
    if (item.Type == RewardType::TenBallsBoost || item.Type == RewardType::ThreeBallsBoost ||
        item.Type == RewardType::FiveBallsBoost || item.Type == RewardType::None)
        row.at("Type").fail("grants nothing in a gift box");
    item.Number = row.at("Number").integer(1);
    return item;
}

// thresholds and gifts grow together in one pass, so index k means the same box in both. Changing
// the number of boxes means changing kBoxes and its message as well.
VideoGiftTables read_gifts(const TableField& root) {
    VideoGiftTables tables;
    tables.videoNumberTotal = root.at("videoNumberTotal").integer(1);
    tables.videoNumberTotalOnDay = root.at("videoNumberTotalOnDay").integer(1);
    tables.coinUpToMax = root.at("coinUpToMax").integer(1);
    tables.coinsPerVideo = root.at("coinsPerVideo").integer(1);
    const auto boxes = root.list("boxes");
    if (boxes.size() != kBoxes) root.at("boxes").fail("must have 4 boxes");
    for (const TableField& box : boxes) {
        // Thresholds must strictly rise and may equal the total. With a videoNumberTotal of 10,
        // the values 2, 4, 7, 10 pass; 2, 4, 4, 10 fail at the third box and 2, 4, 7, 12 at the
        // fourth.
        const int at = box.at("numberMax").integer(1);
        if (!tables.thresholds.empty() && at <= tables.thresholds.back()) box.at("numberMax").fail("must rise");
        // A box out of reach would never open, and the round would never end.
        if (at > tables.videoNumberTotal) box.at("numberMax").fail("is beyond videoNumberTotal");
        tables.thresholds.push_back(at);
        // The reference is used only within this turn of the loop; the next emplace_back may move
        // the lists and leave it dangling.
        auto& list = tables.gifts.emplace_back();
        for (const TableField& item : box.list("rewards")) list.push_back(read_item(item));
        if (list.empty()) box.at("rewards").fail("must not be empty");
    }
    for (const TableField& f : root.list("arrFillFactor")) tables.arrFillFactor.push_back(f.number());
    for (const TableField& s : root.list("arrFillStep")) tables.arrFillStep.push_back(s.integer(1));
    // The two lists are counted separately, so each must have 5 entries and the message names the
    // one that is wrong.
    if (tables.arrFillFactor.size() != kSegments) root.at("arrFillFactor").fail("must have 5 entries");
    if (tables.arrFillStep.size() != kSegments) root.at("arrFillStep").fail("must have 5 entries");
    // The start value 0.0f makes the sum run in float; a plain 0 would cut every partial sum to a
    // whole number. Shares with fractions may not add up exactly, hence the tolerance: 99.995
    // passes and 99.9 fails.
    const float sum = std::accumulate(tables.arrFillFactor.begin(), tables.arrFillFactor.end(), 0.0f);
    if (std::abs(sum - kWholeBar) > 0.01f) root.at("arrFillFactor").fail("must sum to 100");
    return tables;
}
}  // namespace

PrizeWheelTables ReadPrizeWheelTables(std::string_view json, std::string_view file) {
    return read_checked<PrizeWheelTables>(json, file, read_wheels);
}
std::vector<DailyChallengeBoosterReplay> ReadReplayStock(std::string_view json, std::string_view file) {
    return read_checked<std::vector<DailyChallengeBoosterReplay>>(json, file, read_stock);
}
VideoGiftTables ReadVideoGiftTables(std::string_view json, std::string_view file) {
    return read_checked<VideoGiftTables>(json, file, read_gifts);
}

// These three take no file name from the caller; each pairs a path from daily_files with the
// reader that fits it, and a wrong pairing would show only when the file is read.
PrizeWheelTables LoadPrizeWheelTables() {
    return load_checked<PrizeWheelTables>(daily_files::kPrizeWheels, read_wheels);
}
std::vector<DailyChallengeBoosterReplay> LoadReplayStock() {
    return load_checked<std::vector<DailyChallengeBoosterReplay>>(daily_files::kReplayStock, read_stock);
}
VideoGiftTables LoadVideoGiftTables() {
    return load_checked<VideoGiftTables>(daily_files::kVideoGifts, read_gifts);
}

}  // namespace gb
