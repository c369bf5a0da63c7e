#pragma once
// The stand-ins of the deep-link service, the share sheet and Sign in with Apple, all local and saying so on screen.
//
// Deep links: the long link is the link itself; a short link is "https://<domain prefix>/<n>" remembered for this
// machine. The setting "link_standin.opened_with" (a whole link) plays the app being opened through that link, a
// frame after the game listens for it; open_link() plays a later one.
// Share sheet: shows the shared text in a note over every scene and keeps it for shared_texts().
// Sign in with Apple: a dialog ("LocalApple/signin", "LocalApple/cancel"); the signed-in id is kept in the save
// folder so that the credential check answers Authorized for it, and NotFound for any other.

#include <memory>
#include <string>
#include <vector>

#include "platform/services/apple_sign_in.h"
#include "platform/services/deep_links.h"
#include "platform/services/share_sheet.h"

namespace gb::sandbox {

std::shared_ptr<DeepLinks> make_local_links();
std::shared_ptr<ShareSheet> make_local_share_sheet();
std::shared_ptr<AppleSignIn> make_local_apple_sign_in();

// Delivers url as a link that opened the app, to whoever listens.
void open_link(const std::string& url);
// What the share sheet was given since the last call.
std::vector<std::string> take_shared_texts();

}  // namespace gb::sandbox
