/*
 * Checks how a draw list sorts quads and merges neighbours into batches. Each quad carries a label
 * in its colour, which the tests read back from the batches to learn the drawing order.
 */
#include "platform/render/draw_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gb {
namespace {

// A quad whose vertex colour's red channel carries a label, so the drawing order can be read off the batches.
void add(DrawList& list, int label, DrawList::Style style) {
    // Labels must stay within 0 to 255; labels() multiplies by 255 and rounds to get the same
    // number back.
    const Color c{label / 255.0f, 0, 0, 1};
    const Vertex corners[4] = {{{0, 0}, {0, 0}, c}, {{1, 0}, {1, 0}, c}, {{1, 1}, {1, 1}, c}, {{0, 1}, {0, 1}, c}};
    list.add_quad(style, corners);
}

// Each quad takes six indices, so every sixth one starts a new quad, and any of its corners gives
// the label.
std::vector<int> labels(const std::vector<DrawBatch>& batches) {
    std::vector<int> out;
    for (const DrawBatch& batch : batches)
        for (size_t i = 0; i < batch.indices.size(); i += 6)
            out.push_back(static_cast<int>(std::lround(batch.vertices[batch.indices[i]].color.r * 255)));
    return out;
}

// Layer 0 comes first: 3 at order -1, then 2 and 4, which tie at order 5 and keep their submission
// order. Layer 1 follows with 5 at order -9 before 1 at order 0.
TEST(DrawList, SortsByLayerThenOrderThenSubmission) {
    DrawList list;
    add(list, 1, {.key = {1, 0}});
    add(list, 2, {.key = {0, 5}});
    add(list, 3, {.key = {0, -1}});
    add(list, 4, {.key = {0, 5}});
    add(list, 5, {.key = {1, -9}});
    EXPECT_THAT(labels(list.batches()), ::testing::ElementsAre(3, 2, 4, 5, 1));
}

TEST(DrawList, MergesRunsThatShareTextureBlendAndClip) {
    struct Case {
        const char* what;
        DrawList::Style second;
        // 1 means the second quad merges with the first; 2 means it does not.
        size_t batches;
    };
    const DrawList::Style first{.texture = 7};
    const Case cases[] = {
        {"same style", {.texture = 7}, 1},
        {"other texture", {.texture = 8}, 2},
        {"additive", {.texture = 7, .blend = Blend::Additive}, 2},
        {"clipped", {.texture = 7, .clip = ClipRect{0, 0, 10, 10}}, 2},
    };
    for (const Case& c : cases) {
        DrawList list;
        add(list, 1, first);
        add(list, 2, c.second);
        add(list, 3, first);
        // The first style returns after the second, so a quad that cannot merge splits the run in
        // three, not two.
        EXPECT_EQ(list.batches().size(), c.batches == 1 ? 1u : 3u) << c.what;
    }
    // Sorting brings pictures of one texture together even when submitted between others.
    DrawList list;
    // Even i gets order 0 and texture 1, odd i order 1 and texture 2: 150 quads each, submitted by
    // turns. The remainder by 200 keeps labels in range.
    for (int i = 0; i < 300; ++i) add(list, i % 200, {.key = {0, i % 2}, .texture = TextureId(1 + i % 2)});
    auto batches = list.batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].indices.size(), 150u * 6);
    EXPECT_EQ(batches[0].vertices.size(), 150u * 4);
}

}  // namespace
}  // namespace gb
