#pragma once
// The single-instance component base: the first object of a class registers itself, later ones are destroyed.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

// TODO: the services branch fills this in (the lock, INeedDontDestroy, the destruction of later objects).
template <class T>
class Singleton : public Component {
public:
    // The registered instance; empty before the first object and after it is gone.
    static Ref<T> Instance() { return instance; }
    static inline Ref<T> instance;
    // Keep the object alive across scene changes.
    bool IsDontDestroyOnLoad = false;

protected:
    void awake() override {
        if (instance) return;
        instance = static_cast<T*>(this);
        if (IsDontDestroyOnLoad && !object().parent()) object().keep();
    }
    void on_destroy() override {
        if (instance == static_cast<T*>(this)) instance.reset();
    }
};

}  // namespace gb
