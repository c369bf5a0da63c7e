#pragma once
// A component class of which one object lives at a time. The first object created registers itself and, when its
// IsDontDestroyOnLoad is set, is kept across scene loads; every later object of the class is destroyed as it is
// created, so the first stays. Destroying the registered object clears the registration, and the next object
// created becomes the instance. Instance() never creates one.

#include <mutex>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace gb {

template <class T>
class Singleton : public Component {
public:
    bool IsDontDestroyOnLoad = false;

    // The registered instance; empty before the first object and after it is gone.
    static Ref<T> Instance() {
        std::lock_guard guard(_lock);
        return instance;
    }

protected:
    // Creation hook; a subclass with its own calls this first and stops when it reports false (the object is a
    // duplicate and on its way out).
    void awake() override { Register(); }
    // Destruction hook.
    void on_destroy() override {
        if (instance.get() == static_cast<T*>(this)) instance.reset();
    }

    bool Register() {
        INeedDontDestroy = IsDontDestroyOnLoad;
        if (!instance) {
            instance = static_cast<T*>(this);
            if (INeedDontDestroy && !object().parent()) object().keep();
            return true;
        }
        // A duplicate: it goes at once and takes no part in this frame.
        object().set_active(false);
        Object::destroy(object());
        return false;
    }

    static inline Ref<T> instance;
    static inline std::recursive_mutex _lock;
    static inline bool INeedDontDestroy = false;
};

}  // namespace gb
