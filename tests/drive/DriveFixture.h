#pragma once
// A driver on the driver's own scene, with a test drawable (Square: a square that takes presses)
// and a test text (Caption) that the driver reads through a ViewReader, so taps, covers and
// labels can be tried before any real UI exists. Failures and output go to strings.

#include "app/drive/Driver.h"
#include "app/drive/ObjectView.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/render/Drawable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tartlet::drive::testing {

/// A square of `half` world units either side of its object, drawn white; it takes presses.
class Square : public Drawable {
public:
    static void Describe(Schema<Square>& schema) { schema.Base<Drawable>(); }

    void Draw(DrawContext& context) override {
        context.Quad(context.ToPixels(object()), glm::vec2(-half), glm::vec2(half), kWhiteTexture, {0, 0}, {1, 1},
                     context.Tinted(Colour::Rgb(0xf0e0c0)));
    }
    bool HitTest(const DrawContext& context, glm::vec2 pixel) const override {
        return PixelsOf(context.worldToPixels).Contains(pixel);
    }
    PixelRect PixelsOf(const glm::mat4& worldToPixels) const {
        const glm::mat4 toPixels = worldToPixels * object().WorldMatrix();
        const glm::vec4 a = toPixels * glm::vec4(-half, -half, 0, 1), b = toPixels * glm::vec4(half, half, 0, 1);
        return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
    }

    float half = 1;
};

/// A text, and whether its object takes presses (a button).
class Caption : public Component {
public:
    static void Describe(Schema<Caption>& schema) {}
    std::string text;
    bool pressable = false;
};

/// Records the pointer events that reach the engine, as a UI system would see them.
class PointerLog : public EngineSystem {
public:
    void OnInput(const InputFrame& input) override {
        for (const PointerEvent& event : input.pointer) events.push_back(event);
        if (input.backPressed) ++backs;
    }
    std::vector<PointerEvent> events;
    int backs = 0;
};

class DriveTest : public ::testing::Test {
public:
    DriveTest();
    ~DriveTest() override;

    DriveOptions Options();
    /// Starts (or restarts) on the driver's scene without its canvas, and listens to its pointer input.
    void StartApp();
    Object& AddBox(const std::string& name, glm::vec2 at, float half = 1, Object* parent = nullptr);
    Caption& AddCaption(Object& object, const std::string& text, bool pressable = false);
    /// Runs a script; the failure text, if any, is in `errors`.
    bool Run(const std::string& script);

    std::filesystem::path folder_;
    std::ostringstream out_;
    std::ostringstream errors_;
    PointerLog pointer_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace tartlet::drive::testing
