#pragma once
// One row of the leaderboard: place, name, level, score, stars and the listed player's picture. Every value is
// shown as text. The picture is asked for once per player the row shows; an answer for a player the row no longer
// shows is dropped.

#include <string>

#include "platform/core/component.h"

namespace gb {

class Image;
class Text;

class ItemLeaderboard : public Component {
public:
    std::string fbId;
    Ref<Text> txtRank, txtLevel, txtName, txtScore, txtStar;
    Ref<Image> imgAvt;

    void Fill(int rank, const std::string& name, const std::string& level, const std::string& score,
              const std::string& stars, std::string id);

protected:
    void start() override;

private:
    void RequestPicture();
    std::string m_asked;
    bool m_started = false;
};

}  // namespace gb
