#pragma once
// The other two single-instance bases of the same family as the transport's. No component of the game derives from
// them.

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace gb::QXSDK::Singleton {

namespace detail {
template <class T>
T* find_in_loaded_scenes() {
    for (Scene* scene : {&Scenes::kept(), &Scenes::active()})
        for (Object* root : scene->roots())
            if (T* found = root->get_in_children<T>()) return found;
    return nullptr;
}
}  // namespace detail

// Remembers the last one created; not kept across scene loads.
template <class T>
class QRDK_Singleton : public Component {
public:
    static T& Instance() {
        if (!_instance) _instance = detail::find_in_loaded_scenes<T>();
        if (!_instance) Object::create(typeid(T).name()).template add<T>();
        return *_instance;
    }

protected:
    void awake() override { _instance = static_cast<T*>(this); }
    static inline Ref<T> _instance;
};

// Kept across scene loads; the newest created removes every copy created before it, and the first remembered stays.
template <class T>
class QRDK_PersistentHumbleSingleton : public Component {
public:
    double InitializationTime = 0;  // seconds since start

    static T& Instance() {
        if (!_instance) _instance = detail::find_in_loaded_scenes<T>();
        if (!_instance) Object::create(typeid(T).name()).template add<T>();
        return *_instance;
    }

protected:
    void awake() override {
        InitializationTime = Time::time;
        if (!object().parent()) object().keep();
        for (Scene* scene : {&Scenes::kept(), &Scenes::active()})
            for (Object* root : scene->roots())
                for (T* other : root->get_all_in_children<T>(true))
                    if (other != this && other->InitializationTime < InitializationTime)
                        Object::destroy(other->object());
        if (!_instance) _instance = static_cast<T*>(this);
    }
    static inline Ref<T> _instance;
};

}  // namespace gb::QXSDK::Singleton
