#pragma once
// The map's duel offer. Roles start with "UIPlayerVersusPlayer/".

namespace gb {

class Object;
class UIPlayerVersusPlayer;

UIPlayerVersusPlayer& duel_offer_view(Object& canvas);

}  // namespace gb
