#pragma once
// The rating prompt on a canvas, hidden until its Open. Roles: "FormRate/star1" to "FormRate/star5",
// "FormRate/rate", "FormRate/close" and the thank-you panel's "FormRate/ok".

namespace gb {

class FormRate;
class Object;

FormRate& add_rate_prompt(Object& canvas);

}  // namespace gb
