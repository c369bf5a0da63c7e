/*
 * Builds the objects that stand in for adverts, each under a root with its own canvas, and returns
 * the root to the caller. Neither function keeps a reference: the caller must destroy the root to
 * take the advert off the screen. The full-screen version reports back through the callbacks of
 * its spec, the reward from a countdown component on the root and the closing from a button. The
 * boxes report nothing. Text is looked up when an object is built, apart from the countdown's
 * label, which is looked up again as it changes.
 */
#include "sandbox/advert_placeholder.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"
#include "ui/localization/localization_manager.h"

namespace gb::sandbox {

namespace {
constexpr int kPlaceholderOrder = 950;  // over every scene's popups and covers, under nothing of the game
// Below the placeholder's 950, so a full-screen advert covers a banner that is still shown.
constexpr int kBoxOrder = 940;
constexpr const char* kName = "TestAdvert";
constexpr Color kScreen = Color::bytes(0x10, 0x24, 0x3a, 0xf0);
constexpr Color kBoxColour = Color::bytes(0x26, 0x4d, 0x73, 0xe6);

// The stand-in's words in the player's language, with {0} filled in; English before any language is loaded, since
// the launch's app-open advert can come first.
std::string words(Key key, std::string_view english, std::string_view value = {}) {
    const LocalizationManager* texts = LocalizationManager::instance.get();
    std::string said = texts && texts->GetIsReady() ? texts->GetLocalizedValue(key) : std::string(english);
    // Only the first {0} is replaced, and 3 is its length: "Reward in {0} s" with "2" gives
    // "Reward in 2 s". A translation without {0} simply drops the value.
    if (const size_t at = said.find("{0}"); at != std::string::npos) said.replace(at, 3, value);
    return said;
}

std::string title_of(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return words(Key::AdvertRewardedVideo, "Rewarded video");
        case AdFormat::AppOpen: return words(Key::AdvertAppOpen, "App-open advert");
        case AdFormat::Banner: return words(Key::AdvertBanner, "Banner");
        case AdFormat::MediumRectangle: return words(Key::AdvertMediumRectangle, "Medium rectangle");
        // Leaves the switch for the return below, which also gives any unlisted value a title.
        case AdFormat::Interstitial: break;
    }
    return words(Key::AdvertInterstitial, "Interstitial");
}

// Counts real seconds, so that a game at time scale 0 still sees the video end.
class RewardCountdown : public Component {
public:
    float left = 0;
    Ref<Text> label;
    std::function<void()> earned;

protected:
    void update() override {
        // Idle until left is set above 0, and idle again once the time has run out, so the ending
        // below happens once.
        if (left <= 0) return;
        left -= Time::unscaled_delta;
        if (left > 0) {
            // Rounding up means the label never shows 0 while time remains: 2.1 s left reads as 3,
            // and 0.4 s as 1.
            const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
            if (label) label->set_text(words(Key::AdvertRewardIn, "Reward in {0} s", seconds));
            return;
        }
        if (label) label->set_text(words(Key::AdvertRewardEarned, "Reward earned"));
        // The callback is moved out of the member before it runs, so it cannot be called a second
        // time from here.
        if (auto done = std::exchange(earned, nullptr)) done();
    }
};

Object& kept_canvas(const char* name, int order) {
    Object& root = Object::create(name);
    root.keep();
    root.add<Canvas>().order = order;
    return root;
}

RectSpec at(float y, glm::vec2 size) {
    return {.position = {0, y}, .size = size};
}
}  // namespace

Ref<Object> show_advert_placeholder(const PlaceholderSpec& spec) {
    Object& root = kept_canvas(kName, kPlaceholderOrder);
    // Only the placeholder gets a raycaster; the boxes of show_advert_box go without one.
    root.add<Raycaster>();
    kit::picture(root, "Screen", {.color = kScreen, .takes_pointer = true});
    // No motion: the placeholder must work while the game's time stands still.
    auto parts = kit::popup(root, {.name = kName, .title = title_of(spec.format), .size = {620, 760}, .close = false});
    kit::picture(parts.content, "Bubble", {.picture = "bubbles/blue", .rect = at(150, {150, 150})});
    kit::label(parts.content, "Notice",
               {.text = words(Key::AdvertStandInNotice, "Stand-in advert: no advert network here"),
                .rect = at(20, {540, 110}),
                .color = kit::style::kRedOutline});
    Text& status = kit::label(
        parts.content, "Status",
        {.text = spec.reward_seconds > 0 ? words(Key::AdvertWatchForReward, "Watch to the end for the reward")
                                         : words(Key::AdvertCloseToGoOn, "Close it to go on"),
         .rect = at(-80, {540, 60}),
         .size = kit::style::kSmallSize});
    // Without a reward time no countdown is added, and the status keeps the text it was built
    // with. With one, that text is replaced at the first update.
    if (spec.reward_seconds > 0) {
        auto& countdown = root.add<RewardCountdown>();
        countdown.left = spec.reward_seconds;
        countdown.label = status;
        countdown.earned = spec.earned;
    }
    // The button works from the start, also while a reward is still counting down. It only calls
    // on_close and does not remove the placeholder itself.
    kit::button(parts.content,
                {.role = std::string(kName) + "/close",
                 .text = words(Key::AdvertClose, "Close"),
                 .tone = kit::Tone::Red,
                 .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 90}, .size = {300, 110}},
                 .on_click = spec.on_close});
    return Ref<Object>(root);
}

Ref<Object> show_advert_box(AdFormat format, AdPosition position) {
    Object& root = kept_canvas(format == AdFormat::Banner ? "TestBanner" : "TestMrec", kBoxOrder);
    const bool banner = format == AdFormat::Banner;
    const bool top = position == AdPosition::TopCenter;
    // The anchor picks the top edge, the middle or the bottom edge of the canvas; every position
    // other than TopCenter and Centered falls to the bottom.
    const float y_anchor = top ? 1.0f : (position == AdPosition::Centered ? 0.5f : 0.0f);
    const glm::vec2 size = banner ? glm::vec2{720, 110} : glm::vec2{600, 500};
    // Half the height, inward from the anchored edge, keeps the whole box on screen: a bottom
    // banner sits at 110 / 2 = 55, a top medium rectangle at -500 / 2 = -250.
    const float y = top ? -size.y / 2 : (position == AdPosition::Centered ? 0 : size.y / 2);
    Image& box = kit::picture(
        root, "Box",
        {.rect = {.anchor_min = {0.5f, y_anchor}, .anchor_max = {0.5f, y_anchor}, .position = {0, y}, .size = size},
         .color = kBoxColour});
    kit::label(box.object(), "Label",
               {.text = words(Key::AdvertStandInBox, "Stand-in: {0}", title_of(format)),
                .color = Color::white(),
                .shrink = true});
    return Ref<Object>(root);
}

}  // namespace gb::sandbox
