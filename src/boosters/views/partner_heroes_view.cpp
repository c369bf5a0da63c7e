/*
 * Builds the five heroes of a level on one canvas and stores each in its GamePlay field. The build
 * runs in layers: hero() makes the cover, figure and audio sources, partner() adds the animation
 * names and clip list the four partners share, and one function per character adds his own effects
 * and sounds. Objects are only made, wired and hidden here; nothing is played. Places are canvas
 * units written out by hand, and several of them have to agree with each other.
 */
#include "boosters/views/partner_heroes_view.h"

#include <memory>
#include <string>

#include "boosters/god_sea.h"
#include "boosters/partners/alfield.h"
#include "boosters/partners/curly_alga.h"
#include "boosters/partners/golden_arthur.h"
#include "boosters/partners/mermaid.h"
#include "boosters/views/circle_fade.h"
#include "level/game_play.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui/kit/elements.h"

namespace gb {

namespace {
constexpr int kHeroesOrder = 50;  // over the board, its bars and the flying scores; under the screens (100)
constexpr Color kCoverColour = Color::bytes(0x0b, 0x17, 0x3a);
constexpr glm::vec2 kFigureAt{0, -40};  // from the screen's centre
constexpr glm::vec2 kFigureSize{520, 520};
// Scales the figure alone: 520 units are drawn as 572, while the effects beside it keep their
// given sizes.
constexpr float kFigureScale = 1.1f;
constexpr float kFlashSeconds = 0.7f;

RectSpec centred(glm::vec2 at, glm::vec2 size) {
    return {.position = at, .size = size};
}

// Makes a square picture that starts hidden and returns its object, so that a hero can switch it
// on. The place counts from the hero's root, not from his figure, so changing kFigureAt or
// kFigureScale shifts the figure against its effects.
Object& effect(Object& parent, const char* name, const char* picture, glm::vec2 at, float size, Color colour) {
    Image& image = kit::picture(parent, name, {.picture = picture, .rect = centred(at, {size, size}), .color = colour});
    image.object().set_active(false);
    return image.object();
}

AudioClip clip(const std::string& name) {
    return Audio::clip("sounds/" + name);
}

// The parts every hero has: cover, figure and two voices.
template <class Hero>
Hero& hero(Object& canvas, const char* name, const char* skeleton) {
    Object& root = kit::element(canvas, name);
    auto& cover = kit::element(root, "Mask").add<CircleFade>();
    cover.set_color(kCoverColour);
    cover.object().set_active(false);
    Object& figure = kit::element(root, "Figure", centred(kFigureAt, kFigureSize));
    figure.set_local_scale(kFigureScale);
    auto& graphic = figure.add<SkeletonGraphic>(skeleton);
    figure.set_active(false);
    auto& self = root.add<Hero>();
    self.mask = cover;
    self.skeletonAnimation = graphic;
    // Both sources sit on the root, which stays active, so hiding the figure does not switch off
    // the object a voice plays from.
    self.theAudio = root.add<AudioSource>();
    self.audioEffect = root.add<AudioSource>();
    return self;  // the root stays on, empty while its cover, figure and effects are hidden
}

// Adds to hero() what the partners share. The voice argument is a file prefix: "curly" gives
// sounds/curly_voice as the first clip, while the second is alfred_detonator for each of them. The
// same four animation names go to every partner, so each skeleton has to carry them.
template <class Partner>
Partner& partner(Object& canvas, const char* name, const char* skeleton, const std::string& voice) {
    Partner& p = hero<Partner>(canvas, name, skeleton);
    p.animAppear = "appear";
    p.animAttack = "attack";
    p.animCharging = "charging";
    p.animFinish = "finish";
    p.clipAudio = {clip(voice + "_voice"), clip("alfred_detonator")};
    return p;
}

Alfield& alfred(Object& canvas) {
    Alfield& a = partner<Alfield>(canvas, "Alfield", "alfred", "alfred");
    a.effLight = effect(a.object(), "effLight", "effects/glow", {60, 200}, 360, Color::bytes(0xff, 0x8a, 0x3d));
    a.jump = clip("alfred_jump");
    a.spell = clip("alfred_spell");
    a.kaboom = clip("alfred_kaboom");
    a.end = clip("alfred_end");
    return a;
}

CurlyAlga& curly(Object& canvas) {
    CurlyAlga& c = partner<CurlyAlga>(canvas, "CurlyAlga", "curly", "curly");
    const Color green = Color::bytes(0x7d, 0xe0, 0x5a);
    c.effHandCurly = effect(c.object(), "effHandCurly", "effects/glow", {150, 160}, 200, green);
    c.effGun = effect(c.object(), "effGun", "effects/ring", {150, 160}, 150, green);
    c.effFly = effect(c.object(), "effFly", "effects/star", {150, 160}, 120, green);
    // An empty one-unit marker at the same point as the three effects above; move them together.
    c.posStartFly = kit::element(c.object(), "posStartFly", centred({150, 160}, {1, 1}));
    c.appear = clip("curly_appear");
    c.smile = clip("curly_smile");
    c.skilling = clip("curly_skilling");
    c.wingEffect = clip("curly_wing");
    c.spellEffect = clip("curly_spell");
    return c;
}

Mermaid& mermew(Object& canvas) {
    Mermaid& m = partner<Mermaid>(canvas, "Mermaid", "mermew", "mermew");
    const Color blue = Color::bytes(0x6c, 0xc8, 0xff);
    m.effHandL = effect(m.object(), "effHandL", "effects/glow", {-140, 170}, 180, blue);
    m.effHandR = effect(m.object(), "effHandR", "effects/glow", {140, 170}, 180, blue);
    // The same point as effCircle's place on the next line, so a change to one belongs in the
    // other too.
    m.startPosEff = {0, 260, 0};
    m.effCircle = effect(m.object(), "effCircle", "effects/ring", {0, 260}, 140, blue);
    m.end = clip("mermew_end");
    m.spell = clip("mermew_spell");
    m.spellEffect = clip("mermew_spell_effect");
    m.appearEffect = clip("mermew_appear");
    return m;
}

GoldenArthur& arthur(Object& canvas) {
    GoldenArthur& g = partner<GoldenArthur>(canvas, "GoldenArthur", "arthur", "arthur");
    const Color gold = Color::bytes(0xff, 0xd8, 0x4a);
    g.effTrident = effect(g.object(), "effTrident", "effects/glow", {-210, 210}, 220, gold);
    // From the trident's tip down to the shooter's slot.
    Image& beam = kit::picture(g.object(), "effBeam",
                               {.rect = centred({-105, -55}, {26, 570}), .color = Color{1, 0.92f, 0.45f, 0.85f}});
    // The turn is counter-clockwise about the beam's centre. Half the length is 285, so the top
    // end lies 285 × sin 21.6° ≈ 105 to the left and 285 × cos 21.6° ≈ 265 up: from (-105, -55)
    // that gives (-210, 210), the place of effTrident. The lower end comes to (0, -320), the place
    // of effEndBeam. Moving either effect means working out the beam's centre, length and turn
    // again.
    beam.object().set_local_rotation(21.6f);
    beam.object().set_active(false);
    g.effBeam = beam.object();
    g.effEndBeam = effect(g.object(), "effEndBeam", "effects/glow", {0, -320}, 220, gold);
    // Not a third source: hero() has already stored this one in theAudio, so both fields play
    // through the same source.
    g.audio = g.theAudio;
    g.attack = clip("arthur_attack");
    g.charge = clip("arthur_charge");
    g.jump = clip("arthur_jump");
    g.windEffect = clip("arthur_wind");
    return g;
}

std::shared_ptr<AnimatorController> flash_motion() {
    auto flash = std::make_shared<AnimationClip>();
    flash->name = "imgWhite";
    flash->length = kFlashSeconds;
    // Alpha climbs from 0 to 1 in the first 0.12 s and falls back over the remaining 0.58 s, so
    // the flash ends as clear as it began.
    flash->track(
        "", ClipProperty::Alpha,
        {{0, glm::vec4(0)}, {0.12f, glm::vec4(1), Ease::OutQuad}, {kFlashSeconds, glm::vec4(0), Ease::InQuad}});
    auto graph = std::make_shared<AnimatorController>();
    graph->add_state("imgWhite", flash);
    return graph;
}

// Starts from hero() and not partner(), so the partners' animation names and clip list are not set
// here.
GodSea& poseidon(Object& canvas) {
    GodSea& p = hero<GodSea>(canvas, "GodSea", "poseidon");
    const Color sea = Color::bytes(0x8f, 0xe8, 0xff);
    p.effHandL = effect(p.object(), "effHandL", "effects/glow", {-170, 230}, 200, sea);
    p.effHandR = effect(p.object(), "effHandR", "effects/glow", {170, 230}, 200, sea);
    p.effCharging = effect(p.object(), "effCharging", "effects/ring", {0, 330}, 300, sea);
    p.imgEffWhite = effect(p.object(), "imgEffWhite", "effects/glow", {0, 200}, 700, Color::white());
    // The flash stays when Poseidon leaves, so it lies beside him.
    Image& white = kit::picture(canvas, "imgWhite", {.color = Color::white()});
    // Matches the clip's first key, so the plain white picture is clear at the moment it is
    // switched on.
    white.object().add<CanvasGroup>().set_alpha(0);
    Animator& motion = white.object().add<Animator>();
    motion.set_controller(flash_motion());
    white.object().set_active(false);
    p.imgWhite = motion;
    p.godSea_appear = clip("godsea_appear");
    p.godSea_voice = clip("godsea_voice");
    p.godSea_thunder_effect = clip("godsea_thunder");
    p.godSea_attack = clip("godsea_attack");
    p.godSea_charge_effect = clip("godsea_charge_effect");
    p.godSea_end = clip("godsea_end");
    p.godSea_finish = clip("godsea_finish");
    return p;
}
}  // namespace

// Every call creates another canvas with five more heroes and points the GamePlay fields at the
// new ones; it does not look for earlier ones.
void build_partner_heroes(GamePlay& play) {
    Object& canvas = Object::create("PartnerHeroes");
    canvas.add<Canvas>().order = kHeroesOrder;
    play.alfield = alfred(canvas);
    play.greenCurly = curly(canvas);
    play.blueMermaid = mermew(canvas);
    play.goldenArthur = arthur(canvas);
    play.GodSea = poseidon(canvas);
}

}  // namespace gb
