#pragma once
// Physics and drawing layers: numbers 0..31 that the game names, and which pairs of layers collide. Every pair
// collides until told otherwise. A mask has bit n set for layer n.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gb {

using LayerMask = uint32_t;

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr LayerMask kAll = ~LayerMask{0};

    static void set_name(int layer, std::string name);
    // "" for an unnamed layer.
    static std::string_view name(int layer);
    // -1 when no layer has the name.
    static int number(std::string_view name);
    // Unknown names add nothing.
    static LayerMask mask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask bit(int layer) { return layer >= 0 && layer < kCount ? LayerMask{1} << layer : 0; }

    // The collision matrix, symmetric. It decides contacts and triggers, not queries (they take a mask).
    static void set_collides(int a, int b, bool collides);
    static bool collides(int a, int b);
    // The layers that layer collides with.
    static LayerMask collision_mask(int layer);
    // Rises with every change of the matrix.
    static uint64_t matrix_version();

    // Names cleared, every pair colliding.
    static void reset();
};

}  // namespace gb
