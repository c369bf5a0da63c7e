#pragma once
// What the stand-in adverts draw: a full-screen placeholder with a close button, and the labelled boxes of the
// banner and the medium rectangle. All of it is kept over every scene and counts real time.

#include <functional>

#include "platform/core/ref.h"
#include "platform/services/adverts.h"

namespace gb {
class Object;
}

namespace gb::sandbox {

struct PlaceholderSpec {
    AdFormat format = AdFormat::Interstitial;
    float reward_seconds = 0;        // above 0: a rewarded video, which earns after that much real time
    std::function<void()> earned;    // once, when it has run its time
    std::function<void()> on_close;  // the close button, "TestAdvert/close"
};

Ref<Object> show_advert_placeholder(const PlaceholderSpec& spec);
// The banner along the bottom or top, the medium rectangle at the top centre. They let taps through.
Ref<Object> show_advert_box(AdFormat format, AdPosition position);

}  // namespace gb::sandbox
