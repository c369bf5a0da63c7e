#pragma once
// The duel's level screens one by one, for add_duel_level_views and the tests.

namespace gb {

class Object;
class UIPVPNotify;
class UIPVPReward;
class UIRivalGamePlay;

UIPVPNotify& duel_banner_view(Object& canvas);
UIRivalGamePlay& rival_panel_view(Object& canvas);
UIPVPReward& duel_result_view(Object& canvas);

}  // namespace gb
