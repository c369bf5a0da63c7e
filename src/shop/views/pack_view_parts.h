#pragma once
// Pieces the pack screens share: tap handlers that reach their form through a Ref, a localized label, the
// offer's countdown pill, a pack's contents as a row of reward icons, and the green price button.

#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"
#include "shop/packs/gift_pack.h"
#include "ui/kit/kit.h"
#include "ui/localization/key.h"

namespace gb {

class CountDownTimes;
class LocalizePrice;
class Text;

template <class T, class F>
std::function<void()> on(T& owner, F action) {
    return [target = Ref<T>(owner), action] {
        if (target) action(*target);
    };
}

// A rectangle centred at `at` from the top centre of its parent.
RectSpec from_top(glm::vec2 at, glm::vec2 size);

Text& localized(Object& parent, std::string name, Key key, const kit::LabelSpec& spec);

// The countdown pill: a clock and the time left of the timed pack's shared countdown (entry 0, key
// "CountDownTimePack", in minutes, running while the game is closed).
CountDownTimes& pack_countdown(Object& parent, RectSpec rect);

// The picture of a reward kind.
const char* reward_picture(BoostType type);

// A pack's coins, hours and boosters, centred in rows of `width`, cells of `cell` wide and 1.16 times as high.
void pack_contents(Object& parent, const GiftPack& pack, glm::vec2 at, float width, float cell = 112);

struct PriceButton {
    LocalizePrice& price;
    Button& button;
};
// The green buy button, labelled with the store's price of the product.
PriceButton price_button(Object& parent, const std::string& role, RectSpec rect, std::function<void()> on_click);
// The struck-out price before the offer.
LocalizePrice& old_price(Object& parent, RectSpec rect);

}  // namespace gb
