#pragma once
// A dialog of the stand-ins that is not part of the game: over every scene, without motion, so that it answers
// while the game's time stands still. It says which outside service it stands for and that it is local.

#include <functional>
#include <string>

namespace gb::sandbox {

struct LocalDialogSpec {
    std::string name;     // "LocalSocial"; its buttons are "<name>/ok" roles given below
    std::string title;    // "Social network"
    std::string notice;   // "Local stand-in, nothing leaves this machine"
    std::string detail;   // what the answer will be
    std::string ok_role;  // "LocalSocial/signin"
    std::string ok_text;
    std::string cancel_role;  // empty: no cancel button
    std::function<void()> ok;
    std::function<void()> cancel;
};

void show_local_dialog(const LocalDialogSpec& spec);
void hide_local_dialog(const std::string& name);

// A short note along the top of the screen, over every scene, that fades by itself: the share sheet's stand-in.
void show_local_note(const std::string& text);

}  // namespace gb::sandbox
