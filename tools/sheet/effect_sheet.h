#pragma once
// The contact sheet of particle effects: one row an effect, its frames spaced evenly over its life (until its last
// particle is gone, or a few seconds of a looping one), each row scaled to fit its own spread, with its length.

#include <filesystem>
#include <string>
#include <vector>

#include "sheet/skeleton_sheet.h"

namespace gb {
class HeadlessApp;
namespace sheet {

// `names` are content/effects/<name>.json; `options.frames` frames a row, of a height of its own. False when one
// does not load (it logged why) or the page cannot be written; the rows that loaded are drawn all the same.
bool write_effect_sheet(HeadlessApp& app, const std::vector<std::string>& names, const std::filesystem::path& png,
                        StripOptions options = {});

}  // namespace sheet
}  // namespace gb
