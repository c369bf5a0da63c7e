/*
 * Forwards messages to the platform log while the shared isDebug flag is set, else drops them;
 * texts go in as arguments, so braces in them stay literal.
 */
#include "ui/tools/legacy/logger.h"

#include "platform/base/log.h"

namespace gb {

void Logger::Print(std::string_view msg) {
    if (isDebug) log::info("{}", msg);
}

void Logger::DebugLog(std::string_view obj) {
    if (isDebug) log::info("{}", obj);
}

void Logger::DebugWarning(std::string_view obj) {
    if (isDebug) log::warn("{}", obj);
}

void Logger::DebugError(std::string_view msg) {
    if (isDebug) log::error("{}", msg);
}

void Logger::DebugException(const std::exception& exc) {
    if (isDebug) log::error("exception: {}", exc.what());
}

}  // namespace gb
