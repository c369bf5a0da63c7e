/*
 * Switches off objNeo, or the component's own object, on awake when flagFB is 1 and FBlogout is 0.
 */
#include "social/legacy/fb_obj.h"

#include "platform/core/object.h"
#include "platform/prefs/prefs.h"

namespace gb {

void FBobj::awake() {
    if (Prefs::get_int("flagFB") != 1 || Prefs::get_int("FBlogout") != 0) return;
    if (Object* target = objNeo.get())
        target->set_active(false);
    else
        object().set_active(false);
}

}  // namespace gb
