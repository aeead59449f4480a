/*
 * Lays text out in window pixels, keeps the laid block and draws it through a transform from block
 * pixels to the window. The string is either set directly or fetched for a term, and fetched again
 * when the language changes. Laying out at the pixel scale of the canvas, or of the world view
 * without one, lets unscaled text fall on whole pixels. Draw reuses the block until the string,
 * style, box or scale changes.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Terms.h"
#include "engine/ui/Canvas.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace tartlet {
namespace {

/// Axes this close to whole window pixels count as unscaled, so the layout snaps to pixels.
constexpr float kUnscaled = 1e-4f;
/// The caret's width, as a fraction of the font's pixel size (at least a pixel).
constexpr float kCaretWidth = 0.06f;

// Decides whether a laid block can be reused. A TextStyle field that affects the layout but isn't
// compared here would leave old text on screen.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.wrap == b.wrap &&
           a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize &&
           a.lineSpacing == b.lineSpacing && a.outlineWidth == b.outlineWidth && a.outlineColour == b.outlineColour &&
           a.colour == b.colour && a.richText == b.richText;
}

// Tiny errors from the matrix work are dropped: (0.99995, 0) becomes (1, 0), while a real turn or
// scale passes unchanged.
glm::vec2 Snapped(glm::vec2 axis, glm::vec2 whole) {
    return glm::length(axis - whole) < kUnscaled ? whole : axis;
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Base<Graphic>();
    schema.Field("text", &Text::text_);
    // A term named in data must exist (in English at least); code may ask for any term.
    FieldInfo term;
    term.name = "term";
    // The check prefers `termExists` and asks the Terms service only when that isn't set. With
    // neither, the term is accepted unchecked.
    term.read = [](void* self, const DataNode& node, LoadContext& context) {
        std::string& out = static_cast<Text*>(self)->term_;
        out = node.IsNull() ? std::string() : node.AsText();
        if (out.empty()) return;
        const auto& exists = context.engine().assets().termExists;
        const Terms* terms = context.engine().Service<Terms>();
        if ((exists && !exists(out)) || (!exists && terms && !terms->Has(out))) node.Fail("no term '" + out + "'");
    };
    schema.info().fields.push_back(std::move(term));
    // Registers a field that reads straight into a member of `style_`, with the reader chosen by
    // the member's type. The inner lambda copies `member`, as it runs after Describe has returned.
    auto style = [&](const char* name, auto member) {
        using V = std::remove_reference_t<decltype(std::declval<TextStyle&>().*member)>;
        FieldInfo field;
        field.name = name;
        field.read = [member](void* self, const DataNode& node, LoadContext& context) {
            DataReader<V>::Read(node, static_cast<Text*>(self)->style_.*member, context);
        };
        schema.info().fields.push_back(std::move(field));
    };
    style("size", &TextStyle::size);
    style("hAlign", &TextStyle::hAlign);
    style("vAlign", &TextStyle::vAlign);
    style("wrap", &TextStyle::wrap);
    style("bestFit", &TextStyle::bestFit);
    style("minSize", &TextStyle::minSize);
    style("maxSize", &TextStyle::maxSize);
    style("lineSpacing", &TextStyle::lineSpacing);
    style("outline", &TextStyle::outlineWidth);
    style("outlineColour", &TextStyle::outlineColour);
    style("richText", &TextStyle::richText);
}
TARTLET_COMPONENT(Text)

void Text::OnCreated() {
    Graphic::OnCreated();
    ApplyTerm();
}

// The listener holds `this`, so it must not outlive the text.
void Text::OnDestroyed() {
    // Taken off at once: texts come and go far more often than the language changes.
    Terms* terms = engine().Service<Terms>();
    if (terms && languageListener_) terms->languageChanged.Remove(languageListener_);
    languageListener_ = 0;
}

void Text::term(std::string value) {
    term_ = std::move(value);
    ApplyTerm();
}

// Serves both as the setter's second half and as the language listener. An empty term leaves
// `text_` alone, so directly set text survives a language change.
void Text::ApplyTerm() {
    if (term_.empty()) return;
    Terms* terms = engine().Service<Terms>();
    // Without the service, the term itself is shown.
    if (!terms) {
        text_ = term_;
        return;
    }
    // The stored id keeps this to one subscription, however often the term changes or the listener
    // runs.
    if (!languageListener_) languageListener_ = terms->languageChanged.Add([this] { ApplyTerm(); }, this);
    text_ = terms->Get(term_);
}

float Text::PixelsPerUnit() const {
    if (const Canvas* canvas = object().GetComponentInParent<Canvas>()) {
        if (const float scale = canvas->scaleFactor(); scale > 0) return scale;
    }
    const Graphics* graphics = engine().Service<Graphics>();
    if (!graphics) return 1;
    const glm::mat4 toPixels = graphics->WorldToPixels() * object().WorldMatrix();
    // The second column is where one unit of height goes, so its length is the pixels per unit,
    // also when turned.
    return glm::length(glm::vec2(toPixels[1]));
}

glm::vec2 Text::PreferredSize(float maxWidth) const {
    const Graphics* graphics = engine().Service<Graphics>();
    const float pixelsPerUnit = PixelsPerUnit();
    // Written as a negated test so that NaN is refused too.
    if (!graphics || !graphics->text || !(pixelsPerUnit > 0)) return {0, 0};
    return graphics->text->PreferredSize(text_, style_, maxWidth, pixelsPerUnit);
}

LayoutSizes Text::LayoutSizesFor(int axis, LayoutPass&) {
    if (axis == 0) return {0, PreferredSize(0).x, 0};
    // The height of wrapped text depends on the width the rectangle has now, so the horizontal
    // axis must be settled first. A width of 0 sets no limit.
    return {0, PreferredSize(style_.wrap ? rect().size().x : 0).y, 0};
}

// The returned block lives in `cached_` and is valid only until the next call that lays out anew.
const TextBlock* Text::Laid(TextLayout& layout, glm::vec2 box, float pixelsPerUnit) {
    // Alpha goes in as the tint when drawing, so fading text keeps its layout.
    TextStyle style = style_;
    style.colour = DrawColour();
    style.colour.a = 255;
    if (!style.wrap) box.x = std::max(box.x, 0.0f);
    // The colour is part of the comparison, so a new tint lays out again while a new alpha
    // doesn't. The scale counts too: the same box covers other pixels after a window change.
    if (cached_ && cached_->text == text_ && SameStyle(cached_->style, style) && cached_->box == box &&
        cached_->pixelsPerUnit == pixelsPerUnit) {
        return &cached_->block;
    }
    // Without wrapping, the text may run past the rectangle's sides; it is still aligned in it.
    const glm::vec2 layoutBox = style.wrap || style.bestFit ? box : glm::vec2(0, box.y);
    cached_ = Cached{text_, style, box, pixelsPerUnit, layout.Layout(text_, style, layoutBox, pixelsPerUnit)};
    return &cached_->block;
}

void Text::Draw(DrawContext& context) {
    Graphics& graphics = context.graphics;
    if (!graphics.text || !graphics.glyphs) return;
    const float pixelsPerUnit = PixelsPerUnit();
    const Box box = rect().rect();
    if (!(pixelsPerUnit > 0) || box.size.x <= 0 || box.size.y <= 0) return;
    const TextBlock* block = Laid(*graphics.text, box.size, pixelsPerUnit);
    // Block pixels run right and down from the rectangle's top-left corner.
    const glm::mat4 toPixels = context.ToPixels(object());
    glm::vec2 origin = context.Project(toPixels, {box.min.x, box.max().y});
    // Dividing by the layout's scale turns pixels per unit into window pixels per block pixel: a
    // column of (2, 0) at 2 pixels per unit gives (1, 0). The vertical axis is negated because
    // block pixels run down while units run up.
    glm::vec2 axisX = glm::vec2(toPixels[0]) / pixelsPerUnit;
    glm::vec2 axisY = -glm::vec2(toPixels[1]) / pixelsPerUnit;
    if (!style_.wrap && !style_.bestFit) {
        // Laid out unbounded around 0: move it to where the alignment puts it in the box.
        const float fraction = 0.5f * static_cast<float>(style_.hAlign);
        // An alignment value of 1 gives half the width: a box of 200 units at 2 pixels per unit
        // moves the origin by 200 block pixels.
        origin += axisX * (box.size.x * pixelsPerUnit * fraction);
    }
    const TextTransform place{origin, Snapped(axisX, {1, 0}), Snapped(axisY, {0, 1})};
    Colour tint;
    // Only the alpha is taken, because the colour is already laid into the block.
    tint.a = context.Tinted(DrawColour()).a;
    TextLayout::Emit(context.list, *graphics.glyphs, *block, place, tint);
    if (caretVisible_) DrawCaret(context, *block, place);
}

// Puts the caret after the last glyph, or where the alignment would start a line when nothing is
// laid out.
void Text::DrawCaret(DrawContext& context, const TextBlock& block, const TextTransform& place) const {
    FontLibrary* fonts = context.graphics.fonts;
    if (!fonts || block.pixelSize <= 0) return;
    const FaceMetrics metrics = fonts->Metrics(0, block.pixelSize);
    float x = 0, baseline = 0;
    if (block.glyphs.empty()) {
        x = block.box.x * 0.5f * static_cast<float>(style_.hAlign);
        // The descent is negative below the baseline: an ascent of 15 and a descent of -5 make a
        // line of 20, reaching 15 above the baseline and 5 below.
        const float line = static_cast<float>(metrics.ascent - metrics.descent);
        baseline = (block.box.y - line) * 0.5f * static_cast<float>(style_.vAlign) + static_cast<float>(metrics.ascent);
    } else {
        const LaidGlyph& last = block.glyphs.back();
        // `pen` is where the glyph starts, so its advance is added to get past it.
        x = last.pen.x + static_cast<float>(fonts->Glyph(last.face, block.pixelSize, last.codepoint).advance);
        baseline = last.pen.y;
    }
    // Spaces are not laid out as glyphs; the caret still moves past them.
    for (auto it = text_.rbegin(); it != text_.rend() && *it == ' '; ++it) {
        x += static_cast<float>(fonts->Glyph(0, block.pixelSize, ' ').advance);
    }
    // A pixel size of 40 gives 2.4, rounded to 2; a size of 10 gives 0.6 and ends at the minimum
    // of 1.
    const float width = std::max(1.0f, std::round(block.pixelSize * kCaretWidth));
    const float top = baseline - static_cast<float>(metrics.ascent), bottom = baseline - metrics.descent;
    auto corner = [&](float px, float py) {
        // The corners go through the text's own transform, so the caret turns and scales with it.
        const glm::vec2 p = place.origin + place.axisX * px + place.axisY * py;
        Colour colour = context.Tinted(caretColour_);
        return Vertex{p.x, p.y, colour.r, colour.g, colour.b, colour.a, 0.5f, 0.5f};
    };
    context.list.PushQuad(kWhiteTexture, corner(x, top), corner(x + width, top), corner(x + width, bottom),
                          corner(x, bottom));
}

}  // namespace tartlet
