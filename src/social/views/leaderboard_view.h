#pragma once
// The map's leaderboard: the popup with its two tabs, the podium and list rows, and the panels for a signed-in and a
// signed-out player (social login and Sign in with Apple).

namespace gb {

class FormLeaderboard;
class Object;

FormLeaderboard& leaderboard_view(Object& canvas);

}  // namespace gb
