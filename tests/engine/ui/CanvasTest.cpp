// The canvas covers the camera's view on windows of every shape, keeping width, height or a blend.
#include "UiFixture.h"

#include "engine/ui/Canvas.h"

#include <glm/gtc/epsilon.hpp>

namespace tartlet::testing {
namespace {

struct Fit {
    glm::ivec2 window;
    // 0 keeps the canvas 1080 units wide, 1 keeps it 1920 high, and values between blend the two
    // scales.
    float match;
    glm::vec2 canvas;  // canvas units
};

class CanvasFit : public UiTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(CanvasFit, CoversTheWindowAtTheMatchedScale) {
    const Fit& fit = GetParam();
    graphics.outputSize(fit.window);
    // The camera stands off the origin, so the corner checks below fail for a canvas that does not
    // follow it.
    LoadScene("Fit",
              "objects:\n  - {name: Camera, at: [3, -2], Camera: {orthographicSize: 5}}\n"
              "  - {name: Canvas, Canvas: {match: " +
                  std::to_string(fit.match) + "}}\n");
    Step();
    Canvas& canvas = *Find("Canvas")->GetComponent<Canvas>();
    const glm::vec2 size = canvas.rect().size();
    // One unit of slack, because the blended sizes in the table are rounded. For 432 x 960 at 0.5
    // the scales 0.4 and 0.5 blend to the root of 0.2, about 0.447, which gives 965.98 x 2146.6.
    EXPECT_NEAR(size.x, fit.canvas.x, 1) << fit.window.x << "x" << fit.window.y;
    EXPECT_NEAR(size.y, fit.canvas.y, 1) << fit.window.x << "x" << fit.window.y;
    // The scale factor is window pixels per canvas unit: a 960 pixel window over 1920 units gives
    // 0.5.
    EXPECT_NEAR(canvas.scaleFactor(), fit.window.y / size.y, 1e-4f);
    // Its corners are the window's corners.
    const auto corners = canvas.rect().WorldCorners();
    // Corner 1 is the top left, at pixel (0, 0), and corner 3 the bottom right, since screen y
    // grows downwards.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(Camera::main()->WorldToScreen(corners[1]), glm::vec2(0), 0.01f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(Camera::main()->WorldToScreen(corners[3]), glm::vec2(fit.window), 0.01f)));
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasFit,
                         ::testing::Values(Fit{{540, 960}, 0, {1080, 1920}}, Fit{{540, 960}, 1, {1080, 1920}},
                                           Fit{{1080, 1920}, 0.5f, {1080, 1920}},
                                           Fit{{432, 960}, 0, {1080, 2400}},  // 9:20, width kept
                                           Fit{{432, 960}, 1, {864, 1920}},   // 9:20, height kept
                                           Fit{{432, 960}, 0.5f, {966, 2147}}, Fit{{720, 960}, 0, {1080, 1440}},  // 3:4
                                           Fit{{720, 960}, 1, {1440, 1920}}, Fit{{720, 960}, 0.5f, {1247, 1663}}));

TEST_F(UiTest, AWindowOfNoSizeLeavesTheCanvasWhereItWas) {
    LoadUi("      - {name: Box, Rect: {}}\n");
    Canvas& canvas = *Find("Canvas")->GetComponent<Canvas>();
    const float scale = canvas.scaleFactor();
    // A window can report no size. The canvas must then keep its last scale and size, and the
    // frame must log no fault.
    graphics.outputSize({0, 0});
    Step();
    EXPECT_EQ(canvas.scaleFactor(), scale);
    EXPECT_EQ(canvas.rect().size(), glm::vec2(1080, 1920));
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet::testing
