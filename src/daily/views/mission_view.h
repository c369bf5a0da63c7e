#pragma once
// The missions and achievements screen and the completion banner, built from the kit.

namespace gb {

class FormMission;
class MissionNotifyControl;
class Object;

// `canvas` carries a Canvas. Roles start with "FormMission/"; rows are "FormMission/daily/<group>/get" and
// "FormMission/achievement/<group>/go". The screen starts hidden.
FormMission& mission_view(Object& canvas);
// The banner that slides in from the top when a goal is finished; on the map and in a level.
MissionNotifyControl& mission_notify_view(Object& canvas);

}  // namespace gb
