// A dropdown opens a list made from its template, in front of everything, and closes on a choice
// or on a press beside it.
#include "Journal.h"
#include "UiFixture.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace tartlet::testing {
namespace {

class Dropdowns : public UiTest {
protected:
    Dropdowns() { journal.clear(); }
    Dropdown& Menu() { return *Find("Canvas/Menu")->GetComponent<Dropdown>(); }
};

TEST_F(Dropdowns, AChoiceFromTheOpenListSetsTheValue) {
    // The list hangs below the menu (pixels 455..505): rows 50 pixels tall, the second at 555..605.
    LoadUi(R"(      - name: Menu
        Rect: {size: [400, 100]}
        Image: {}
        Dropdown: {template: List, item: List/Item, captionText: Label, options: [Easy, Normal, Hard],
                   onValueChanged: Ear.Number}
        Ear: {}
        children:
          - {name: Label, Rect: {size: [380, 80]}, Text: {}}
          - name: List
            Rect: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 1], size: [0, 300]}
            VerticalLayout: {}
            children:
              - {name: Item, Image: {}, Toggle: {}, LayoutElement: {preferredHeight: 100}, children: [{name: Text, Text: {}}]}
      - {name: Behind, at: [0, -200], Rect: {size: [400, 100]}, Image: {}, Ear: {}}
)");
    EXPECT_EQ(Find("Canvas/Menu/Label")->GetComponent<Text>()->text(), "Easy");
    EXPECT_FALSE(Find("Canvas/Menu/List")->activeSelf());
    Tap({270, 480});
    ASSERT_TRUE(Menu().isExpanded());
    Object* open = Find("Canvas/Menu/List (open)");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->Find("Item 1/Text"), nullptr);
    EXPECT_EQ(open->Find("Item 1/Text")->GetComponent<Text>()->text(), "Normal");
    EXPECT_FALSE(open->Find("Item")->activeSelf());

    // "Behind" lies under the second row: the open list is in front of it. The rows are below
    // the menu, so the pointer is still over it.
    journal.clear();
    Tap({270, 580});
    EXPECT_EQ(Menu().value(), 1);
    EXPECT_EQ(Find("Canvas/Menu/Label")->GetComponent<Text>()->text(), "Normal");
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu 1"}));
    Step();
    EXPECT_FALSE(Menu().isExpanded());
    EXPECT_EQ(Find("Canvas/Menu/List (open)"), nullptr);
    EXPECT_EQ(Find("Canvas/Blocker"), nullptr);

    // A press beside the open list only closes it.
    Tap({270, 480});
    journal.clear();
    Tap({20, 20});
    Step();
    EXPECT_FALSE(Menu().isExpanded());
    EXPECT_EQ(Menu().value(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu exit"}));
}

}  // namespace
}  // namespace tartlet::testing
