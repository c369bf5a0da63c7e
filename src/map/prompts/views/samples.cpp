/*
 * Builds each prompt on the given canvas and opens it at once with sample content.
 */
#include "map/prompts/views/samples.h"

#include "map/prompts/form_gift_tutorial.h"
#include "map/prompts/form_rate.h"
#include "map/prompts/ui_push.h"
#include "map/prompts/views/gift_tutorial_view.h"
#include "map/prompts/views/push_view.h"
#include "map/prompts/views/rate_view.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
constexpr int kTelescopeGift = 2;
}  // namespace

void open_rate_sample(Object& canvas) {
    add_rate_prompt(canvas).Open();
}

void open_push_sample(Object& canvas) {
    UIPush& push = add_push_prompt(canvas);
    push.Open();
    // Has to follow Open, which writes the promoted game's name, or an empty text, into the same
    // label.
    push.txtPush->set_text("Glintbay Island Adventures");
}

void open_gift_tutorial_sample(Object& canvas) {
    FormGiftTutorial& gift = add_gift_tutorial(canvas);
    // Set before Open, so that the gift is already chosen when the form opens.
    gift.IndexItems = kTelescopeGift;
    gift.Open();
}

}  // namespace gb
