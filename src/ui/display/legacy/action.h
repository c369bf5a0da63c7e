#pragma once
// Older move tweens of interface elements, which nothing calls: to a place or by a distance, in local units, each
// calling its completion when given. MoveTo and MoveBy put z at 0.

#include <functional>

namespace gb {

class Object;

struct Action {
    using Done = std::function<void()>;
    static void MoveToX(Object& element, float x, float seconds, Done done = {});
    static void MoveToY(Object& element, float y, float seconds, Done done = {});
    static void MoveTo(Object& element, float x, float y, float seconds, Done done = {});
    static void MoveByX(Object& element, float dx, float seconds, Done done = {});
    static void MoveByY(Object& element, float dy, float seconds, Done done = {});
    static void MoveBy(Object& element, float dx, float dy, float seconds, Done done = {});
};

}  // namespace gb
