#pragma once
// The marker above a building with the stars its next level costs, shown while that step is affordable.

#include "platform/core/component.h"

namespace gb {

class Text;

class ConstructionUpgrade : public Component {
public:
    Ref<Text> txtStar;
    int star = 0;

    virtual void Init(int cost);
    void Open();
    void Close();
    void SetStar();
};

}  // namespace gb
