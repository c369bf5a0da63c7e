#pragma once
// The offline popup: Jack, worried, over the message and one OK button. It rests hidden until Init.

namespace gb {

class Object;
class UIInternetDisconnect;

// `canvas` carries a Canvas. Roles start with "UIInternetDisconnect/".
UIInternetDisconnect& internet_disconnect_view(Object& canvas);

}  // namespace gb
