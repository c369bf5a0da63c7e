// glintbay-sheet [--out DIR] [--frames N] [--atlas NAME]... [--skeleton NAME]... [--effects] [--kit]
// Writes contact sheets of the built content as PNG: DIR/atlases/<atlas>.png (a '/' in the name becomes '_'),
// DIR/skeletons/<name>.png, DIR/effects.png (every particle effect) and DIR/kit.png (the screen kit's gallery).
// Without any choice, all of them. The exit status is 0 only when every sheet was written and nothing was logged as
// an error (a missing picture, a damaged skeleton or effect).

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
#include "sheet/effect_sheet.h"
#include "sheet/kit_sheet.h"
#include "sheet/skeleton_sheet.h"

namespace {

struct Options {
    std::filesystem::path out = "sheets";
    gb::sheet::StripOptions strip;
    std::vector<std::string> atlases, skeletons;
    bool effects = false, kit = false;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--effects" || arg == "--kit") {
            (arg == "--kit" ? options.kit : options.effects) = true;
            continue;
        }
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
    if (options.atlases.empty() && options.skeletons.empty() && !options.effects && !options.kit) {
        options.atlases = gb::sheet::list_atlases(gb::Sprites::folder());
        options.skeletons = gb::sheet::list_skeletons(gb::Resources::content_folder() / "skeletons");
        options.effects = options.kit = true;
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
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the kit's buttons bring their click sounds
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: glintbay-sheet [--out DIR] [--frames N] [--atlas NAME]... [--skeleton NAME]... "
                     "[--effects] [--kit]\n";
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
        if (options.effects) {
            const auto effects = gb::sheet::list_effects(gb::Resources::content_folder() / "effects");
            ok = gb::sheet::write_effect_sheet(app, effects, options.out / "effects.png", options.strip) && ok;
        }
        if (options.kit) ok = gb::sheet::write_kit_sheet(app, options.out / "kit.png") && ok;
    }
    gb::log::set_listener({});
    return ok && errors == 0 ? 0 : 1;
}
