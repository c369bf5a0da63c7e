/*
 * Counts and logs the exceptions that guarded catches, and builds the text that names a component
 * by its readable type and its object's path.
 */
#include "platform/core/errors.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/base/log.h"
#include "platform/core/object.h"

namespace gb {

namespace {
int g_errors = 0;

// The demangled name comes from malloc, hence the free as deleter; if demangling fails the raw
// name is used. The type gb::Door reads "Door".
std::string readable_type(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    if (text.rfind("gb::", 0) == 0) text.erase(0, 4);
    return text;
}
}  // namespace

std::string describe(const Component& component) {
    return readable_type(typeid(component)) + " on " + component.object().path();
}

void report_error(const std::string& where, const std::exception_ptr& error) {
    ++g_errors;
    std::string what = "an unknown error";
    try {
        // An exception_ptr can be looked into only by throwing it again. A null one, or one that
        // is no std::exception, keeps the default text.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    log::error("Callback failed in {}: {}", where, what);
}

int callback_errors() {
    return g_errors;
}
void reset_callback_errors() {
    g_errors = 0;
}

}  // namespace gb
