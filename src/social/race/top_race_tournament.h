#pragma once
// One line of the race board: the place with its medal and chest, the face, the name and the level reached.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;
class Text;
class TweenSet;

// What one row shows.
struct RaceTournamentBase {
    RaceTournamentBase() = default;
    RaceTournamentBase(SpriteRef avatar, std::string name, int rank, int level, bool user)
        : avatar(std::move(avatar)), name(std::move(name)), rank(rank), level(level), user(user) {}
    SpriteRef avatar;
    std::string name;
    int rank = 0;
    int level = 0;
    bool user = false;
    const SpriteRef& Avatar() const { return avatar; }
    const std::string& Name() const { return name; }
    int Rank() const { return rank; }
    int Level() const { return level; }
    bool User() const { return user; }
};

class TopRaceTournament : public Component {
public:
    Ref<Image> BG, avatar, iconBox;
    std::vector<Ref<Image>> BGIcons;
    Ref<Text> txtName, txtLevelCurrent, txtTop, txtRankPlage;
    SpriteRef sprMyBackground;
    std::vector<SpriteRef> sprBackground, sprIcon, sprIconBox;  // by place from 1; the last background is for 4th on
    Ref<TweenSet> popup;                                        // "Open"

    RaceTournamentBase data;
    // The row's data as it was shown.
    bool thisUser = false;
    int thisRank = 0, thisLevelCurrent = 0;
    SpriteRef thisAvatar;
    std::string thisName;

    virtual void Init(const RaceTournamentBase& base);
    void Open();
    void Close();
};

}  // namespace gb
