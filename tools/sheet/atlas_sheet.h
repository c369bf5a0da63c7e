#pragma once
// The contact sheet of one baked atlas: every picture on a neutral cell, fitted to it, with its name.

#include <filesystem>
#include <string>

namespace gb {
class HeadlessApp;
namespace sheet {

// `atlas` is "kit" or "characters/jack"; its description is read from Sprites::folder(). False after a log line
// naming the atlas when it cannot be read or written.
bool write_atlas_sheet(HeadlessApp& app, const std::string& atlas, const std::filesystem::path& png);

}  // namespace sheet
}  // namespace gb
