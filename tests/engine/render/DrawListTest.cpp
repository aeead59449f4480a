#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

using namespace tartlet;

namespace {

void Quad(DrawList& list, TextureId texture) {
    list.PushQuad(texture, {}, {}, {}, {});
}

}  // namespace

TEST(DrawList, MergesRunsOfOneStateAndSplitsOnEveryChange) {
    DrawList list;
    Quad(list, 3);
    Quad(list, 3);  // merges
    Quad(list, 4);  // texture
    list.SetBlend(BlendMode::Additive);
    Quad(list, 4);  // blend
    list.SetBlend(BlendMode::Alpha);
    list.SetClip({0, 0, 10, 10, true});
    Quad(list, 4);  // clip
    Quad(list, 4);  // merges
    list.SetClip({});
    Quad(list, 3);  // clip off and back to the first texture: a new command, not the first one
    ASSERT_EQ(list.DrawCallCount(), 5);

    const auto& commands = list.Commands();
    const std::uint32_t expectedCounts[] = {12, 6, 6, 12, 6};
    std::uint32_t first = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].firstIndex, first) << i;
        EXPECT_EQ(commands[i].indexCount, expectedCounts[i]) << i;
        first += commands[i].indexCount;
    }
    EXPECT_EQ(commands[1].blend, BlendMode::Alpha);
    EXPECT_EQ(commands[2].blend, BlendMode::Additive);
    EXPECT_TRUE(commands[3].clip.enabled);
    EXPECT_EQ(list.Indices().size(), first);
    EXPECT_EQ(list.Vertices().size(), 7u * 4u);
}

TEST(DrawList, TrianglesIndexTheirOwnVerticesAfterEarlierGeometry) {
    DrawList list;
    Quad(list, kWhiteTexture);
    const Vertex triangle[3] = {};
    const std::uint32_t indices[3] = {0, 2, 1};
    list.PushTriangles(kWhiteTexture, triangle, indices);
    ASSERT_EQ(list.DrawCallCount(), 1);
    const auto& all = list.Indices();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[6], 4u);
    EXPECT_EQ(all[7], 6u);
    EXPECT_EQ(all[8], 5u);

    list.Clear();
    EXPECT_EQ(list.DrawCallCount(), 0);
    EXPECT_FALSE(list.Clip().enabled);
}
