/*
 * Turns a single touch into two rows of dots, one up to the first hit and one after the bounce.
 * Each frame DrawLine::update gates the touch, AimFrom works out start and aim, CastAimLine finds
 * bend and end, and PlaceDots lays out the dots, which LinePoint::fixed_update then moves. The
 * three points pass through the static waypoints, which every DrawLine writes, so a line must fill
 * them and place its dots within one update.
 */
#include "level/draw_line.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "bubble/aim_sweep.h"
#include "bubble/ball_shapes.h"
#include "bubble/check_ball_ghost.h"
#include "level/char_controller.h"
#include "level/game_play.h"
#include "level/grid.h"
#include "level/mainscript.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene.h"

namespace gb {

namespace {
constexpr float kCastLength = 20;
constexpr float kOtherLayerStep = 10;  // a collider on another layer puts the bend this far along the aim
constexpr float kTiny = 0.00001f;
// Compared with squared distances, so it stands for a gap of 0.00001 units.
constexpr float kSame = 1e-10f;
constexpr float kBouncerLead = 0.01f;  // the second cast off a bouncer starts this fraction along the reflection
constexpr int kDotOrder = 40;

glm::vec2 UnitOrZero(glm::vec2 v) {
    float length = glm::length(v);
    return length < kTiny ? glm::vec2(0) : v / length;
}
// The normal must be of unit length; the result then keeps the length of v. For v (3, 4) and n
// (-1, 0) the dot product is -3 and the result is (-3, 4).
glm::vec2 Reflect(glm::vec2 v, glm::vec2 n) {
    return v - 2 * glm::dot(v, n) * n;
}
float Distance2(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return glm::dot(d, d);
}
void ShowRenderer(const Ref<SpriteRenderer>& renderer, bool shown) {
    if (renderer) renderer->set_enabled(shown);
}
// A dark ghost lets the shot through, so the line goes on past it to what the shot meets next.
bool IsDarkGhost(const Object& o) {
    const auto* ghost = o.get<CheckBallGhost>();
    return ghost && !ghost->isOn;
}
}  // namespace

// ---- The cast ----

namespace {
// Walls and the top by the centre line, board bubbles by the shot's body, nearest first: the board's hits stand
// where the shot's centre is when it touches them.
std::vector<RaycastHit> Merged(std::vector<RaycastHit> found, std::vector<RaycastHit> board) {
    const int boardLayer = Layers::number("Ball");
    // The line cast may also report board bubbles, where the centre line enters them. These go, or
    // such a bubble would count twice, at two distances.
    std::erase_if(found, [&](const RaycastHit& hit) { return hit.object && hit.object->layer() == boardLayer; });
    for (RaycastHit& hit : board) {
        hit.point = hit.centroid;
        found.push_back(hit);
    }
    // On equal distances the stable sort keeps a wall ahead of a bubble, since the board's hits
    // were appended last.
    std::stable_sort(found.begin(), found.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return found;
}

// What the aim meets along a segment.
std::vector<RaycastHit> AimHits(glm::vec2 from, glm::vec2 to) {
    return Merged(Physics::linecast_all(from, to),
                  Physics::circlecast_all(from, kShotReach, to - from, glm::distance(from, to),
                                          Layers::bit(Layers::number("Ball"))));
}

// The bounce off a side wall: the shot mirrors where its own ray meets the wall, and the line with it.
AimCast WallBounce(AimCast cast, const RaycastHit& hit, glm::vec2 start, glm::vec2 aim, glm::vec2 ray) {
    const RaycastHit wall = aim_sweep::border(start, aim);
    const glm::vec2 at = wall && wall.object == hit.object ? wall.point : hit.point;
    // With nothing met on the way out, the end stays on the bend; the second part then has no
    // length and gets no dots.
    cast.bend = cast.end = at;
    const glm::vec2 out = Reflect(ray, hit.normal);
    for (const RaycastHit& next : Merged(Physics::linecast_all(at, at + out), aim_sweep::mirrored(at, aim))) {
        if (!next.object || IsDarkGhost(*next.object)) continue;
        if (next.object->layer() == Layers::number("Ball") || next.object->name() == "TopBorder") {
            cast.end = next.point;
            break;
        }
    }
    return cast;
}
}  // namespace

// Walks the hits from near to far and returns at the first border or board bubble. minPoint is set
// for a bubble met directly; after a wall bounce it stays 1000, even when the second part ends on
// a bubble.
AimCast CastAimLine(glm::vec2 start, glm::vec2 aim, glm::vec2 lastBend, glm::vec2 lastEnd) {
    AimCast cast{lastBend, lastEnd};
    const int border = Layers::number("Border"), board = Layers::number("Ball");
    const glm::vec2 direction = UnitOrZero(aim);
    glm::vec2 ray = direction * kCastLength;
    for (const RaycastHit& hit : Merged(Physics::linecast_all(start, start + ray), aim_sweep::ahead(start, aim))) {
        Object* hitObject = hit.object.get();
        if (!hitObject || IsDarkGhost(*hitObject)) continue;
        cast.hit = true;
        if (hitObject->layer() == border) {
            cast.bend = cast.end = hit.point;
            if (hitObject->name() == "TopBorder") return cast;
            return WallBounce(cast, hit, start, aim, ray);
        }
        if (hitObject->layer() == board) {
            cast.bend = cast.end = hit.point;
            cast.minPoint = glm::distance(start, hit.point);
            if (hitObject->tag().find("reaction") != std::string::npos) {
                // The reflected ray is 20 long like the first, so the second cast starts 0.01 * 20
                // = 0.2 units out and not at the contact with the bouncer.
                glm::vec2 out = Reflect(ray, hit.normal);
                // Walls on the way out do not stop the part after a bouncer; the next bubble does.
                for (const RaycastHit& next : AimHits(hit.point + kBouncerLead * out, hit.point + out)) {
                    if (!next.object) continue;
                    cast.end = next.point;
                    if (next.object->layer() == board) break;
                }
            }
            return cast;
        }
        // No return here: a border or bubble farther along replaces this provisional bend.
        cast.bend = cast.end = start + kOtherLayerStep * direction;
    }
    return cast;
}

// ---- Dots ----

void LinePoint::awake() {
    startPoint = nextPoint = DrawLine::waypoints[0];
    object().set_position(DrawLine::waypoints[0]);
    ++nextWayPoint;
}

// Moves the dot to its successor's place and then puts it back at its start, over and over, so the
// line appears to flow. At a speed of 0.8 a gap of a third of a unit takes about 0.42 seconds.
void LinePoint::fixed_update() {
    // PlaceDots leaves the last dot of a row with its successor equal to its own place; having
    // nowhere to go, it is hidden here.
    if (Distance2(startPoint, nextPoint) < kSame) {
        ShowRenderer(linePointRender, false);
        ShowRenderer(effectRender, false);
        return;
    }
    glm::vec2 at(object().position());
    glm::vec2 to = nextPoint - at;
    float step = speed * Time::fixed_delta;
    float left = glm::length(to);
    // Landing exactly on the target when it is within one step prevents overshoot and keeps a zero
    // distance out of the division.
    glm::vec2 moved = left <= step ? nextPoint : at + to / left * step;
    object().set_position(glm::vec3(moved, 0));
    if (Distance2(moved, nextPoint) < kSame) {
        object().set_position(glm::vec3(startPoint, 0));
        nextWayPoint = 0;
    }
}

// ---- The line ----

void DrawLine::awake() {
    mainScr = mainscript::Instance;
    GeneratePoints();
    GeneratePositionsPoints();
    HidePoints();
    glm::vec2 at(object().position());
    waypoints[0] = at;
    waypoints[1] = at + glm::vec2(0, 5);
}

// Makes one dot under this line, from the template or built from sprites. Child 0 is taken to be
// the glow, in a template too.
Object& DrawLine::MakeDot(bool telescope) {
    const Ref<Object>& templ = telescope ? pointerSpecial : pointer;
    Object* dot = nullptr;
    if (templ) {
        dot = &Templates::instantiate(templ->name(), &object());
    } else {
        dot = &Object::create("pointer", &object());
        auto& sprite = dot->add<SpriteRenderer>(Sprites::get("effects/aim_dot"));
        sprite.order = kDotOrder;
        Object& glow = Object::create("glow", dot);
        auto& halo = glow.add<SpriteRenderer>(Sprites::get("effects/glow"));
        halo.order = kDotOrder - 1;
        glow.set_active(false);
    }
    dot->set_position(object().position());
    dot->set_rotation(object().rotation());
    LinePoint* found = dot->get<LinePoint>();
    auto& point = found ? *found : dot->add<LinePoint>();
    point.linePointRender = dot->get<SpriteRenderer>();
    if (dot->child_count() > 0) {
        point.effectRender = dot->child(0).get<SpriteRenderer>();
        if (telescope) dot->child(0).set_active(true);
    }
    dot->set_local_scale(kDotScale);
    return *dot;
}

void DrawLine::GeneratePoints() {
    bool telescope = GamePlay::Instance && GamePlay::Instance->isUsingMoreWay;
    pointers.clear();
    pointers1.clear();
    for (int i = 0; i < kDots; ++i) pointers.emplace_back(MakeDot(telescope));
    // The second row gets all 30 dots as well, so ShowMoreWay can lengthen it without making
    // objects.
    for (int i = 0; i < kDots; ++i) pointers1.emplace_back(MakeDot(telescope));
}

Color DrawLine::TintFor(std::string_view tag) {
    struct Tint {
        std::string_view tag;
        Color color;
    };
    static const Tint kTints[] = {
        {"red", Color::bytes(255, 37, 24, 200)},     {"green", Color::bytes(1, 167, 18, 200)},
        {"yellow", Color::bytes(255, 197, 13, 200)}, {"blue", Color::bytes(23, 117, 255, 200)},
        {"pink", Color::bytes(255, 75, 177, 200)},   {"violet", Color::bytes(202, 16, 255, 200)},
    };
    for (const Tint& tint : kTints)
        if (tint.tag == tag) return tint.color;
    return Color::white();
}

// A glow goes with its dot: the early levels' long line opens the glows without the Telescope, and a glow left on
// would hang along the last aim long after the shot.
void DrawLine::HidePoints() {
    for (auto* dots : {&pointers, &pointers1})
        for (Ref<Object>& dot : *dots) {
            if (!dot) continue;
            LinePoint* point = dot->get<LinePoint>();
            if (!point) continue;
            ShowRenderer(point->linePointRender, false);
            ShowRenderer(point->effectRender, false);
        }
}

void DrawLine::OpenEffect() {
    for (auto* dots : {&pointers, &pointers1})
        for (Ref<Object>& dot : *dots)
            if (dot && dot->child_count() > 0) dot->child(0).set_active(true);
}

// Sets a dot every third of a unit and links each to the one before. A length of 0.9 gives dots at
// 0, 0.33 and 0.67; the fourth, at 1.0, is past the end. The third has no successor, so
// fixed_update hides it and two remain in view. Unused dots are not touched, so HidePoints must
// run first.
void DrawLine::PlaceDots(std::vector<Ref<Object>>& dots, glm::vec2 from, glm::vec2 to, int count, bool glowAlways) {
    bool telescope = GamePlay::Instance && GamePlay::Instance->isUsingMoreWay;
    glm::vec2 dir = UnitOrZero(to - from);
    float length = glm::distance(from, to);
    LinePoint* previous = nullptr;
    for (int i = 0; i < count && i < static_cast<int>(dots.size()); ++i) {
        float t = static_cast<float>(i) * kDotStep;
        if (t >= length || !dots[i]) continue;
        Object& dot = *dots[i];
        glm::vec2 place = from + t * dir;
        dot.set_position(glm::vec3(place, 0));
        LinePoint* point = dot.get<LinePoint>();
        if (!point) continue;
        if (point->linePointRender) {
            point->linePointRender->set_enabled(true);
            point->linePointRender->set_color(col);
        }
        if (dot.child_count() > 0) {
            Object& glow = dot.child(0);
            if (telescope) glow.set_active(true);
            if (glow.active_self()) ShowRenderer(point->effectRender, true);
            // Without the Telescope the first row's glows keep their own colour, while the second
            // row's take the bubble's.
            if ((telescope || glowAlways) && glow.active_self() && point->effectRender)
                point->effectRender->set_color(col);
        }
        point->startPoint = point->nextPoint = place;
        if (previous) previous->nextPoint = place;
        previous = point;
    }
}

void DrawLine::GeneratePositionsPoints() {
    Ref<Object> slot = mainScr ? mainScr->boxCatapult : Ref<Object>();
    // With no bubble in the slot, the last colour stays.
    if (Grid* grid = slot ? slot->get<Grid>() : nullptr; grid && grid->busy) col = TintFor(grid->busy->tag());
    HidePoints();
    PlaceDots(pointers, waypoints[0], waypoints[1], kDots, false);
    PlaceDots(pointers1, waypoints[1], waypoints[2], lenght, true);
}

void DrawLine::AimFrom(glm::vec2 w, glm::vec2& start, glm::vec2& target, glm::vec2& aim) const {
    glm::vec2 p(object().position());
    glm::vec2 u = UnitOrZero(w - p);
    start = p + u * offset_line;
    // A positive angle turns the aim counter-clockwise: with the line at (0, 0), w at (0, 10),
    // offset_line 2 and 90 degrees, start is (0, 2), v is (0, 8) and aim is (-8, 0).
    float radians = glm::radians(offset_angle);
    glm::vec2 v = w - start;
    aim =
        glm::vec2(v.x * std::cos(radians) - v.y * std::sin(radians), v.x * std::sin(radians) + v.y * std::cos(radians));
    target = start + aim;
    // A side line may turn below the height at which update hides it while the touch itself is
    // high enough. Lifting its target to -1.9, just above -2, keeps it on show.
    if (w.y > kHideBelow && offset_line != 0 && target.y < kSideLift) {
        target.y = kSideLift;
        aim = target - start;
    }
}

void DrawLine::update() {
    if (!mainScr) mainScr = mainscript::Instance;
    if (!mainScr) return;
    // Once a touch has started off the interface, isHittedUI lets the drag go on across it until
    // the release clears the flag.
    if (!mainScr->isHittedUI && Input::pointer_over_interface()) return;
    if (Input::touch_count() != 1) return;
    const Touch& touch = Input::touches().front();
    GamePlay* play = GamePlay::Instance.get();
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        mainScr->isHittedUI = true;
        if (play && play->GameStatus() == GameState::Playing && !mainScr->mapmoving && mainScr->ballInHand &&
            mainScr->nextShoot && !play->ShootBlocked())
            draw = true;
    }
    if (Input::pointer_up() && mainScr->nextShoot) {
        draw = false;
        if (Char_controller::main) Char_controller::main->RotateOriginal();
        mainScr->isHittedUI = false;
    }
    Camera* camera = Camera::main();
    if (!camera) return;
    glm::vec2 w = camera->screen_to_world(touch.position);
    glm::vec2 start, target, aim;
    AimFrom(w, start, target, aim);
    if (!draw) {
        HidePoints();
        return;
    }
    mainScr->under_amount = kHideBelow;
    if (target.y < kHideBelow || w.y < kHideBelow) {
        HidePoints();
        return;
    }
    if (mainscript::StopControl) return;
    // An unchanged target leaves the dots alone; placing them again each frame would put them back
    // at their starts and stop the creep.
    startAnim = Distance2(target, glm::vec2(lastMousePos)) < kSame;
    lastMousePos = glm::vec3(target, 0);
    waypoints[0] = start;
    MinPoint = 1000;
    // The waypoints still hold the last bend and end, perhaps another line's, as the fallback for
    // a cast that meets nothing.
    AimCast cast = CastAimLine(start, aim, waypoints[1], waypoints[2]);
    waypoints[1] = cast.bend;
    waypoints[2] = cast.end;
    MinPoint = cast.minPoint;
    if (!startAnim) GeneratePositionsPoints();
}

}  // namespace gb
