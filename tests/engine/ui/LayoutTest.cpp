// Rows share out room by flexible widths and shrink towards minimums; content fits its layout.
#include "UiFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace tartlet::testing {
namespace {

class Layouts : public UiTest {
protected:
    /// The left edge and width of a child, from its parent's left edge.
    glm::vec2 Span(const std::string& path) {
        Object& object = *Find(path);
        const Box own = object.GetComponent<Rect>()->rect();
        const Box parent = object.GetComponent<Rect>()->parentRect();
        return {object.localPosition().x + own.min.x - parent.min.x, own.size.x};
    }
    static void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
        EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 0.01f))) << actual.x << ", " << actual.y;
    }
};

TEST_F(Layouts, ARowGivesRoomOverByFlexibleWidthAndShrinksWhenShort) {
    LoadUi(R"(      - name: Row
        Rect: {size: [600, 80]}
        HorizontalLayout: {padding: [10, 10, 5, 5], spacing: 20}
        children:
          - {name: A, LayoutElement: {preferredWidth: 100}}
          - {name: B, LayoutElement: {preferredWidth: 100, flexibleWidth: 1}}
          - {name: C, LayoutElement: {minWidth: 20, preferredWidth: 50, flexibleWidth: 2}}
          - {name: Apart, Rect: {size: [7, 7]}, LayoutElement: {ignoreLayout: true}}
)");
    // 580 of room, 290 preferred with the gaps: 290 over, shared 1 : 2.
    ExpectNear(Span("Canvas/Row/A"), {10, 100});
    ExpectNear(Span("Canvas/Row/B"), {130, 100 + 290.0f / 3});
    ExpectNear(Span("Canvas/Row/C"), {130 + 100 + 290.0f / 3 + 20, 50 + 2 * 290.0f / 3});
    // Across, a row fills its height inside the padding.
    EXPECT_FLOAT_EQ(Find("Canvas/Row/A")->GetComponent<Rect>()->size().y, 70);
    EXPECT_EQ(Find("Canvas/Row/Apart")->GetComponent<Rect>()->size(), glm::vec2(7, 7));

    // 180 of room: every child the same fraction of the way from its minimum to its preferred width.
    Find("Canvas/Row")->GetComponent<Rect>()->sizeDelta({200, 80});
    Step();
    const float t = (180.0f - 60) / (290 - 60);
    ExpectNear(Span("Canvas/Row/A"), {10, 100 * t});
    ExpectNear(Span("Canvas/Row/B"), {10 + 100 * t + 20, 100 * t});
    ExpectNear(Span("Canvas/Row/C"), {10 + 200 * t + 40, 20 + 30 * t});
}

TEST_F(Layouts, ContentFitsItsColumnAndItsGrid) {
    LoadUi(R"(      - name: List
        Rect: {size: [300, 10], pivot: [0.5, 1]}
        VerticalLayout: {padding: [0, 0, 10, 10], spacing: 5}
        ContentSizeFitter: {verticalFit: PreferredSize}
        children:
          - {name: Row, LayoutElement: {preferredHeight: 50}}
          - {name: Row, LayoutElement: {preferredHeight: 50}}
          - {name: Tall, LayoutElement: {minHeight: 80, preferredHeight: 60}}
      - name: Grid
        Rect: {size: [330, 10]}
        GridLayout: {cellSize: [100, 100], spacing: [10, 10]}
        ContentSizeFitter: {verticalFit: PreferredSize}
        children: [{name: A, Rect: {}}, {name: B, Rect: {}}, {name: C, Rect: {}}, {name: D, Rect: {}}, {name: E, Rect: {}}]
)");
    Rect& list = *Find("Canvas/List")->GetComponent<Rect>();
    // A preferred height below the minimum counts as the minimum.
    EXPECT_FLOAT_EQ(list.size().y, 10 + 50 + 5 + 50 + 5 + 80 + 10);
    // Rows fill the column's width and go down from its top.
    Rect& tall = *Find("Canvas/List/Tall")->GetComponent<Rect>();
    EXPECT_FLOAT_EQ(tall.size().x, 300);
    EXPECT_FLOAT_EQ(Find("Canvas/List/Tall")->localPosition().y + tall.rect().max().y, -(10 + 50 + 5 + 50 + 5));

    Engine& engine = *engine_;
    engine.Instantiate(*Find("Canvas/List/Row")->data(), Find("Canvas/List"));
    Step();
    EXPECT_FLOAT_EQ(list.size().y, 210 + 50 + 5);

    // Three cells a row at 330 wide: two rows.
    EXPECT_FLOAT_EQ(Find("Canvas/Grid")->GetComponent<Rect>()->size().y, 210);
    ExpectNear(Span("Canvas/Grid/E"), {110, 100});
    EXPECT_FLOAT_EQ(Find("Canvas/Grid/E")->localPosition().y, Find("Canvas/Grid/B")->localPosition().y - 110);
}

}  // namespace
}  // namespace tartlet::testing
