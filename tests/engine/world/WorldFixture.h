#pragma once
// A fresh engine drawing into a 1080 x 1920 frame under a camera at the origin that shows 19.2
// units (100 pixels a unit, world (0, 0) at pixel (540, 960)), over a made-up atlas whose sprites
// have exact sizes. No GPU: the tests read the draw list.

#include "../EngineFixture.h"

#include "engine/render/Atlas.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprites.h"

#include <glm/vec2.hpp>

namespace tartlet::testing {

constexpr TextureId kPageTexture = 7;

inline Atlas MadeUpAtlas() {
    Atlas atlas;
    std::string error;
    const bool parsed = atlas.Parse(
        "@page 0 page.png 1000 1000\n"
        "t/square 0 0 0 100 100 0.5 0.5 0 0 0 0\n"
        "t/offcentre 0 200 0 100 50 0.25 0.2 0 0 0 0\n"
        "t/frame 0 400 0 60 60 0.5 0.5 20 20 20 20\n",
        "made-up", ".", error);
    EXPECT_TRUE(parsed) << error;
    return atlas;
}

class WorldTest : public EngineTest {
protected:
    static constexpr float kPixelsPerUnit = 100;
    static constexpr glm::vec2 kCentre{540, 960};

    WorldTest() : sprites(MadeUpAtlas(), {kPageTexture}), graphics(*engine_) {
        engine_->SetService<SpriteLibrary>(&sprites);
        graphics.sprites = &sprites;
        graphics.outputSize({1080, 1920});
        engine_->AddSystem(&graphics);
    }
    ~WorldTest() override { engine_->RemoveSystem(&graphics); }

    /// A scene of a camera and the given objects (YAML list items).
    void Scene(const std::string& objects) {
        LoadScene("World", "objects:\n  - {name: Camera, Camera: {orthographicSize: 9.6}}\n" + objects);
        ASSERT_TRUE(Find("Camera")) << (logged_.empty() ? "the scene did not load" : logged_.back());
    }

    DrawList& Drawn() {
        list.Clear();
        engine_->Draw(list);
        return list;
    }

    /// A world point's pixel.
    static glm::vec2 Pixel(glm::vec2 world) { return kCentre + glm::vec2(world.x, -world.y) * kPixelsPerUnit; }

    SpriteLibrary sprites;
    Graphics graphics;
    DrawList list;
};

/// The area the triangles of a list cover, in pixels (triangles do not overlap in these tests).
inline float CoveredArea(const DrawList& list) {
    const auto& v = list.Vertices();
    const auto& i = list.Indices();
    float area = 0;
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const Vertex &a = v[i[k]], &b = v[i[k + 1]], &c = v[i[k + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

struct Bounds {
    glm::vec2 min{1e9f}, max{-1e9f};
};

inline Bounds BoundsOf(const DrawList& list) {
    Bounds bounds;
    for (const Vertex& v : list.Vertices()) {
        bounds.min = glm::min(bounds.min, glm::vec2(v.x, v.y));
        bounds.max = glm::max(bounds.max, glm::vec2(v.x, v.y));
    }
    return bounds;
}

}  // namespace tartlet::testing
