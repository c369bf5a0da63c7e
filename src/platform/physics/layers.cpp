/*
 * Keeps one process-wide table of layer names and a symmetric matrix of which layers collide,
 * reached through static functions that ignore layer numbers out of range. Edits to the matrix
 * raise a version number, which PhysicsWorld::sync compares with the one it last saw to learn that
 * contacts need filtering again.
 */
#include "platform/physics/layers.h"

namespace gb {

namespace {
struct State {
    std::array<std::string, Layers::kCount> names{"Default"};
    std::array<LayerMask, Layers::kCount> collides;
    uint64_t version = 0;
    State() { collides.fill(Layers::kAll); }
};

State& state() {
    static State s;
    return s;
}

bool valid(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}
}  // namespace

void Layers::set_name(int layer, std::string name) {
    if (valid(layer)) state().names[static_cast<size_t>(layer)] = std::move(name);
}

std::string_view Layers::name(int layer) {
    if (!valid(layer)) return {};
    return state().names[static_cast<size_t>(layer)];
}

int Layers::number(std::string_view name) {
    // Unnamed layers hold an empty name, so an empty search would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kCount; ++layer)
        if (state().names[static_cast<size_t>(layer)] == name) return layer;
    return -1;
}

LayerMask Layers::mask(std::initializer_list<std::string_view> names) {
    LayerMask result = 0;
    for (std::string_view name : names) result |= bit(number(name));
    return result;
}

void Layers::set_collides(int a, int b, bool collides) {
    if (!valid(a) || !valid(b)) return;
    auto& m = state().collides;
    if (collides) {
        // Both rows change together, so the answer does not depend on the order of the arguments.
        m[static_cast<size_t>(a)] |= bit(b);
        m[static_cast<size_t>(b)] |= bit(a);
    } else {
        m[static_cast<size_t>(a)] &= ~bit(b);
        m[static_cast<size_t>(b)] &= ~bit(a);
    }
    ++state().version;
}

bool Layers::collides(int a, int b) {
    return valid(a) && (state().collides[static_cast<size_t>(a)] & bit(b)) != 0;
}

LayerMask Layers::collision_mask(int layer) {
    return valid(layer) ? state().collides[static_cast<size_t>(layer)] : 0;
}

uint64_t Layers::matrix_version() {
    return state().version;
}

void Layers::reset() {
    // A fresh State starts at version 0, so the old count is carried over and raised; otherwise a
    // reader could miss the reset.
    const uint64_t version = state().version;
    state() = State();
    state().version = version + 1;
}

}  // namespace gb
