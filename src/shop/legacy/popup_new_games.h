#pragma once
// The maker's new games from a table of the scene: each opening shows the next row, starting again with the first
// row in every run. And the unfinished JSON variant of the list, which fetches a placeholder address and reads
// nothing.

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
protected:
    void start() override;
};

}  // namespace gb
