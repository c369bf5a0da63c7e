#include "sandbox/advert_placeholder.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raycaster.h"
#include "platform/ui/text.h"
#include "ui/kit/kit.h"

namespace gb::sandbox {

namespace {
constexpr int kPlaceholderOrder = 950;  // over every scene's popups and covers, under nothing of the game
constexpr int kBoxOrder = 940;
constexpr const char* kName = "TestAdvert";
constexpr Color kScreen = Color::bytes(0x10, 0x24, 0x3a, 0xf0);
constexpr Color kBoxColour = Color::bytes(0x26, 0x4d, 0x73, 0xe6);

const char* title_of(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "Rewarded video";
        case AdFormat::AppOpen: return "App-open advert";
        case AdFormat::Banner: return "Banner";
        case AdFormat::MediumRectangle: return "Medium rectangle";
        case AdFormat::Interstitial: break;
    }
    return "Interstitial";
}

// Counts real seconds, so that a game at time scale 0 still sees the video end.
class RewardCountdown : public Component {
public:
    float left = 0;
    Ref<Text> label;
    std::function<void()> earned;

protected:
    void update() override {
        if (left <= 0) return;
        left -= Time::unscaled_delta;
        if (left > 0) {
            if (label) label->set_text("Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
            return;
        }
        if (label) label->set_text("Reward earned");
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
    root.add<Raycaster>();
    kit::picture(root, "Screen", {.color = kScreen, .takes_pointer = true});
    // No motion: the placeholder must work while the game's time stands still.
    auto parts = kit::popup(root, {.name = kName, .title = title_of(spec.format), .size = {620, 760}, .close = false});
    Image& bubble = kit::picture(parts.content, "Bubble", {.picture = "bubbles/blue", .rect = at(150, {150, 150})});
    (void)bubble;
    kit::label(parts.content, "Notice",
               {.text = "Stand-in advert: no advert network here",
                .rect = at(20, {540, 110}),
                .color = kit::style::kRedOutline});
    Text& status =
        kit::label(parts.content, "Status",
                   {.text = spec.reward_seconds > 0 ? "Watch to the end for the reward" : "Close it to go on",
                    .rect = at(-80, {540, 60}),
                    .size = kit::style::kSmallSize});
    if (spec.reward_seconds > 0) {
        auto& countdown = root.add<RewardCountdown>();
        countdown.left = spec.reward_seconds;
        countdown.label = status;
        countdown.earned = spec.earned;
    }
    kit::button(parts.content,
                {.role = std::string(kName) + "/close",
                 .text = "Close",
                 .tone = kit::Tone::Red,
                 .rect = {.anchor_min = {0.5f, 0}, .anchor_max = {0.5f, 0}, .position = {0, 90}, .size = {300, 110}},
                 .on_click = spec.on_close});
    return Ref<Object>(root);
}

Ref<Object> show_advert_box(AdFormat format, AdPosition position) {
    Object& root = kept_canvas(format == AdFormat::Banner ? "TestBanner" : "TestMrec", kBoxOrder);
    const bool banner = format == AdFormat::Banner;
    const bool top = position == AdPosition::TopCenter;
    const float y_anchor = top ? 1.0f : (position == AdPosition::Centered ? 0.5f : 0.0f);
    const glm::vec2 size = banner ? glm::vec2{720, 110} : glm::vec2{600, 500};
    const float y = top ? -size.y / 2 : (position == AdPosition::Centered ? 0 : size.y / 2);
    Image& box = kit::picture(
        root, "Box",
        {.rect = {.anchor_min = {0.5f, y_anchor}, .anchor_max = {0.5f, y_anchor}, .position = {0, y}, .size = size},
         .color = kBoxColour});
    kit::label(box.object(), "Label",
               {.text = std::string("Stand-in ") + title_of(format), .color = Color::white(), .shrink = true});
    return Ref<Object>(root);
}

}  // namespace gb::sandbox
