// Draw order: sorting layer, then order, then hierarchy; scopes change sorting, alpha and clip below them.
#include "../EngineFixture.h"

#include "engine/data/Readers.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"

namespace tartlet::testing {
namespace {

// Shared by the Marker objects in a scene. The fixture clears it before each test, and Draw
// appends to it in call order.
std::vector<std::string> drawn;

class Marker : public Drawable {
public:
    // Taking in the Drawable fields lets the scene text set sortingLayer and sortingOrder on a
    // Marker.
    static void Describe(Schema<Marker>& schema) { schema.Base<Drawable>(); }
    void Draw(DrawContext& context) override {
        drawn.push_back(object().name() + (context.alpha < 1 ? " faded" : "") +
                        (context.list.Clip().enabled ? " clipped" : ""));
    }
};
TARTLET_COMPONENT(Marker)

class Scope : public DrawScope {
public:
    static void Describe(Schema<Scope>& schema) {
        schema.Field("layer", &Scope::layer);
        schema.Field("alpha", &Scope::alpha);
        schema.Field("clip", &Scope::clip);
    }
    // An empty layer returns false and leaves both outputs untouched. Otherwise the scope supplies
    // its layer with order 0.
    bool SortingFor(std::string& out, int& order) const override {
        if (layer.empty()) return false;
        out = layer;
        order = 0;
        return true;
    }
    float AlphaFactor() const override { return alpha; }
    // The rectangle is written either way; only the return value follows the clip field.
    bool ClipFor(const DrawContext&, ClipRect& out) const override {
        out = {0, 0, 10, 10, true};
        return clip;
    }
    std::string layer;
    float alpha = 1;
    bool clip = false;
};
TARTLET_COMPONENT(Scope)

class GraphicsOrder : public EngineTest {
protected:
    GraphicsOrder() : graphics(*engine_) {
        engine_->AddSystem(&graphics);
        drawn.clear();
    }
    // The destructor body runs before members are destroyed, so the engine lets go of graphics
    // while it still exists.
    ~GraphicsOrder() override { engine_->RemoveSystem(&graphics); }
    Graphics graphics;
};

TEST_F(GraphicsOrder, LayersThenOrderThenHierarchy) {
    LoadScene("S", R"(
objects:
  - {name: Camera, Camera: {}}
  - {name: Front, Marker: {sortingLayer: UI}}
  - {name: Late, Marker: {sortingOrder: 5}}
  - {name: Early, Marker: {}}
  - name: Canvas
    Scope: {layer: Popup, alpha: 0.5, clip: true}
    children:
      - {name: Child, Marker: {sortingLayer: Background}}
  - {name: Hidden, active: false, Marker: {}}
)");
    DrawList list;
    engine_->Draw(list);
    // Early has order 0 and Late 5 on the same layer, and UI comes after them. Child asks for
    // Background, but the Popup layer of Canvas wins and puts it last. Hidden is inactive and
    // never draws.
    EXPECT_EQ(drawn, (std::vector<std::string>{"Early", "Late", "Front", "Child faded clipped"}));
    ASSERT_EQ(graphics.FrontToBack().size(), 4u);
    EXPECT_EQ(graphics.FrontToBack().front().drawable->object().name(), "Child");
}

}  // namespace
}  // namespace tartlet::testing
