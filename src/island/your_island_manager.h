#pragma once
// The island scene's controller; present only while that scene runs.

#include "platform/core/component.h"

namespace gb {

class YourIslandManager : public Component {
public:
    // TODO: filled in by its owner
    static inline Ref<YourIslandManager> Instance;
    // The VIP tier bought on the island, and its failed purchase.
    // TODO: filled in by its owner
    virtual void SubPurchaseSuccessful() {}
    virtual void SubPurchaseFailed() {}
};

}  // namespace gb
