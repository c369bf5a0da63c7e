#pragma once
// The advertising adapter, kept for the whole run: the medium-rectangle advert that popups show and take away.

#include "platform/core/component.h"

namespace gb {

class HX_Ads : public Component {
public:
    // TODO: shop fills this in.
    static inline Ref<HX_Ads> Current;

    // Shows the medium rectangle now or after `delay` seconds; nothing while adverts are removed.
    // TODO: shop fills these in.
    void ShowMRec(float delay = 0) { (void)delay; }
    // Takes it down after delay seconds, unless adverts are removed.
    void HideMRECs(float delay) { (void)delay; }
    // Takes it down at once and asks for a new one, unless adverts are removed.
    void DestroyMREC() {}
    // Hides the banner; the one entry that works while adverts are removed.
    // TODO: the advertising adapter fills this in.
    void HideBanner() {}
};

}  // namespace gb
