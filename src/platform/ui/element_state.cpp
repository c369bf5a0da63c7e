/*
 * Works out opacity, interactivity, pointer blocking and clip by carrying an ElementState down the
 * tree and letting the groups and masks of each object change it. element_state() does this for
 * one object along its ancestors. for_each_graphic() starts with the state above the pass's
 * canvas, then walks the subtree and hands each graphic the state reached there. Both use
 * apply_own(), so an object gets its state by the same rules either way.
 */
#include "platform/ui/element_state.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace gb {

namespace {
// Whether the walks look at a component of this type: graphics, canvases, canvas groups and masks. Worked out once a
// type, which spares the walks a failed cast of each of the other components each time.
bool interface_element(const Component& component) {
    static std::unordered_map<const std::type_info*, bool> known;
    // Through a reference typeid gives the real class, so each class derived from Graphic has an
    // entry of its own.
    const std::type_info* type = &typeid(component);
    auto it = known.find(type);
    if (it == known.end())
        it = known
                 .emplace(type, dynamic_cast<const Graphic*>(&component) || dynamic_cast<const Canvas*>(&component) ||
                                    dynamic_cast<const CanvasGroup*>(&component) ||
                                    dynamic_cast<const RectMask*>(&component))
                 .first;
    return it->second;
}

void apply_own(ElementState& state, const Object& object, const View& view) {
    for (auto& component : object.components()) {
        if (!interface_element(*component) || component->removed() || !component->enabled()) continue;
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            // Such a group replaces what it inherits instead of multiplying: with 0.5 above and
            // 0.8 here the alpha is 0.8, otherwise 0.4. The clip stays, so masks above still cut
            // its content.
            if (group->ignore_parent_groups) {
                state.alpha = group->alpha();
                state.interactable = group->interactable;
                state.blocks_raycasts = group->blocks_raycasts;
            } else {
                state.alpha *= group->alpha();
                state.interactable = state.interactable && group->interactable;
                state.blocks_raycasts = state.blocks_raycasts && group->blocks_raycasts;
            }
        } else if (dynamic_cast<const RectMask*>(component.get())) {
            // A mask on an object without a RectTransform clips nothing. Nested masks only narrow
            // the clip: spans of 0 to 300 and 200 to 500 leave 200 to 300.
            if (auto* rect = object.get<RectTransform>()) {
                const Rect bounds = rect->screen_rect(view);
                state.clip = state.clip ? state.clip->intersect(bounds) : bounds;
            }
        }
    }
}

bool draws_elsewhere(const Object& object, const Canvas& pass) {
    for (auto& component : object.components()) {
        if (!interface_element(*component) || component->removed()) continue;
        auto* c = dynamic_cast<const Canvas*>(component.get());
        // The pass's own canvas doesn't count, or the walk would stop at its first object.
        if (c && c != &pass && c->enabled() && c->sorts_itself()) return true;
    }
    return false;
}

// The state is passed by value, so what a child's groups and masks change never reaches its
// siblings.
void walk(const Object& object, const Canvas& pass, const View& view, ElementState state,
          const std::function<void(Graphic&, const ElementState&)>& visit) {
    // Returning here skips the whole subtree; below a canvas that sorts itself, the graphics are
    // left to that canvas's own pass.
    if (!object.active_in_hierarchy() || draws_elsewhere(object, pass)) return;
    // Comes before the graphics, so a group or mask also affects those on its own object, whatever
    // the order of the components.
    apply_own(state, object, view);
    std::vector<Graphic*> graphics;  // gathered first: a visit may add components
    for (auto& component : object.components())
        if (interface_element(*component) && !component->removed())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics.push_back(graphic);
    // Enabled is asked just before each visit, since an earlier visit may have switched a later
    // graphic off.
    for (Graphic* graphic : graphics)
        if (graphic->enabled()) visit(*graphic, state);
    // Children may be added by what the visit calls; the index keeps the walk safe.
    for (size_t i = 0; i < object.child_count(); ++i) walk(object.child(i), pass, view, state, visit);
}
}  // namespace

ElementState element_state(const Object& object, const View& view) {
    std::vector<const Object*> chain;
    for (const Object* o = &object; o; o = o->parent()) chain.push_back(o);
    ElementState state;
    // From the root downwards: a group that ignores its parents must come after them to override
    // them.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) apply_own(state, **it, view);
    return state;
}

void for_each_graphic(const Canvas& pass, const View& view,
                      const std::function<void(Graphic&, const ElementState&)>& visit) {
    const Object& root = pass.object();
    // Groups and masks above a nested canvas still apply to its pass. The state stops at the
    // parent because walk() applies the canvas's own object; starting with that object would count
    // its group twice and turn 0.5 into 0.25.
    ElementState state = root.parent() ? element_state(*root.parent(), view) : ElementState{};
    walk(root, pass, view, state, visit);
}

}  // namespace gb
