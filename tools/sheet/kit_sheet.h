#pragma once
// The screen kit's gallery (ui/kit/gallery.h) on a screen of the design size, its popup shown and at rest.

#include <filesystem>

namespace gb {
class HeadlessApp;
namespace sheet {

// False after a log line when the page cannot be written.
bool write_kit_sheet(HeadlessApp& app, const std::filesystem::path& png);

}  // namespace sheet
}  // namespace gb
