#pragma once
// Older helpers over arrays of scene objects, which nothing calls. A null array stands for "no array"; each
// operation that changes one returns a new array.

#include <optional>
#include <vector>

#include "platform/core/ref.h"

namespace gb {

class Object;

struct ArraySceneObject {
    using Array = std::vector<Ref<Object>>;

    static int _GetLength(const Array* array);
    static Ref<Object> _GetValueWithIndex(const Array* array, int index);
    static int _GetIndexArrayWithSceneObject(const Array* array, const Object* object);
    static Array _AddArray(const Array& array, Object& object);
    static std::optional<Array> _Remove(const Array* array, int index);
    static std::optional<Array> _Remove(const Array* array, const Object* object);
    static bool _IsOnArray(const Array* array, const Object* object);
    // Entry i becomes the parent's i-th child; the array must have room for them all.
    static void _ChildsInParent(Array& array, const Object& parent);
};

}  // namespace gb
