/*
 * Looks up, adds and removes entries in arrays of object references. The lookups report failure as
 * -1 or an empty reference, and the removals build on them, working on a copy and leaving the
 * caller's array as it was.
 */
#include "ui/display/legacy/array_scene_object.h"

#include <algorithm>

#include "platform/core/object.h"

namespace gb {

int ArraySceneObject::_GetLength(const Array* array) {
    // -1 tells a null array from an empty one, which gives 0.
    return array ? static_cast<int>(array->size()) : -1;
}

Ref<Object> ArraySceneObject::_GetValueWithIndex(const Array* array, int index) {
    if (!array || index < 0 || index >= _GetLength(array)) return {};
    return (*array)[index];
}

int ArraySceneObject::_GetIndexArrayWithSceneObject(const Array* array, const Object* object) {
    if (!array) return -1;
    // Compares addresses and stops at the first match, so of duplicates the lowest index is
    // returned.
    auto found = std::find_if(array->begin(), array->end(), [&](const Ref<Object>& e) { return e.get() == object; });
    return found == array->end() ? -1 : static_cast<int>(found - array->begin());
}

ArraySceneObject::Array ArraySceneObject::_AddArray(const Array& array, Object& object) {
    Array longer = array;
    longer.emplace_back(object);
    return longer;
}

std::optional<ArraySceneObject::Array> ArraySceneObject::_Remove(const Array* array, int index) {
    if (!array) return std::nullopt;
    // An index out of range gives back an unchanged copy; the overload below relies on this when
    // its search returns -1.
    if (index < 0 || index >= _GetLength(array)) return *array;
    Array shorter = *array;
    shorter.erase(shorter.begin() + index);
    return shorter;
}

std::optional<ArraySceneObject::Array> ArraySceneObject::_Remove(const Array* array, const Object* object) {
    if (!array) return std::nullopt;
    return _Remove(array, _GetIndexArrayWithSceneObject(array, object));
}

bool ArraySceneObject::_IsOnArray(const Array* array, const Object* object) {
    return _GetIndexArrayWithSceneObject(array, object) >= 0;
}

void ArraySceneObject::_ChildsInParent(Array& array, const Object& parent) {
    // at() throws std::out_of_range when the array is shorter than the child list; entries beyond
    // the last child keep their old values.
    for (size_t i = 0; i < parent.child_count(); ++i) array.at(i) = Ref<Object>(parent.child(i));
}

}  // namespace gb
