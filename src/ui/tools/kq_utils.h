#pragma once
// Component lookups over the object tree, and small text helpers.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace gb {

class KQUtils {
public:
    // The object's first component of kind I; otherwise a new T added to it.
    template <class I, class T = I>
    static I& AddIfMissing(Object& targetObject) {
        if (I* found = targetObject.get<I>()) return *found;
        return targetObject.add<T>();
    }
    template <class I, class T = I>
    static I& AddIfMissing(const Component& c) {
        return AddIfMissing<I, T>(c.object());
    }

    template <class T>
    static T* GetComponent(const Component& comp) {
        return comp.object().get<T>();
    }
    template <class T>
    static T* GetComponent(const Object* go) {
        return go ? go->get<T>() : nullptr;
    }
    template <class T>
    static T* GetComponentSafe(const Object* t) {
        return GetComponent<T>(t);
    }
    template <class T>
    static std::vector<T*> GetComponents(const Component& comp) {
        return comp.object().get_all<T>();
    }
    // From the parent upwards.
    template <class T>
    static T* GetAncestor(const Object& t) {
        for (const Object* up = t.parent(); up; up = up->parent())
            if (T* found = up->get<T>()) return found;
        return nullptr;
    }
    // Depth first over the children, t itself left out; inactive ones included.
    template <class T>
    static T* GetComponentInChildren(const Object& t) {
        for (const Object* child : t.children()) {
            if (T* found = child->get<T>()) return found;
            if (T* below = GetComponentInChildren<T>(*child)) return below;
        }
        return nullptr;
    }
    template <class T>
    static T* GetComponentInDirectChildren(const Object& t) {
        for (const Object* child : t.children())
            if (T* found = child->get<T>()) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> GetComponentsInChildren(const Object& t) {
        std::vector<T*> found;
        GetComponentsInChildren<T>(t, found, INT32_MAX);
        return found;
    }
    // Appends the components of descendants down to maxDepth levels (1: the direct children).
    template <class T>
    static void GetComponentsInChildren(const Object& t, std::vector<T*>& comps, int maxDepth) {
        if (maxDepth < 1) return;
        for (const Object* child : t.children()) {
            for (T* one : child->get_all<T>()) comps.push_back(one);
            GetComponentsInChildren<T>(*child, comps, maxDepth - 1);
        }
    }
    template <class T>
    static std::vector<T*> GetComponentsInDirectChildren(const Object& t) {
        std::vector<T*> found;
        GetComponentsInChildren<T>(t, found, 1);
        return found;
    }
    // Over the active scene and the kept objects, active ones only.
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> found;
        for (Scene* scene : {&Scenes::active(), &Scenes::kept()})
            for (Object* root : scene->roots())
                for (T* one : root->get_all_in_children<T>()) found.push_back(one);
        return found;
    }
    template <class T>
    static T* FindObjectOfType() {
        const auto all = FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }

    // The digits of s read as a number; def when there are none or too many.
    static int TrimToInt(std::string_view s, int def);
    // "a=1&b[]=2&b[]=3": names to texts, or to lists for names with "["; URL-decoded. Throws std::invalid_argument
    // for a piece without "=".
    using QueryValue = std::variant<std::string, std::vector<std::string>>;
    static std::map<std::string, QueryValue> ParseQueryString(std::string_view query);
    // The first address that is not empty and does not start with "0000". The platform layer lists no network
    // interfaces, so the caller brings their hardware addresses.
    static std::optional<std::string> GetMacAddress(std::span<const std::string> addresses);
    // Trims s in place; whether anything is left.
    static bool NotEmpty(std::string& s);
    static void CopyTransform(const Object& fromT, Object& toT);
    // Names from just below root down to t, joined by "/"; the whole chain without a root.
    static std::string FullNameFrom(const Object& t, const Object* root);
    static std::string FullName(const Object& t);
    static std::string FullName(const Component& c) { return FullName(c.object()); }
    static void SetLayerRecursively(Object& go, int newLayer, bool includeInactive);
};

}  // namespace gb
