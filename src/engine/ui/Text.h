#pragma once
// Words in a UI rectangle, laid out by the engine's TextLayout and drawn from the glyph cache.
// The layout runs in window pixels at the size the text has on screen (its size in canvas units
// times the canvas's pixels per unit), so the glyphs are rasterised exactly at that size and
// stay sharp on any window; a transform that scales the text (a popping panel) scales the laid
// out quads. The layout is kept until the text, style, rectangle or canvas scale changes.
//
// With a `term`, the text is the term's translation in the current language, and follows it
// when the language changes; a term named in data must exist, one set by code may miss (the
// text is then the term itself). Best fit picks the largest size between `minSize` and `maxSize` at
// which the whole text fits; an outline draws behind the letters. Layouts ask for the preferred
// size (the words on one line, or wrapped at the current width for the height).

#include "engine/core/Event.h"
#include "engine/data/Readers.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace tartlet {

class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    const std::string& text() const { return text_; }
    void text(std::string value) { text_ = std::move(value); }
    const std::string& term() const { return term_; }
    /// Shows the term's text in the current language (an empty term keeps the text).
    void term(std::string value);
    float size() const { return style_.size; }
    void size(float value) { style_.size = value; }
    TextStyle& style() { return style_; }
    const TextStyle& style() const { return style_; }

    /// Pixels per canvas unit the text is laid out at: the canvas's scale, or the object's own
    /// scale on the window outside a canvas.
    float PixelsPerUnit() const;
    /// The size the text wants, canvas units; `maxWidth` 0 for one line.
    glm::vec2 PreferredSize(float maxWidth = 0) const;
    /// The font size that the last layout chose (under best fit, the fitted one).
    float shownSize() const { return cached_ ? cached_->block.fontSize : style_.size; }

    /// An input field's caret after the last character, drawn in `colour` while `visible`.
    void caret(bool visible, Colour colour = {}) {
        caretVisible_ = visible;
        caretColour_ = colour;
    }

    void Draw(DrawContext& context) override;
    LayoutSizes LayoutSizesFor(int axis, LayoutPass& pass) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct Cached {
        std::string text;
        TextStyle style;
        glm::vec2 box{0};
        float pixelsPerUnit = 0;
        TextBlock block;
    };
    const TextBlock* Laid(TextLayout& layout, glm::vec2 box, float pixelsPerUnit);
    void ApplyTerm();
    void DrawCaret(DrawContext& context, const TextBlock& block, const TextTransform& place) const;

    std::string text_;
    std::string term_;
    TextStyle style_;
    bool caretVisible_ = false;
    Colour caretColour_;
    std::optional<Cached> cached_;
    ListenerId languageListener_ = 0;  // 0: not listening
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::HAlign, "Left", "Centre", "Right");
TARTLET_ENUM(tartlet::VAlign, "Top", "Middle", "Bottom");
