#pragma once
// The level scene's kind table, on the object tagged "creator": the record of kind k is databall[k - 1].

#include <vector>

#include "bubble/data.h"
#include "platform/core/component.h"

namespace gb {

// TODO: the bubble branch fills this in.
class dataBall : public Component {
public:
    std::vector<data> databall;
};

}  // namespace gb
