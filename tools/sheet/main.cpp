// glintbay-sheet [--out DIR] [--frames N] [--atlas NAME]... [--skeleton NAME]...
// Writes contact sheets of the built content as PNG: DIR/atlases/<atlas>.png (a '/' in the name becomes '_') and
// DIR/skeletons/<name>.png. Without --atlas or --skeleton, every atlas and every skeleton. The exit status is 0 only
// when every sheet was written and nothing was logged as an error (a missing picture, a damaged skeleton).

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/app/headless_app.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/render/sprites.h"
#include "sheet/atlas_sheet.h"
#include "sheet/content_list.h"
#include "sheet/skeleton_sheet.h"

namespace {

struct Options {
    std::filesystem::path out = "sheets";
    gb::sheet::StripOptions strip;
    std::vector<std::string> atlases, skeletons;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--out")
            options.out = value;
        else if (arg == "--frames")
            options.strip.frames = std::atoi(value.c_str());
        else if (arg == "--atlas")
            options.atlases.push_back(value);
        else if (arg == "--skeleton")
            options.skeletons.push_back(value);
        else
            return false;
    }
    if (options.atlases.empty() && options.skeletons.empty()) {
        options.atlases = gb::sheet::list_atlases(gb::Sprites::folder());
        options.skeletons = gb::sheet::list_skeletons(gb::Resources::content_folder() / "skeletons");
    }
    return options.strip.frames > 0;
}

std::string file_name(std::string name) {
    for (char& c : name)
        if (c == '/') c = '_';
    return name + ".png";
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: glintbay-sheet [--out DIR] [--frames N] [--atlas NAME]... [--skeleton NAME]...\n";
        return 2;
    }
    int errors = 0;
    gb::log::set_listener([&](gb::log::Level level, std::string_view line) {
        if (level == gb::log::Level::Error) ++errors;
        std::cerr << line << "\n";
    });
    std::filesystem::create_directories(options.out / "atlases");
    std::filesystem::create_directories(options.out / "skeletons");
    bool ok = true;
    {
        gb::HeadlessApp app;
        for (const auto& atlas : options.atlases)
            ok = gb::sheet::write_atlas_sheet(app, atlas, options.out / "atlases" / file_name(atlas)) && ok;
        for (const auto& skeleton : options.skeletons)
            ok = gb::sheet::write_skeleton_sheet(app, skeleton, options.out / "skeletons" / file_name(skeleton),
                                                 options.strip) &&
                 ok;
    }
    gb::log::set_listener({});
    return ok && errors == 0 ? 0 : 1;
}
