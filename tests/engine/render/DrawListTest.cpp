#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <string>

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

namespace {

/// A quad over the square from (x, y), `size` pixels wide; `first` marks its first vertex (u).
void Square(DrawList& list, TextureId texture, float x, float y, float size, float mark) {
    list.PushQuad(texture, {x, y, 255, 255, 255, 255, mark, 0}, {x + size, y}, {x + size, y + size}, {x, y + size});
}

/// The marks of the quads each command draws, in order: "1 3|2".
std::string Order(const DrawList& list) {
    std::string text;
    for (const DrawCommand& command : list.Commands()) {
        if (!text.empty()) text += "|";
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 6) {
            if (i != command.firstIndex) text += " ";
            text += std::to_string(static_cast<int>(list.Vertices()[list.Indices()[i]].u));
        }
    }
    return text;
}

}  // namespace

// A board whose pieces each carry a label: the pieces join past labels that do not cover them,
// and what overlaps keeps its order.
TEST(DrawList, BatchJoinsAStateAgainOnlyPastWhatDoesNotOverlap) {
    struct Case {
        const char* name;
        float secondPieceX;  // the second piece; the first piece's label covers 0 to 20
        ClipRect secondClip;
        const char* order;
    };
    const Case cases[] = {
        {"apart", 40, {}, "1 3|2 4"},
        {"under the first label", 10, {}, "1|2|3|4"},
        {"touching edges", 20, {}, "1 3|2 4"},
        {"another clip", 40, {0, 0, 100, 100, true}, "1|2|3|4"},
    };
    for (const Case& c : cases) {
        DrawList list;
        Square(list, 3, 0, 0, 20, 1);  // piece
        Square(list, 4, 0, 0, 20, 2);  // its label
        list.SetClip(c.secondClip);
        Square(list, 3, c.secondPieceX, 0, 20, 3);
        Square(list, 4, c.secondPieceX, 0, 20, 4);
        list.Batch();
        EXPECT_EQ(Order(list), c.order) << c.name;
        std::size_t indices = 0;
        for (const DrawCommand& command : list.Commands()) {
            EXPECT_EQ(command.firstIndex, indices) << c.name;
            indices += command.indexCount;
        }
        EXPECT_EQ(indices, list.Indices().size()) << c.name;
    }
}
