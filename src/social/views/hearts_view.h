#pragma once
// The hearts between friends on the map: the messages popup and its button, and the lives popup's friend picker.

namespace gb {

class ButtonMessages;
class FormMessage;
class Object;
class UISendFriends;

FormMessage& messages_view(Object& canvas);
// The envelope at the map's right edge, hidden until the map or a login shows it.
ButtonMessages& messages_button(Object& parent, FormMessage& form);
UISendFriends& send_friends_view(Object& canvas);

}  // namespace gb
