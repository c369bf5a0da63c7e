/*
 * Builds the records in one fixed order, through a small helper that fills in name, tag, chain
 * colour and target flag. The order is part of the result: a record's index plus one is the kind
 * number used by the lesson table in hand_made_levels_test.cpp, so item_sun at index 13 is kind
 * 14. Inserting or moving a record shifts every kind after it.
 */
#pragma once
// A kind table for board tests: every kind's name and tag as the catalogue gives them.

#include <string>
#include <vector>

#include "bubble/data.h"

namespace gb::testing {

inline std::vector<data> kind_table() {
    const std::vector<std::string> colours = {"blue", "green", "red", "yellow", "violet", "pink"};
    std::vector<data> table;
    const auto add = [&](std::string name, std::string tag, int chain = 0) {
        data record;
        record.Name = std::move(name);
        record.tag = std::move(tag);
        record.chain_Color = chain;
        // Reads the name from the record, because the parameter has already been moved from. The
        // suffix alone marks a target, so alfred_target counts as one too.
        record.target = record.Name.ends_with("_target");
        table.push_back(record);
    };
    for (const auto& c : colours) add(c, c);
    for (const auto& c : colours) add(c + "_target", c);
    for (const char* item : {"item_fire", "item_sun", "item_tree", "item_water"}) add(item, item);
    add("iron", "iron");
    add("ice", "ice");
    add("mal", "mal");
    for (int i = 0; i < 3; ++i) add("reaction_" + std::to_string(i), "reaction");
    for (const auto& c : colours) add(c + "_rand", c);
    // Each colour adds three chains and then three locks before the next colour starts, so blue
    // takes kinds 29 to 34 and green begins at 35. The chain colour is the index plus one, from 1
    // for blue to 6 for pink, which keeps 0 for records without one.
    for (size_t c = 0; c < colours.size(); ++c) {
        for (int i = 0; i < 3; ++i) add(colours[c] + "_chain_" + std::to_string(i), "chain", static_cast<int>(c) + 1);
        for (int i = 0; i < 3; ++i) add(colours[c] + "_lock_" + std::to_string(i), "lock", static_cast<int>(c) + 1);
    }
    for (const char* family : {"_sub", "_plus"})
        for (const auto& c : colours) add((c == "green" ? std::string("greeb") : c) + family, c);
    for (const char* name : {"die", "bubble", "rainbow", "dragon", "cloud"})
        add(name, name == std::string("rainbow") ? "Rainbow" : name);
    for (int c = 0; c < 4; ++c) add("holo_" + colours[static_cast<size_t>(c)], colours[static_cast<size_t>(c)]);
    add("holo_clean", "holo_clean");
    add("gift", "gift");
    for (const char* name : {"dark_cloud_on", "dark_cloud_off", "dark_cloud_big_on", "dark_cloud_big_off"})
        add(name, "dark_cloud");
    add("canon_on", "canon");
    add("canon_off", "canon");
    add("ball_mal_on", "ball_mal_on");
    add("ball_mal_off", "ball_mal_off");
    // A closed mask has a tag of its own, and an open one carries the plain colour's tag.
    for (const auto& c : colours) {
        add(c + "_mask_off", c + "_mask");
        add(c + "_mask_on", c);
    }
    add("turtle", "turtle");
    for (int i = 1; i <= 9; ++i) add("ball_holo_clean" + std::to_string(i), "ball_holo_clean");
    for (const char* c : {"blue", "green", "pink", "purple", "red", "yellow"})
        for (const char* shade : {"_dark", "_light"})
            add(std::string("ball_ghost_") + c + shade, c == std::string("purple") ? "violet" : c);
    for (auto [name, tag] : {std::pair{"alfred_target", "red"},
                             {"curly_target", "green"},
                             {"mermaid_target", "blue"},
                             {"arthur_target", "yellow"}})
        add(name, tag);
    // From here on pink comes before violet, the reverse of the first list: balloon_pink is kind
    // 138 and balloon_violet 139.
    const std::vector<std::string> order = {"blue", "green", "red", "yellow", "pink", "violet"};
    for (const auto& c : order) add("balloon_" + c, "balloon_" + c);
    for (const auto& c : order) add("dice_" + c, c);
    add("convolve_off", "convolve");
    add("convolve_on", "convolve");
    // Both stages of a colour stand side by side, filling kinds 148 to 159, the end of the table.
    for (const auto& c : order)
        for (int stage = 1; stage <= 2; ++stage) add("convolve_" + c + "_" + std::to_string(stage), c);
    return table;
}

}  // namespace gb::testing
