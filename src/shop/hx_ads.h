#pragma once
// The advert adapter, kept for the whole run: the medium-rectangle advert that the settings form shows.

#include "platform/core/component.h"

namespace gb {

class HX_Ads : public Component {
public:
    // TODO: the shop branch fills this in.
    static inline Ref<HX_Ads> Current;

    // Shows the medium-rectangle advert unless adverts are removed.
    // TODO: the shop branch fills this in.
    void ShowMRec() {}
    // Takes it down after delay seconds, unless adverts are removed.
    // TODO: the shop branch fills this in.
    void HideMRECs(float delay) { (void)delay; }
    // Takes it down at once and asks for a new one, unless adverts are removed.
    // TODO: the shop branch fills this in.
    void DestroyMREC() {}
};

}  // namespace gb
