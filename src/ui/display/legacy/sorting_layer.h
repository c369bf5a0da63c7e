#pragma once
// Puts the renderer on its object into a sorting layer and order when the scene starts.

#include <string>

#include "platform/core/component.h"

namespace gb {

class SortingLayer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

protected:
    void start() override;
};

}  // namespace gb
