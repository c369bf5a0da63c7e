#pragma once
// A friend's row of the older leaderboard: rank, name cut to fit, and the friend's picture when it arrives.

#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace gb {

class Image;
class Text;

class EntryFriendLb : public Component {
public:
    static constexpr size_t kLongestName = 10;  // characters
    static constexpr int kPictureSize = 50;

    std::string Rankstring, namestr, facebookID;
    Ref<Text> txtName, txtRank;
    Ref<Image> profilePic;

    // A name longer than 10 characters, cut to 10 and then before the last space among them.
    static std::string ShortName(std::string_view name);

protected:
    void start() override;
};

}  // namespace gb
