/*
 * Plays a score text's whole showing each time its object is enabled: pop, rise, fade and a ring
 * of sparks. awake saves the label's plain colour, outline and size, so it must run before
 * on_enable, which puts them back and starts the tweens. The first update after that applies the
 * bonus look once, if the text is long enough.
 */
#include "level/views/floating_text.h"

#include <cmath>
#include <numbers>

#include "platform/anim/tween.h"
#include "platform/system/random.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/kit/elements.h"

namespace gb {

namespace {
constexpr float kSparkSeconds = 0.55f;

Graphic* label_of(Object& root) {
    return root.child_count() > 0 ? root.child(0).get<Graphic>() : nullptr;
}

Text* text_of(Object& root) {
    return root.child_count() > 0 ? root.child(0).get<Text>() : nullptr;
}

// The text's height over its element's middle, in canvas pixels, and back over the middle: a plain text of an earlier
// showing may have stepped aside.
void lift(Text& text, float height) {
    if (auto* rect = text.object().get<RectTransform>()) rect->set_anchored_position({0, height});
}
}  // namespace

void FloatingText::awake() {
    if (Graphic* label = label_of(object())) m_color = label->color();
    if (Text* text = text_of(object())) {
        m_outline = text->outline.color;
        m_size = text->font_size;
    }
}

void FloatingText::update() {
    if (m_styled) return;
    m_styled = true;
    restyle();
}

void FloatingText::restyle() {
    Text* text = text_of(object());
    if (!bonus || !text) return;
    // The length of the written text decides: with the default of 3, "90" stays plain and "100" is
    // restyled.
    if (text->text().size() < bonus->min_digits) return;
    m_standing_out = true;
    text->set_color(bonus->fill);
    text->outline.color = bonus->outline;
    // Grown from the saved size, so repeated showings don't compound; the cast drops the fraction,
    // so 45 at 1.3 gives 58.
    text->font_size = static_cast<int>(static_cast<float>(m_size) * bonus->grow);
    lift(*text, bonus->lift);
}

void FloatingText::on_enable() {
    Object& root = object();
    tween::kill(root);
    tween::scale(root, 1, motion.grow_seconds, {.ease = Ease::OutBack}).from(glm::vec3(motion.from_scale));
    if (motion.rise != 0) {
        // With a rise of 40 and a scatter of 0.25 the spread is 10: the text climbs 30 to 50 and
        // drifts up to 10 either way.
        const float spread = motion.scatter * motion.rise;
        RandomStream& looks = Random::cosmetic();
        const glm::vec2 drift{looks.range(-spread, spread), motion.rise + looks.range(-spread, spread)};
        tween::move_local(root, drift, motion.rise_seconds, {.ease = Ease::OutCubic, .relative = true});
    }
    if (motion.tilt != 0) tween::punch_rotation(root, motion.tilt, motion.grow_seconds * 2.5f);
    m_styled = m_standing_out = false;
    if (Text* text = text_of(root)) {
        text->outline.color = m_outline;
        text->font_size = m_size;
        lift(*text, 0);
    }
    if (Graphic* label = label_of(root)) {
        // The fade runs on the label, not the root, so it is stopped here separately; the saved
        // colour then brings back the alpha an earlier fade took away.
        tween::kill(label->object());
        label->set_color(m_color);
        tween::fade(label->object(), 0, motion.fade_seconds, {.delay = motion.fade_delay});
    }
    const size_t count = sparks.size();
    for (size_t i = 0; i < count; ++i) {
        if (!sparks[i]) continue;
        Object& spark = *sparks[i];
        // The half step centres each spark in its share of the circle: four sparks leave at 45,
        // 135, 225 and 315 degrees.
        const float turn = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // Alternate sparks fly a little shorter, so that the ring reads as a burst and not a wheel.
        const float reach = spark_reach * (i % 2 == 0 ? 1.0f : 0.7f);
        tween::kill(spark);
        // The move below ends at a fixed point, so a spark left out there by an earlier showing
        // must first return to the middle.
        spark.set_local_position({0, 0, 0});
        tween::move_local(spark, glm::vec2(std::cos(turn), std::sin(turn)) * reach, kSparkSeconds,
                          {.ease = Ease::OutCubic});
        tween::scale(spark, 0, kSparkSeconds, {.ease = Ease::InQuad}).from(glm::vec3(1));
        tween::rotate_local(spark, 180, kSparkSeconds, {.relative = true});
        if (Graphic* picture = spark.get<Graphic>()) {
            picture->set_color(Color{picture->color().r, picture->color().g, picture->color().b, 1});
            tween::fade(spark, 0, kSparkSeconds * 0.5f, {.delay = kSparkSeconds * 0.5f});
        }
    }
}

// Call this once the text is in place: the label is looked up as the first child, so a spark must
// not take that position.
void add_sparks(FloatingText& text, const char* picture, int count, float size, Color tint) {
    for (int i = 0; i < count; ++i) {
        Image& spark =
            kit::picture(text.object(), "Spark", {.picture = picture, .rect = {.size = {size, size}}, .color = tint});
        text.sparks.emplace_back(spark.object());
    }
}

}  // namespace gb
