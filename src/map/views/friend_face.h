#pragma once
// A friend's profile picture in the round of a friend marker, shown once the picture is in.

namespace gb {

class Avatar;
class Object;

// The marker is the friend pin picture; the face goes in its round, the pin itself stays.
Avatar& add_friend_face(Object& marker);

}  // namespace gb
