#pragma once
// Loading dots: each loadingplay shows one more of three dots, then none again.

#include "platform/core/component.h"

namespace gb {

class Image;

class LoadingText : public Component {
public:
    int numdot = 0;  // 0 to 3
    Ref<Image> imgDots;
    float time = 0.5f;  // not read

    void loadingplay();

protected:
    void on_enable() override;
};

}  // namespace gb
