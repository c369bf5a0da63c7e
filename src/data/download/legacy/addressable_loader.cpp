#include "data/download/legacy/addressable_loader.h"

#include <filesystem>
#include <system_error>

#include "platform/base/log.h"
#include "platform/content/resources.h"

namespace gb {

namespace {
size_t CountFiles(const std::filesystem::path& folder) {
    std::error_code error;
    size_t count = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file(error)) ++count;
    return count;
}
}  // namespace

Routine AddressableLoader::LoadAssetsReference(std::string label) {
    // Resolving the locations waits a frame, as a download service would.
    co_await next_frame();
    // A label names a folder inside the content, never a way out of it.
    const bool inside = !label.empty() && label.find("..") == std::string::npos && label.front() != '/';
    const size_t count = inside ? CountFiles(Resources::content_folder() / label) : 0;
    log::info("===================>Load count={}", count);
}

}  // namespace gb
