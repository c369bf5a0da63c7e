#pragma once
// The contact sheet of one skeleton: a row of its skins in the setup pose, then every animation as a strip of
// evenly spaced frames from its start to its end, with its length and its events.

#include <filesystem>
#include <string>

namespace gb {
class HeadlessApp;
namespace sheet {

struct StripOptions {
    int frames = 8;
    float frame_height = 240;  // page pixels
};

// `name` is content/skeletons/<name>.json. False when it does not load (it logged why) or cannot be written.
bool write_skeleton_sheet(HeadlessApp& app, const std::string& name, const std::filesystem::path& png,
                          StripOptions options = {});

}  // namespace sheet
}  // namespace gb
