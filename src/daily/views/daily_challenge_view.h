#pragma once
// The daily challenge's screens: the offer (free and replay panels), the out-of-bubbles offer of the challenge
// scene, and the map's button that opens the offer.

namespace gb {

class Object;
class UIDailyChallenge;
class UINotHaveBall;
class MapController;

UIDailyChallenge& daily_challenge_offer_view(Object& canvas);
UINotHaveBall& not_have_ball_view(Object& canvas);
// The map's challenge button, hidden until the map's day rule shows it.
void daily_challenge_button(Object& bar, MapController& map);

}  // namespace gb
