#pragma once
// The update prompt: up to three lines of what the new version brings, and a button to the store page.

#include <string>
#include <vector>

#include "ui/forms/form_base.h"

namespace gb {

class Text;

class FormUpdate : public FormBase {
public:
    std::vector<Ref<Object>> lstGrid;  // the line objects, hidden until filled
    std::vector<Ref<Text>> lstText;    // the text inside each line, index for index

    void Open() override;
    void _Init();
    void _OnClick();
    // How many lines a remote count may fill: no more than there are lines and texts for.
    int LinesToShow(int remoteCount) const;
    // A line as shown: the remote settings' own notes stand as written; the built-in ones, which stand in while
    // the settings bring none, read in the player's language.
    static std::string NoteShown(int line, const std::string& note);
};

}  // namespace gb
