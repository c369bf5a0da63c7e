#pragma once
// One frame's drawing: textured triangles in screen pixels (origin top left, y down), sorted by sorting layer,
// order in layer and submission, then batched by texture, blending and clip, so that pictures of one atlas in a
// row cost one draw call.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/color.h"
#include "platform/render/texture.h"

namespace gb {

enum class Blend : uint8_t { Alpha, Additive };

struct Vertex {
    glm::vec2 position;  // screen pixels
    glm::vec2 uv;
    Color color;
};

struct ClipRect {
    float x, y, w, h;  // screen pixels
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// Where an item falls in the frame's order: by layer rank, then order, then the order of submission.
struct SortKey {
    int layer = 0;  // the sorting layer's rank (SortingLayers::rank)
    int order = 0;
    friend auto operator<=>(const SortKey&, const SortKey&) = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

struct DrawItem {
    SortKey key;
    uint32_t sequence = 0;
    TextureId texture = kWhiteTexture;
    Blend blend = Blend::Alpha;
    std::optional<ClipRect> clip;
    uint32_t first_index = 0, index_count = 0;
};

// A run of items sharing texture, blending and clip: one draw call.
struct DrawBatch {
    TextureId texture;
    Blend blend;
    std::optional<ClipRect> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

class DrawList {
public:
    struct Style {
        SortKey key;
        TextureId texture = kWhiteTexture;
        Blend blend = Blend::Alpha;
        std::optional<ClipRect> clip;
    };

    // A quad from four corners in order: top left, top right, bottom right, bottom left.
    void add_quad(const Style& style, const Vertex (&corners)[4]);
    // Triangles over the given vertices.
    void add_mesh(const Style& style, std::span<const Vertex> vertices, std::span<const int> indices);

    // Items in drawing order, merged into as few batches as the order allows.
    std::vector<DrawBatch> batches() const;
    size_t item_count() const { return m_items.size(); }
    void clear();

private:
    std::vector<DrawItem> m_items;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;  // into m_vertices
};

}  // namespace gb
