#pragma once
// The maker's new games from a table of the scene: each opening shows the next row, starting again with the first
// row in every run. And the JSON variant of the list, which fetches its file from the maker's web host and reads
// nothing of it.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace gb {

class Image;
class Text;

struct DataNewGame {
    std::string nameGame;
    SpriteRef sprAvt;
    std::string linkGame;
};

class PopupNewGames : public Component {
public:
    std::vector<DataNewGame> dataNewGame;
    Ref<Image> imgAvt;
    Ref<Text> txtName;
    int indexGame = 0;

    void Init();
    void _OnClickDownload();

protected:
    void on_enable() override { Init(); }
};

struct parseJSON {
    std::string title, id, but_title, but_image;
};

class Moregame : public Component {
public:
    // Beside the cross-promotion list on the web host of the settings.
    static constexpr std::string_view kPath = "/more_game/files/android.json";

protected:
    void start() override;
};

}  // namespace gb
