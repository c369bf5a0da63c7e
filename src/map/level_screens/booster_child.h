#pragma once
// One row of the booster-information panel: the icon of its booster, the name in capitals and the description.

#include <string>
#include <vector>

#include "data/boost_type.h"
#include "platform/core/component.h"

namespace gb {

class BoosterType;
class Text;

class BoosterChild : public Component {
public:
    std::vector<Ref<BoosterType>> lstIcon;
    Ref<Text> txtName;
    Ref<Text> txtDescription;

    // A missing label is skipped.
    virtual void Init(BoostType type, const std::string& name, const std::string& description);
};

}  // namespace gb
