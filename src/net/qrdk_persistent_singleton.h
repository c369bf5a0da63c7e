#pragma once
// A component of which one object lives for the whole run. Instance finds it in the loaded scenes, or makes an empty
// object carrying one; the first created is remembered and kept across scene loads, and a later copy destroys its
// own object as it is created.

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace gb::QXSDK::Singleton {

template <class T>
class QRDK_PersistentSingleton : public Component {
public:
    static T& Instance() {
        if (!_instance) _instance = Find();
        if (!_instance) Object::create(std::string(T::kObjectName)).template add<T>();
        return *_instance;
    }
    static bool Exists() { return static_cast<bool>(_instance); }

protected:
    void awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            if (!object().parent()) object().keep();
        } else if (_instance.get() != static_cast<T*>(this)) {
            object().set_active(false);
            Object::destroy(object());
        }
    }
    void on_destroy() override {
        if (_instance.get() == static_cast<T*>(this)) _instance.reset();
    }
    bool IsInstance() const { return _instance.get() == static_cast<const T*>(this); }

    static inline Ref<T> _instance;

private:
    static Ref<T> Find() {
        for (Scene* scene : {&Scenes::kept(), &Scenes::active()})
            for (Object* root : scene->roots())
                if (T* found = root->get_in_children<T>()) return Ref<T>(*found);
        return {};
    }
};

}  // namespace gb::QXSDK::Singleton
