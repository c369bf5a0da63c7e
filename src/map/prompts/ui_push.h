#pragma once
// The cross-promotion prompt after a won level: the maker's promoted game with its icon and name, and a Dragon
// booster for opening its store page. Closing it opens the level-won screen.

#include "ui/forms/form_base.h"

namespace gb {

class Image;
class Text;

class UIPush : public FormBase {
public:
    static constexpr int kDownloadDragons = 1;

    Ref<Image> imgPush;  // the promoted game's icon; the scene's picture stays until a web icon arrives
    Ref<Text> txtPush;   // its name

    void Open() override;
    void Close() override;
    void _OnClickDownload();

    // Whether an icon address can be fetched: it names the web protocol.
    static bool IsWebLink(std::string_view link);
};

}  // namespace gb
