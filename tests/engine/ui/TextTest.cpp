// Text components: terms follow the language, layouts see the words' size, and best fit keeps
// the words inside the rectangle at the canvas's pixel scale.
#include "UiFixture.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Terms.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

namespace tartlet::testing {
namespace {

class Texts : public UiTest {
protected:
    Texts() : glyphs(fonts, nullptr), layout(fonts) {
        graphics.fonts = &fonts;
        graphics.glyphs = &glyphs;
        graphics.text = &layout;
        terms.Add("English", {{"Play", "Play"}, {"Settings", "Settings"}});
        terms.Add("Russian", {{"Play", "Играть"}});
        engine_->SetService<Terms>(&terms);
    }
    ~Texts() override { engine_->SetService<Terms>(nullptr); }  // the terms go before the engine
    Text& TextAt(const std::string& path) { return *Find(path)->GetComponent<Text>(); }

    FontLibrary fonts;
    GlyphCache glyphs;
    TextLayout layout;
    Terms terms;
};

TEST_F(Texts, ATermFollowsTheLanguage) {
    LoadUi(R"(      - {name: Play, Rect: {size: [400, 100]}, Text: {term: Play}}
      - {name: Settings, Rect: {size: [400, 100]}, Text: {term: Settings}}
)");
    EXPECT_EQ(TextAt("Canvas/Play").text(), "Play");
    terms.SetLanguage("Russian");
    EXPECT_EQ(TextAt("Canvas/Play").text(), "Играть");
    EXPECT_EQ(TextAt("Canvas/Settings").text(), "Settings");  // English where Russian lacks it
    // Code may ask for a term that is missing: it shows the term's name, and says so once a term
    // (a name on screen reads like text, so only the log tells it).
    TextAt("Canvas/Settings").term("NoSuchTerm");
    EXPECT_EQ(TextAt("Canvas/Settings").text(), "NoSuchTerm");
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_.back().find("term 'NoSuchTerm' is missing"), std::string::npos) << logged_.back();
    TextAt("Canvas/Play").term("NoSuchTerm");
    terms.SetLanguage("English");  // each Text looks it up again
    EXPECT_EQ(logged_.size(), 1u);
    EXPECT_FALSE(terms.Find("AnotherMissing"));  // a probe says nothing
    EXPECT_EQ(logged_.size(), 1u);
    logged_.clear();

    // In data, a missing term is an error at its line.
    LoadScene("Bad", "objects:\n  - name: Label\n    Text: {term: NoSuchTerm}\n");
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("Bad.yaml:3: no term 'NoSuchTerm'"), std::string::npos) << logged_.back();
}

TEST_F(Texts, AFitterGrowsWithTheWordsAndBestFitKeepsThemInside) {
    LoadUi(R"(      - {name: Label, Rect: {size: [10, 80]}, ContentSizeFitter: {horizontalFit: PreferredSize},
         Text: {text: Go, size: 60}}
      - {name: Fitted, Rect: {size: [300, 80]}, Text: {text: A much longer title, size: 60, bestFit: true, minSize: 20,
         maxSize: 60, wrap: false}}
)");
    const float shortWidth = Find("Canvas/Label")->GetComponent<Rect>()->size().x;
    EXPECT_GT(shortWidth, 40);
    TextAt("Canvas/Label").text("Go on, then");
    Step();
    EXPECT_GT(Find("Canvas/Label")->GetComponent<Rect>()->size().x, shortWidth * 3);

    // At 540 x 960 a canvas unit is half a pixel: the fitted size is below the maximum, and the
    // words it lays out fit the rectangle.
    Text& fitted = TextAt("Canvas/Fitted");
    EXPECT_LT(fitted.shownSize(), 60);
    EXPECT_GE(fitted.shownSize(), 20);
    TextStyle style = fitted.style();
    style.bestFit = false;
    style.size = fitted.shownSize();
    EXPECT_LE(layout.PreferredSize(fitted.text(), style, 0, 0.5f).x, 300.5f);
    EXPECT_GT(list.Vertices().size(), 4u * 10);  // its glyphs were drawn
}

}  // namespace
}  // namespace tartlet::testing
