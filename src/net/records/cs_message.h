#pragma once
// The records of the log collector: plain objects whose public fields are written, in declaration order behind
// clientTime, as one flat JSON object. A record is built, sent once and dropped.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace gb::QXNetWork {

// A field as it goes into the JSON: a text or a whole number.
using FieldValue = std::variant<std::string, int64_t>;
using Fields = std::vector<std::pair<std::string_view, FieldValue>>;

class IMessage {
public:
    virtual ~IMessage() = default;
    virtual std::string GetEvent() const = 0;
};

class CSMessage : public IMessage {
public:
    // Milliseconds from 1970-01-01 to the device's local wall clock read as if it were universal time.
    int64_t clientTime = LocalMilliseconds();

    // The record's own fields, in declaration order; clientTime is not among them.
    virtual Fields OwnFields() const = 0;
    // The name of the record's class, for the developer log.
    virtual std::string_view ClassName() const = 0;

    // Posts the record to the collector of this run, without the access key. isImportant has no effect.
    void Send(bool isImportant) const;
    // Posts the record to url, with the access key when asked.
    void Send(const std::string& url, bool isRequiredHeader) const;

    static int64_t LocalMilliseconds();
};

// Records made elsewhere have no event name of their own. Nothing asks them for one, and the name never goes into
// the JSON, so asking is a programming error and throws std::logic_error.
class CSUnnamedMessage : public CSMessage {
public:
    std::string GetEvent() const override;
};

}  // namespace gb::QXNetWork
