#pragma once
// The level scene's kind table, on the object tagged "creator": the record of kind k is databall[k - 1].

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/data.h"
#include "platform/core/component.h"

namespace gb {

class dataBall : public Component {
public:
    static constexpr std::string_view kResource = "Tables/BallKinds";

    std::vector<data> databall;

    // The table of a resource, checked: one record for every kind 1 to 159, each `Name` its kind's member name, every
    // tag set. Nothing, after one log line naming the file and the field at fault, when it does not hold.
    static std::optional<std::vector<data>> Load(std::string_view resource = kResource);
    // The same from text; `error` names the field at fault.
    static std::optional<std::vector<data>> Parse(std::string_view json, std::string& error);

    // The record of a kind; nullptr for 0 or a kind beyond the table.
    const data* Find(int kind) const;
};

}  // namespace gb
