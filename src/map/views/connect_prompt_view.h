#pragma once
// The prompt to connect to the social network: Jack, the first-connection gift, Connect and a close button. It
// moves in on "On" and away on "Off", whose end hides it.

namespace gb {

class Object;
class UIConnectFacebook;

UIConnectFacebook& connect_prompt_view(Object& canvas);

}  // namespace gb
