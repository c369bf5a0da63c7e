#pragma once
// One line of the race standings.

#include <string>

namespace gb {

struct Rank {
    Rank(std::string name, int level, int avatar) : Name(std::move(name)), Level(level), avatarId(avatar) {}
    std::string Name;
    int Level = 0;
    int avatarId = 0;
    friend bool operator==(const Rank&, const Rank&) = default;
};

}  // namespace gb
