#pragma once
// Failures inside callbacks. The loop catches at each callback's edge, logs where it happened and goes on, so a
// player never sees a crash; the tests and the driver fail on any such entry.

#include <exception>
#include <string>

namespace gb {

class Component;
class Object;

// "mainscript on Level/Controller": the component's type and its object's path.
std::string describe(const Component& component);

void report_error(const std::string& where, const std::exception_ptr& error);
// Errors reported since start (or the last reset).
int callback_errors();
void reset_callback_errors();

// Runs fn and reports what it throws, naming the component and its hook.
template <class F>
void guarded(const Component& component, const char* hook, F&& fn) {
    try {
        fn();
    } catch (...) {
        report_error(describe(component) + " (" + hook + ")", std::current_exception());
    }
}

template <class F>
void guarded(const std::string& where, F&& fn) {
    try {
        fn();
    } catch (...) {
        report_error(where, std::current_exception());
    }
}

}  // namespace gb
