#pragma once
// Reads the four start boosters ("BOOST_1" to "BOOST_4") of a level file for the pre-level popup. Entries that a
// file lacks keep the value of the file read before.

#include <array>
#include <string_view>

#include "platform/core/component.h"

namespace gb {

class MapLevelData : public Component {
public:
    static inline Ref<MapLevelData> instance;
    std::array<int, 4> Boosters{};

    void LoadDataFromXML(int level);
    void LoadDataFromXMLYourIsland(std::string_view name);
    void ProcessGameDataFromXML(std::string_view xml);

protected:
    void awake() override;
    void on_destroy() override;
};

}  // namespace gb
